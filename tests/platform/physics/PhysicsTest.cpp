// Box volumes, the ray test and trigger contacts on the real engine, frame by frame. Also run
// under AddressSanitizer: handlers that destroy volumes mid-delivery show up there.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

// Puts boxes into a live engine and checks two things: what a ray meets at this moment, and which
// enter and exit calls a frame delivers. Rays are answered from the current state, so those tests
// may change an object and cast again without a frame. Contacts are settled only while a frame
// runs, so those tests move or switch something, call RunFrame and then read the log. All
// listeners append to this one log, which keeps the order of delivery; TakeLog empties it, so an
// expectation covers just the frames since the last take.
std::vector<std::string> g_log;

// Notes every contact it is told of; a test may hang an action on it.
class Listener : public Component {
 public:
  std::function<void(BoxCollider&)> onEnter;
  void OnTriggerEnter(BoxCollider& other) override {
    // Logged before the action runs, because the action may destroy this object or the other one;
    // neither is touched afterwards.
    g_log.push_back(gameObject().name + " enter " + other.gameObject().name);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(BoxCollider& other) override {
    g_log.push_back(gameObject().name + " exit " + other.gameObject().name);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // The log outlives each fixture, so lines left by an earlier test are dropped here.
  PhysicsTest() { g_log.clear(); }

  // An object at `at` with a box and a listener; the box fields are set after AddComponent,
  // as game code does.
  static GameObject& Volume(const std::string& name, Vector3 at, Vector3 size = Vector3(1.0f), bool trigger = false,
                            GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetPosition(at);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    // One listener per volume, so a contact between two of them normally writes two lines, one
    // from each side.
    object.AddComponent<Listener>();
    return object;
  }
  static BoxCollider& BoxOf(GameObject& object) { return *object.GetComponent<BoxCollider>(); }

  // Name of what the ray meets, or "" for nothing.
  static std::string Cast(Vector3 origin, Vector3 direction, float maxDistance = 10.0f, LayerMask mask = kAllLayers,
                          float* distance = nullptr) {
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, maxDistance, mask, hit)) return "";
    // Left alone on a miss, so a caller can preset a value that means nothing was hit.
    if (distance) *distance = hit.distance;
    return hit.gameObject().name;
  }
  static std::vector<std::string> TakeLog() { return std::exchange(g_log, {}); }

  Engine engine;
};

// --- Ray -------------------------------------------------------------------------------------

TEST_F(PhysicsTest, RayHitsTheNearestVolumeAndTiesGoToTheEarliestCreated) {
  // The far box is created first, so creation order alone cannot give the right answer; it only
  // decides between the two boxes at x 2.
  Volume("far", {5, 0, 0});
  Volume("near", {2, 0, 0});
  Volume("nearTwin", {2, 0, 0});
  Volume("behind", {-3, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {4, 0, 0}, 10.0f, kAllLayers, hit));  // not normalised
  EXPECT_EQ(hit.gameObject().name, "near");
  EXPECT_EQ(hit.collider, &BoxOf(*GameObject::Find("near")));
  // The near face is at 2 - 0.5 = 1.5. Measured in lengths of the given direction, which is 4
  // long, it would have been 0.375.
  EXPECT_FLOAT_EQ(hit.distance, 1.5f);
  EXPECT_EQ(hit.point, Vector3(1.5f, 0, 0));
  EXPECT_EQ(Cast({0, 0, 0}, {-1, 0, 0}), "behind");
  EXPECT_EQ(Cast({0, 3, 0}, {1, 0, 0}), "");
}

TEST_F(PhysicsTest, MaximumLengthIsInclusiveAndDegenerateRaysHitNothing) {
  Volume("box", {2, 0, 0});  // near face at x 1.5
  struct Case {
    Vector3 direction;
    float maxDistance;
    bool hits;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // A limit equal to the distance still hits. NaN compares false with everything and must come out
  // as a miss, as must a direction of no length.
  const Case cases[] = {
      {{1, 0, 0}, 1.5f, true},      {{1, 0, 0}, 1.4999f, false}, {{1, 0, 0}, 1.5001f, true},
      {{1, 0, 0}, inf, true},       {{1, 0, 0}, 0.0f, false},    {{1, 0, 0}, -5.0f, false},
      {{0, 0, 0}, 10.0f, false},    {{1, 0, 0}, std::numeric_limits<float>::quiet_NaN(), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cast({0, 0, 0}, c.direction, c.maxDistance) == "box", c.hits) << "max " << c.maxDistance;
}

TEST_F(PhysicsTest, MaskSelectsLayersAndTriggersCountOnlyWhenQueriesHitThem) {
  GameObject& near = Volume("near", {2, 0, 0});
  near.layer = 3;
  Volume("trigger", {4, 0, 0}, Vector3(1.0f), true).layer = 5;
  Volume("solid", {6, 0, 0}).layer = 5;
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "near");
  // Both boxes on layer 5 match; the trigger wins because it is nearer.
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, 10.0f, LayerBit(5)), "trigger");
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, 10.0f, 0), "");
  near.layer = 40;  // beyond the mask's 32 layers: in none
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "trigger");
  // The ray now passes through the trigger at x 4 and goes on to the solid box behind it.
  engine.physics().queriesHitTriggers = false;
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, 10.0f, LayerBit(5)), "solid");
}

TEST_F(PhysicsTest, VolumeHoldingTheOriginIsSkipped) {
  // Spans -1 to 1 on each axis, so the origins below lie at its centre, on its +x face and 0.01
  // outside its -x face.
  Volume("around", {0, 0, 0}, Vector3(2.0f));
  Volume("next", {3, 0, 0});
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "next");
  EXPECT_EQ(Cast({1, 0, 0}, {1, 0, 0}), "next");    // on the face: still inside
  EXPECT_EQ(Cast({-1.01f, 0, 0}, {1, 0, 0}), "around");
}

TEST_F(PhysicsTest, SwitchedOffDestroyedAndInactiveVolumesAreNotHitWithinTheSameFrame) {
  GameObject& first = Volume("first", {2, 0, 0});
  GameObject& second = Volume("second", {4, 0, 0});
  GameObject& third = Volume("third", {6, 0, 0});
  Volume("fourth", {8, 0, 0});
  engine.RunFrame();
  EXPECT_EQ(engine.physics().volumeCount(), 4u);

  // No frame runs between these changes and the casts, so each change must reach the ray and the
  // count at once.
  BoxOf(first).SetEnabled(false);
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "second");
  second.SetActive(false);
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "third");
  GameObject::DestroyImmediate(&third);
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "fourth");
  // Switched-off and inactive volumes are not counted, nor is the destroyed one, which leaves the
  // fourth.
  EXPECT_EQ(engine.physics().volumeCount(), 1u);

  BoxOf(first).SetEnabled(true);
  second.SetActive(true);
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "first");
  EXPECT_EQ(engine.physics().volumeCount(), 3u);
  engine.RunFrame();  // the destroyed one's memory goes at step 10
}

TEST_F(PhysicsTest, RaySeesWhatMovedSinceTheLastStepIncludingThroughAParent) {
  GameObject& root = GameObject::Create("root");
  GameObject& child = Volume("child", {2, 0, 0}, Vector3(1.0f), false, &root);
  GameObject& loose = Volume("loose", {0, 0, 5});
  // Lets the engine take in the starting places, so the moves below have to replace them.
  engine.RunFrame();
  ASSERT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "child");

  root.transform().SetPosition({0, 0, 3});  // the child goes along
  // The child is now at z 3 and the loose box at z 5, so nothing is left on the x axis.
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "");
  EXPECT_EQ(Cast({0, 0, 3}, {1, 0, 0}), "child");

  loose.transform().SetPosition({-4, 0, 0});
  EXPECT_EQ(Cast({0, 0, 0}, {-1, 0, 0}), "loose");

  // Under a new parent, the parent's moves must reach the child too.
  GameObject& holder = GameObject::Create("holder");
  // The child keeps its place in the world, (2, 0, 3), so the holder's move takes it to (2, 10,
  // 3). Had it kept its offset from the old parent, the ray at z 3 would miss it.
  child.SetParent(&holder);
  holder.transform().SetPosition({0, 10, 0});
  EXPECT_EQ(Cast({0, 10, 3}, {1, 0, 0}), "child");
  EXPECT_EQ(Cast({0, 0, 3}, {1, 0, 0}), "");
}

// The step ray of the cube: centre 0.6 above its tile, inside the tile's own trigger box.
TEST_F(PhysicsTest, StepRayFromTheCubeMeetsTheNeighbouringTileNotItsOwn) {
  const auto tile = [](Vector3 at) {
    GameObject& root = GameObject::Create("TileRoot");
    root.transform().SetPosition(at);
    GameObject& object = GameObject::Create("Tile", &root);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.isTrigger = true;
    // With the size below, the box reaches from y 0 to 0.9 and 0.45 to each side, so a ray
    // starting at y 0.6 above the tile's middle begins inside it.
    box.center = Vector3(0.0f, 0.45f, 0.0f);
    box.size = Vector3(0.9f);
    return &object;
  };
  // The ray starts at this box's centre as well.
  GameObject& cube = Volume("Player", {0, 0.6f, 0}, Vector3(0.8f));
  tile({0, 0, 0});
  GameObject* neighbour = tile({1, 0, 0});
  engine.RunFrame();

  BoxOf(cube).SetEnabled(false);  // as the mover does around its ray
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0.6f, 0}, {1, 0, 0}, 1.0f, kAllLayers, hit));
  EXPECT_EQ(&hit.gameObject(), neighbour);
  // The neighbour's near face is at 1 - 0.45 = 0.55, within the ray's length of 1.
  EXPECT_NEAR(hit.distance, 0.55f, 1e-6f);
  // No tile lies on this side, and the cube's own tile holds the origin, so it is skipped.
  EXPECT_EQ(Cast({0, 0.6f, 0}, {-1, 0, 0}, 1.0f), "");
  EXPECT_EQ(Cast({0, 0.6f, 0}, {0, 0, 1}, 1.0f), "");
  BoxOf(cube).SetEnabled(true);
}

TEST_F(PhysicsTest, LongRaysAndHugeVolumesAreFound) {
  Volume("floor", {0, -1, 0}, {4000, 1, 4000});  // too many cells to bin
  Volume("tower", {50, 0, 50});
  Volume("distant", {3000, 0, 0});
  // The floor's top is at y -0.5, 10.5 below the origin.
  EXPECT_EQ(Cast({0, 10, 0}, {0, -1, 0}, 20.0f), "floor");
  // The tower's top at y 0.5 is 9.5 away, within the default length of 10; the floor under it is
  // not.
  EXPECT_EQ(Cast({50, 10, 50}, {0, -1, 0}), "tower");
  // The ray runs at y 0, half a unit above the floor, so only the distant box lies in its way.
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, std::numeric_limits<float>::infinity()), "distant");
  EXPECT_EQ(Cast({-5000, -1, 0}, {1, 0, 0}, 2999.0f), "");  // the floor's side is 3000 away
  EXPECT_EQ(Cast({-5000, -1, 0}, {1, 0, 0}, 3001.0f), "floor");
}

// The grid walk against a plain test of every box, over random boxes and rays in all
// directions: a cell skipped or a walk stopped early shows up as a different answer.
TEST_F(PhysicsTest, GridWalkAgreesWithTestingEveryBox) {
  // A fixed seed, so a failing ray number means the same ray on the next run of the same build.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-6.0f, 6.0f);
  std::uniform_real_distribution<float> extent(0.05f, 2.5f);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  struct Placed {
    GameObject* object;
    Vector3 min, max;
  };
  std::vector<Placed> boxes;
  for (int i = 0; i < 150; ++i) {
    const Vector3 at(place(random), place(random), place(random));
    const Vector3 size(extent(random), extent(random), extent(random));
    GameObject& object = Volume("box" + std::to_string(i), at, size);
    // The bounds are worked out here from place and size, not asked of the physics, which keeps
    // the comparison independent.
    boxes.push_back({&object, at - size * 0.5f, at + size * 0.5f});
  }
  engine.RunFrame();

  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    // Reaches out to 9 on each axis while box centres stop at 6, so rays start both among the
    // boxes and outside them.
    const Vector3 origin(place(random) * 1.5f, place(random) * 1.5f, place(random) * 1.5f);
    Vector3 direction(unit(random), unit(random), unit(random));
    // The zeroed axis rotates: i = 0, 4, 8 clears x, y, z. These rays all have an even number, so
    // they also get the long limit.
    if (i % 4 == 0) direction[i % 3] = 0.0f;  // rays along faces and axes
    const float maxDistance = i % 2 ? 4.0f : 30.0f;
    // A vector of no length cannot be normalised.
    if (glm::length(direction) == 0.0f) continue;
    // With unit length, the values along the ray below are distances and compare directly with the
    // limit and the reported hit.
    const Vector3 d = glm::normalize(direction);

    std::string expected;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Placed& box : boxes) {
      // Faces count as inside, the same rule the ray follows for a volume holding its origin.
      const bool inside = glm::all(glm::greaterThanEqual(origin, box.min)) && glm::all(glm::lessThanEqual(origin, box.max));
      if (inside) continue;
      // Near and far bound the stretch of the ray inside the box, cut down axis by axis. Starting
      // from 0 and the limit rules out boxes behind the origin or out of reach; a stretch of a
      // single point still counts as a hit.
      float near = 0.0f;
      float far = maxDistance;
      bool miss = false;
      for (int a = 0; a < 3 && !miss; ++a) {
        // Along this axis the ray never moves, so it is between the two faces for its whole length
        // or not at all. Dividing by zero would give infinity or NaN.
        if (d[a] == 0.0f) {
          miss = origin[a] < box.min[a] || origin[a] > box.max[a];
          continue;
        }
        float t1 = (box.min[a] - origin[a]) / d[a];
        float t2 = (box.max[a] - origin[a]) / d[a];
        // A ray running the negative way meets the upper face first: from 5 towards a box from 2
        // to 3, the values come out as 3 and 2.
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        miss = near > far;
      }
      // Strictly less, so at equal distance the box created first stays, as in the physics.
      if (!miss && near < nearest) {
        nearest = near;
        expected = box.object->name;
      }
    }
    float distance = -1.0f;
    const std::string actual = Cast(origin, direction, maxDistance, kAllLayers, &distance);
    if (actual != expected) {
      // Boxes entered at the same distance within rounding may be told apart either way.
      ASSERT_FALSE(actual.empty()) << "ray " << i << " missed " << expected;
      // If no box was expected, nearest is still infinity, so a hit out of nowhere fails here.
      ASSERT_NEAR(distance, nearest, 1e-4f) << "ray " << i;
    }
    hits += !actual.empty();
  }
  EXPECT_GT(hits, 300);  // the rays do meet boxes, so the comparison means something
}

// --- Contacts --------------------------------------------------------------------------------

TEST_F(PhysicsTest, EnterOnceWhenOverlapBeginsAndExitWhenItEndsTellingBothObjects) {
  Volume("gate", {0, 0, 0}, Vector3(1.0f), true);
  GameObject& walker = Volume("walker", {-3, 0, 0}, Vector3(0.5f));
  // The walker is still well apart from the gate, so the first frame must be silent.
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{});

  // The walker now spans -0.85 to -0.35 and reaches 0.15 into the gate, whose side is at -0.5.
  walker.transform().SetPosition({-0.6f, 0, 0});
  engine.RunFrame();
  // Within a pair, the object created first is told first.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"gate enter walker", "walker enter gate"}));
  walker.transform().SetPosition({0.1f, 0, 0});  // still inside: no new enter
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{});

  // The walker's left face is at 0.75 - 0.25 = 0.5, exactly the gate's right face.
  walker.transform().SetPosition({0.75f, 0, 0});  // faces touch: no longer a contact
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"gate exit walker", "walker exit gate"}));
}

TEST_F(PhysicsTest, ContactNeedsStrictOverlapAndATriggerOnDifferentObjects) {
  struct Case {
    float gap;  // x distance between the centres of two unit boxes
    bool firstTrigger;
    bool secondTrigger;
    bool contact;
  };
  const Case cases[] = {
      {0.99f, true, false, true}, {1.0f, true, false, false}, {0.5f, false, true, true},
      {0.5f, true, true, true},   {0.5f, false, false, false},
  };
  for (const Case& c : cases) {
    Volume("a", {0, 0, 0}, Vector3(1.0f), c.firstTrigger);
    Volume("b", {c.gap, 0, 0}, Vector3(1.0f), c.secondTrigger);
    engine.RunFrame();
    EXPECT_EQ(!TakeLog().empty(), c.contact) << "gap " << c.gap << " " << c.firstTrigger << c.secondTrigger;
    // Both are looked up before either is destroyed. They must be gone before the next case, which
    // uses the same names.
    for (GameObject* object : std::vector{GameObject::Find("a"), GameObject::Find("b")})
      GameObject::DestroyImmediate(object);
    // Lets the removal run its course; whatever it might log is thrown away and cannot count for
    // the next case.
    engine.RunFrame();
    TakeLog();
  }
  // Two boxes of one object never touch each other.
  GameObject& both = Volume("both", {0, 0, 0}, Vector3(1.0f), true);
  // Both boxes share one centre and both are triggers, so being on the same object is all that
  // keeps them apart.
  both.AddComponent<BoxCollider>().isTrigger = true;
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{});
}

TEST_F(PhysicsTest, ExitsComeBeforeEntersInCreationOrder) {
  Volume("A", {0, 0, 0}, Vector3(1.0f), true);
  Volume("B", {5, 0, 0}, Vector3(1.0f), true);
  Volume("C", {5, 0, 0.2f}, Vector3(1.0f), true);  // B and C overlap each other from the start
  GameObject& mover = Volume("M", {0, 0, 0}, Vector3(0.5f));
  engine.RunFrame();
  // Drops the enters of the first frame, A with M and B with C.
  TakeLog();
  // One move ends the contact with A and begins those with B and C, so a single step has both
  // kinds to deliver. B and C go on overlapping and add no lines.
  mover.transform().SetPosition({5, 0, 0});
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A exit M", "M exit A", "B enter M", "M enter B", "C enter M",
                                                 "M enter C"}));
}

TEST_F(PhysicsTest, SwitchOffDeactivateAndDestroyEndContactsSilently) {
  // Four ways for an object to stop taking part. None of them counts as leaving, so no exit may
  // follow.
  const std::vector<std::function<void(GameObject&)>> endings = {
      [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
      [](GameObject& o) { o.SetActive(false); },
      [](GameObject& o) { GameObject::DestroyImmediate(&o); },
      [](GameObject& o) { GameObject::Destroy(&o); },
  };
  for (size_t i = 0; i < endings.size(); ++i) {
    GameObject& gate = Volume("gate", {0, 0, 0}, Vector3(1.0f), true);
    // Held by a Ref because some endings destroy the object, and the clean-up below still asks for
    // it.
    const Ref<GameObject> visitor = &Volume("visitor", {0, 0, 0}, Vector3(0.5f));
    engine.RunFrame();
    // Shows that a contact existed, without which the silence below would prove nothing.
    EXPECT_EQ(TakeLog().size(), 2u);
    endings[i](*visitor);
    engine.RunFrame();
    // A second frame, so that an exit arriving late after the deferred Destroy would be caught
    // too.
    engine.RunFrame();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{}) << "ending " << i;
    GameObject::DestroyImmediate(&gate);
    GameObject::DestroyImmediate(visitor.get());
    engine.RunFrame();
  }
}

TEST_F(PhysicsTest, VolumeBackOnBeforeTheNextStepKeepsItsContacts) {
  GameObject& tile = Volume("tile", {0, 0, 0}, Vector3(1.0f), true);
  GameObject& cube = Volume("cube", {0, 0, 0}, Vector3(0.5f));
  engine.RunFrame();
  TakeLog();
  BoxOf(cube).SetEnabled(false);  // off and on around a ray, as the mover does
  BoxOf(cube).SetEnabled(true);
  // Contacts are compared only at the step, which finds the cube on and in place, as if nothing
  // had happened.
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{});

  // Off at a step, on again later: a new contact.
  tile.SetActive(false);
  // The step that finds the tile inactive forgets the contact without an exit, so its return
  // begins a new one.
  engine.RunFrame();
  tile.SetActive(true);
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"tile enter cube", "cube enter tile"}));

  // Back on but moved away before the step: it left while on, so an exit.
  BoxOf(cube).SetEnabled(false);
  cube.transform().SetPosition({3, 0, 0});
  BoxOf(cube).SetEnabled(true);
  // The step still remembers the contact, because the cube was never off while one ran, and now
  // finds the two apart.
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"tile exit cube", "cube exit tile"}));
}

TEST_F(PhysicsTest, OnlyEnabledComponentsAreTold) {
  Volume("gate", {0, 0, 0}, Vector3(1.0f), true);
  GameObject& visitor = Volume("visitor", {3, 0, 0}, Vector3(0.5f));
  // The visitor ends up with three listeners: the one Volume gave it, this disabled one and
  // another enabled one. Two are told, hence the repeated line below.
  visitor.AddComponent<Listener>().SetEnabled(false);
  visitor.AddComponent<Listener>();
  engine.RunFrame();
  visitor.transform().SetPosition({0, 0, 0});
  engine.RunFrame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"gate enter visitor", "visitor enter gate", "visitor enter gate"}));
}

// A pickup handler switching off or destroying the other side, or itself, mid-delivery.
TEST_F(PhysicsTest, HandlersMayEndVolumesDuringDelivery) {
  // The lines expected once those between gem and tile are removed. Undisturbed, the order would
  // be cube and gem, then cube and tile, each pair telling the cube first.
  struct Case {
    const char* name;
    std::function<void(GameObject& self, BoxCollider& other)> act;
    std::vector<std::string> told;
  };
  // Ending the gem at once cancels its own call, but the cube still meets the tile. A deferred
  // Destroy leaves the gem alive for the rest of the delivery, so it is told. When the cube
  // destroys itself, all its remaining calls are dropped.
  const std::vector<Case> cases = {
      {"deactivate other", [](GameObject&, BoxCollider& o) { o.gameObject().SetActive(false); },
       {"cube enter gem", "cube enter tile", "tile enter cube"}},
      {"switch off other", [](GameObject&, BoxCollider& o) { o.SetEnabled(false); },
       {"cube enter gem", "cube enter tile", "tile enter cube"}},
      {"destroy other now", [](GameObject&, BoxCollider& o) { GameObject::DestroyImmediate(&o.gameObject()); },
       {"cube enter gem", "cube enter tile", "tile enter cube"}},
      {"destroy other later", [](GameObject&, BoxCollider& o) { GameObject::Destroy(&o.gameObject()); },
       {"cube enter gem", "gem enter cube", "cube enter tile", "tile enter cube"}},
      {"destroy self now", [](GameObject& s, BoxCollider&) { GameObject::DestroyImmediate(&s); }, {"cube enter gem"}},
  };
  for (const Case& c : cases) {
    GameObject& cube = Volume("cube", {0, 0, 0}, Vector3(0.5f));
    // A braced list is evaluated left to right, so gem is created before tile and its contact is
    // delivered first. The Refs are kept because a case may destroy what they point to.
    const std::vector<Ref<GameObject>> made = {&cube, &Volume("gem", {4, 0, 0}, Vector3(0.5f), true),
                                               &Volume("tile", {4, 0, 0}, Vector3(0.9f), true)};
    bool acted = false;
    // Only the first enter acts; otherwise the cube would treat the tile like the gem. The
    // captured locals belong to this pass of the loop, and the cube is destroyed before it ends.
    cube.GetComponent<Listener>()->onEnter = [&c, &cube, &acted](BoxCollider& other) {
      if (acted) return;
      acted = true;
      c.act(cube, other);
    };
    engine.RunFrame();
    cube.transform().SetPosition({4, 0, 0});
    engine.RunFrame();
    std::vector<std::string> told = TakeLog();
    std::erase(told, "gem enter tile");  // gem and tile overlap from the start
    std::erase(told, "tile enter gem");
    EXPECT_EQ(told, c.told) << c.name;
    // Nothing may follow a frame later: no exit for the volume that ended and no second enter for
    // those still overlapping.
    engine.RunFrame();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{}) << c.name;
    for (const Ref<GameObject>& object : made) GameObject::DestroyImmediate(object.get());
    engine.RunFrame();
  }
  // After five rounds of destroying in different ways, no volume may be left registered.
  EXPECT_EQ(engine.physics().volumeCount(), 0u);
}

}  // namespace
}  // namespace tf
