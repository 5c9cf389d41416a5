// Objects, components, their lifecycle and scene loads, driven frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace tf {
namespace {

std::vector<std::string> g_log;

// Logs each lifecycle callback under its id, so tests can compare the exact sequence across
// several components.
class Probe : public Component {
 public:
  Probe() = default;
  explicit Probe(std::string id) : id(std::move(id)) {}
  std::string id;
  void Awake() override { g_log.push_back(id + " Awake"); }
  void OnEnable() override { g_log.push_back(id + " OnEnable"); }
  void Start() override { g_log.push_back(id + " Start"); }
  void Update() override { g_log.push_back(id + " Update"); }
  void OnDisable() override { g_log.push_back(id + " OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + " OnDestroy"); }
};

class EarlyProbe : public Probe {
 public:
  using Probe::Probe;
  // Sorts ahead of a plain Probe in Start and Update, which the first test shows; waking is not
  // affected by it.
  int ExecutionOrder() const override { return -10; }
};

class Marker : public Component {};

class WorldTest : public ::testing::Test {
 protected:
  // The log is global and would otherwise carry lines over from the test before.
  WorldTest() { g_log.clear(); }
  void Load(const std::string& scene) {
    // The request alone builds nothing; the frame that follows carries out the load. That same
    // frame also runs Start and the first Update of the new objects, so tests that don't care
    // about those lines empty the log afterwards.
    engine.scenes().RequestLoad(scene);
    engine.RunFrame();
  }
  std::vector<std::string> TakeLog() { return std::exchange(g_log, {}); }

  Engine engine;
};

TEST_F(WorldTest, SceneObjectsWakeObjectByObjectThenStartByExecutionOrder) {
  engine.scenes().Register("S", [] {
    GameObject& a = GameObject::Create("a");
    a.AddComponent<Probe>().id = "a1";  // Awake must see fields the builder sets afterwards
    a.AddComponent<Probe>().id = "a2";
    GameObject::Create("b").AddComponent<Probe>().id = "b1";
    // Created last but with the lowest execution order, so it separates the two orderings: it
    // wakes last and starts first. Being a child of a does not move it ahead of b.
    GameObject::Create("c", &a).AddComponent<EarlyProbe>().id = "early";
  });
  Load("S");
  // Waking follows creation order, one object at a time, with the Awake calls of an object's
  // components before their OnEnable calls. Start then runs for all components before the first
  // Update, both sorted by execution order, with ties left in creation order.
  const std::vector<std::string> expected = {
      "a1 Awake", "a2 Awake", "a1 OnEnable", "a2 OnEnable", "b1 Awake", "b1 OnEnable", "early Awake", "early OnEnable",
      "early Start", "a1 Start", "a2 Start", "b1 Start",
      "early Update", "a1 Update", "a2 Update", "b1 Update",
  };
  EXPECT_EQ(TakeLog(), expected);
}

TEST_F(WorldTest, ObjectsMadeInAFrameStartInTheNextAndComponentsAddedLaterWakeAtOnce) {
  Load("Empty");  // unknown scenes are ignored, the frame still runs
  GameObject& object = GameObject::Create("late");
  // Outside a scene build the component wakes inside this call, so the id has to go in through the
  // constructor; set afterwards, it would be missing from the Awake line.
  object.AddComponent<Probe>("x");
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"x Awake", "x OnEnable"}));
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"x Start", "x Update"}));
}

TEST_F(WorldTest, SetActiveDisablesAndReenablesTheHierarchy) {
  GameObject* parent = nullptr;
  GameObject* sleeper = nullptr;
  // The builder runs later, inside Load, and fills the two pointers through the reference capture.
  // They are null until then.
  engine.scenes().Register("S", [&] {
    parent = &GameObject::Create("parent");
    parent->AddComponent<Probe>("p");
    GameObject::Create("child", parent).AddComponent<Probe>("c");
    sleeper = &GameObject::Create("sleeper");
    sleeper->AddComponent<Probe>("s");
    // Switched off before the build ends, so its Probe has not woken when the load is over.
    sleeper->SetActive(false);
  });
  Load("S");
  TakeLog();

  parent->SetActive(false);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"p OnDisable", "c OnDisable"}));
  // The child was never switched off itself; its inactive parent is enough to hide it from Find.
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  engine.RunFrame();
  EXPECT_TRUE(TakeLog().empty()) << "no Update while inactive";

  parent->SetActive(true);
  // Enabling again repeats OnEnable only. Awake and Start have already run and do not come back.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"p OnEnable", "c OnEnable"}));

  // An object built inactive wakes, and starts, only once activated.
  sleeper->SetActive(true);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"s Awake", "s OnEnable"}));
  engine.RunFrame();
  // The late Start of s still comes before the Updates of the frame, including those of components
  // started long before.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"s Start", "p Update", "c Update", "s Update"}));
}

TEST_F(WorldTest, RefsReadNullAfterDestroyAndDestroyImmediate) {
  Load("none");
  GameObject& kept = GameObject::Create("kept");
  GameObject& later = GameObject::Create("later");
  GameObject& child = GameObject::Create("child", &later);
  Probe& probe = child.AddComponent<Probe>("c");
  Ref<GameObject> laterRef(&later), childRef(&child);
  Ref<Probe> probeRef(&probe);
  TakeLog();

  // Only schedules the removal: the object and its Ref stay valid until the end of the next frame.
  GameObject::Destroy(&later);
  EXPECT_TRUE(laterRef) << "a plain destroy waits for step 10";
  engine.RunFrame();
  EXPECT_FALSE(laterRef);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(GameObject::Find("child"), nullptr);

  Ref<GameObject> keptRef(&kept);
  // Gets no frame before it is destroyed, so k goes from enabled to OnDisable and OnDestroy
  // without a Start.
  kept.AddComponent<Probe>("k");
  TakeLog();
  GameObject::DestroyImmediate(&kept);
  // Both callbacks have run by the time DestroyImmediate returns, with no frame in between.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"k OnDisable", "k OnDestroy"}));
  EXPECT_FALSE(keptRef);
  EXPECT_EQ(GameObject::Find("kept"), nullptr);
  engine.RunFrame();
  EXPECT_TRUE(TakeLog().empty());
  // Both forms accept null and do nothing.
  GameObject::DestroyImmediate(nullptr);
  GameObject::Destroy(nullptr);
}

class FrameOfDestroy : public Component {
 public:
  // Must point somewhere before the component is destroyed, as OnDestroy writes through it without
  // a check.
  unsigned long long* frame = nullptr;
  void OnDestroy() override { *frame = Time::frameCount(); }
};

TEST_F(WorldTest, DelayedDestroyHappensInTheFirstFrameAtOrPastItsTime) {
  Load("none");  // frame 1, t = 1/60
  unsigned long long frame = 0;
  GameObject& object = GameObject::Create("o");
  object.AddComponent<FrameOfDestroy>().frame = &frame;
  // Due at 1/60 + 30/60 = 31/60, which is the time of frame 31.
  GameObject::Destroy(&object, 0.5f);
  // Zero means not destroyed yet. The limit of 40 frames ends the loop if the destroy never comes.
  for (int i = 0; i < 40 && frame == 0; ++i) engine.RunFrame();
  EXPECT_EQ(frame, 31u);
}

TEST_F(WorldTest, LookUpsSeeActiveObjectsOfTheSceneAndTheSurvivors) {
  engine.scenes().Register("One", [] {
    GameObject& keeper = GameObject::Create("keeper");
    keeper.tag = "Keep";
    GameObject& inner = GameObject::Create("inner", &keeper);
    inner.tag = "Keep";
    inner.AddComponent<Marker>();
    // Called on the child, yet keeper survives the load as well, since the mark goes to the root
    // and covers everything beneath it.
    GameObject::DontDestroyOnLoad(&inner);  // marks its root
    GameObject::Create("one").AddComponent<Probe>("one");
  });
  engine.scenes().Register("Two", [] {
    GameObject& hidden = GameObject::Create("hidden");
    hidden.tag = "Keep";
    hidden.AddComponent<Marker>();
    // Carries the same tag and component as the objects looked for, so each lookup below also
    // proves that inactive objects are skipped.
    hidden.SetActive(false);
    GameObject::Create("two").tag = "Keep";
  });
  Load("One");
  GameObject* keeper = GameObject::Find("keeper");
  ASSERT_NE(keeper, nullptr);
  TakeLog();

  Load("Two");
  // Only the Probe of the old scene reports its end; the objects under keeper were left alone by
  // the load.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"one OnDisable", "one OnDestroy"}));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Two");
  EXPECT_EQ(GameObject::Find("one"), nullptr);
  EXPECT_EQ(GameObject::Find("keeper"), keeper);
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Keep"), keeper);
  const std::vector<GameObject*> tagged = GameObject::FindGameObjectsWithTag("Keep");
  // keeper, inner and two, survivors first. The fourth object with the tag, hidden, is inactive
  // and not counted.
  ASSERT_EQ(tagged.size(), 3u);
  EXPECT_EQ(tagged[1]->name, "inner");
  EXPECT_EQ(tagged[2]->name, "two");
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("None").empty());
  ASSERT_NE(engine.world().FindObjectOfType<Marker>(), nullptr);
  // Scene Two has a Marker of its own on hidden, but the one found is the active one on the
  // survivor's child.
  EXPECT_EQ(&engine.world().FindObjectOfType<Marker>()->gameObject(), GameObject::Find("inner"));

  keeper->SetActive(false);
  EXPECT_EQ(GameObject::Find("inner"), nullptr);
  EXPECT_EQ(engine.world().FindObjectOfType<Marker>(), nullptr) << "the only active marker is under keeper";

  // Survivors outlast every later load; the scene's own objects do not.
  Load("One");
  // Removes what the second One left unmarked, while its keeper and inner stay on beside the first
  // pair.
  Load("Two");
  EXPECT_TRUE(GameObject::Find("two"));
  // The second load of One made a second keeper; the first one is still hidden.
  std::vector<std::string> names;
  for (GameObject* object : GameObject::FindGameObjectsWithTag("Keep")) names.push_back(object->name);
  // One pair only, as the first keeper and its child are inactive, and a single "two", as the
  // earlier one went with its scene.
  EXPECT_EQ(names, (std::vector<std::string>{"keeper", "inner", "two"})) << "old Two's objects are gone";
  EXPECT_NE(GameObject::Find("keeper"), keeper);
  // Hidden from lookups is not destroyed: the inactive survivor is still alive after both loads.
  EXPECT_TRUE(keeper->IsAlive());
}

TEST_F(WorldTest, InstantiateNamesTheCopyAfterItsTemplateAndWakesItBeforeReturning) {
  Load("none");
  const Template tile("TileWithGem", [] () -> GameObject& {
    // This name does not last: Instantiate replaces it with the template's name plus "(Clone)".
    GameObject& root = GameObject::Create("built");
    // The id is set after the component is added and still shows up in the Awake line, so waking
    // is held back until the builder has returned.
    root.AddComponent<Probe>().id = "tile";
    GameObject::Create("Gem", &root);
    return root;
  });
  TakeLog();
  GameObject* copy = Template::Instantiate(tile, Vector3(1, 2, 3), EulerDegrees(0, 90, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"tile Awake", "tile OnEnable"}));
  EXPECT_EQ(copy->name, "TileWithGem(Clone)");
  EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
  // A quarter turn about y brings forward onto the x axis. The rotation goes through floating
  // point, hence the tolerance.
  EXPECT_NEAR(copy->transform().forward().x, 1.0f, 1e-6f);
  ASSERT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->transform().GetChild(0).gameObject().name, "Gem");
  EXPECT_EQ(GameObject::Find("TileWithGem(Clone)"), copy);

  // Copies are not numbered: the second gets the same name as the first, so a name alone does not
  // tell them apart.
  GameObject* second = Template::Instantiate(tile);
  EXPECT_NE(second, copy);
  EXPECT_EQ(second->name, "TileWithGem(Clone)");
  // A default Template has nothing to build, and instantiating it gives null.
  EXPECT_EQ(Template::Instantiate(Template()), nullptr);
}

TEST_F(WorldTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  engine.scenes().Register("Menu", [] { GameObject::Create("menu"); });
  engine.scenes().Register("Game", [] { GameObject::Create("game"); });
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "");
  Load("Menu");
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");

  auto load = SceneManager::LoadSceneAsync("Game");
  load->SetAllowSceneActivation(false);
  EXPECT_EQ(load->progress(), 0.0f);
  // Several frames, to show that the load holds at 0.9 for as long as activation is forbidden,
  // with the old scene still in place.
  for (int i = 0; i < 5; ++i) {
    engine.RunFrame();
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
  }
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  EXPECT_TRUE(GameObject::Find("menu"));

  load->SetAllowSceneActivation(true);
  EXPECT_FALSE(load->isDone()) << "activation waits for step 2 of the next frame";
  engine.RunFrame();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  EXPECT_EQ(GameObject::Find("menu"), nullptr);
  EXPECT_TRUE(GameObject::Find("game"));

  // Allowed from the start, a load completes in one frame; an unknown scene never does.
  auto quick = SceneManager::LoadSceneAsync("Menu");
  // Requested in the same frame as a valid load, which must complete regardless; the unknown one
  // stays at progress 0.
  auto unknown = SceneManager::LoadSceneAsync("Nowhere");
  engine.RunFrame();
  EXPECT_TRUE(quick->isDone());
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  EXPECT_FALSE(unknown->isDone());
  EXPECT_EQ(unknown->progress(), 0.0f);
}

TEST_F(WorldTest, LoadOfAnUnknownSceneChangesNothing) {
  engine.scenes().Register("Menu", [] { GameObject::Create("menu"); });
  Load("Menu");
  Load("Nowhere");
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  // The old scene is not torn down for a load that cannot happen.
  EXPECT_TRUE(GameObject::Find("menu"));
}

}  // namespace
}  // namespace tf
