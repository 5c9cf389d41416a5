/*
 * Drives the splash scene from its creation to the moment the menu replaces it. Opening the scene
 * applies the stored settings, which a probe component reads in its own Start. After that the
 * tests step single frames and watch the progress value, its label and the permission to activate
 * the menu. The splash, label and probe are raw pointers into the scene, so they may be read only
 * while "Splash" is the active scene. Leaving "Menu" unregistered keeps the count at 0, which lets
 * a test write the progress value itself.
 */
#include "platform/Engine.h"
#include "platform/data/Store.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "screens/SplashScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

// What another component of the splash scene sees when it starts.
class StartProbe : public Component {
 public:
  // Both fields start at -1, which no test here expects, so a probe whose Start never ran fails
  // the checks.
  int setting = -1;
  float volume = -1.0f;
  void Start() override {
    setting = Store::GetInt("Setting");
    volume = Engine::Current().listenerVolume();
  }
};

class SplashScreenTest : public ::testing::Test {
 protected:
  // Builds the scene with the probe created ahead of the splash, so settings applied as late as
  // the splash's own Start could reach the probe too late. The fields are set inside the callback,
  // before the scene begins to run.
  void OpenSplash(float seconds, bool withMenu = true) {
    if (withMenu) game_.engine.scenes().Register("Menu", [] { GameObject::Create("MenuRoot"); });
    game_.Open("Splash", [this, seconds] {
      probe_ = &GameObject::Create("Probe").AddComponent<StartProbe>();
      GameObject& object = GameObject::Create("Splash");
      label_ = &object.AddComponent<Text>();
      splash_ = &object.AddComponent<SplashScreen>();
      splash_->time = seconds;
      splash_->m_LoadingText = label_;
    });
  }
  static std::string Label(int percent) { return "Loading... " + std::to_string(percent) + "%"; }

  TempFolder folder_;
  // Declared after folder_ because it uses the path, and therefore destroyed before the folder is.
  TestGame game_{folder_.path};
  StartProbe* probe_ = nullptr;
  Text* label_ = nullptr;
  SplashScreen* splash_ = nullptr;
};

TEST_F(SplashScreenTest, AFreshInstallGetsItsSettingsWhenTheSplashIsCreated) {
  OpenSplash(0.5f);
  EXPECT_EQ(probe_->setting, 1) << "applied before any Start of the scene";
  EXPECT_EQ(probe_->volume, 1.0f);
  EXPECT_EQ(game_.store().GetFloat("Sound"), 1.0f);
  EXPECT_EQ(game_.store().GetInt("Vibration"), 1);
}

TEST_F(SplashScreenTest, ASecondStartKeepsTheMutedVolume) {
  // The store must be seeded before OpenSplash, since opening the scene is what applies the
  // settings.
  game_.store().SetInt("Setting", 1);
  game_.store().SetFloat("Sound", 0.0f);
  OpenSplash(0.5f);
  EXPECT_EQ(probe_->volume, 0.0f);
  EXPECT_EQ(game_.store().GetFloat("Sound"), 0.0f);
}

// The whole splash, frame by frame, for several animation lengths: the label holds at 0 while
// the menu loads, then counts 50 to 100; the menu may activate only at the first value of 100,
// and replaces the splash in the next frame.
TEST(SplashSequence, TheMenuComesInOnlyOnceTheCountReachesOneHundred) {
  for (float seconds : {0.0f, 0.25f, 1.0f}) {
    TempFolder folder;
    TestGame game(folder.path);
    game.engine.scenes().Register("Menu", [] { GameObject::Create("MenuRoot"); });
    SplashScreen* splash = nullptr;
    Text* label = nullptr;
    game.Open("Splash", [&] {
      GameObject& object = GameObject::Create("Splash");
      label = &object.AddComponent<Text>();
      splash = &object.AddComponent<SplashScreen>();
      splash->time = seconds;
      splash->m_LoadingText = label;
    });
    ASSERT_NE(splash->scene, nullptr);
    EXPECT_EQ(splash->scene->sceneName(), "Menu");

    std::vector<float> values;  // progrss after each frame while the splash lives
    double readyAt = -1.0;
    double allowedAt = -1.0;
    unsigned long long allowedFrame = 0;
    const std::string context = "time " + std::to_string(seconds);
    // The limit of 300 frames ends the loop if the menu never comes; the ASSERT on the scene name
    // after the loop then reports it.
    while (SceneManager::GetActiveSceneName() == "Splash" && Time::frameCount() < 300) {
      // Taken before the frame runs, so that only the first frame to reach 100 is recorded below
      // and later frames at 100 do not move allowedAt.
      const bool wasAllowed = splash->scene->allowSceneActivation();
      game.RunFrames(1);
      // The splash goes away with its scene, so its fields must not be read once the menu is
      // active.
      if (SceneManager::GetActiveSceneName() != "Splash") break;
      const float value = splash->progrss;
      // The label follows each value at once, so the frame drawn before the menu shows 100 %.
      EXPECT_EQ(label->text, "Loading... " + std::to_string(static_cast<int>(value)) + "%") << context;
      // Records the first frame at which the load has reached 0.9, the point from which the length
      // of the count is measured.
      if (readyAt < 0.0 && splash->scene->progress() >= 0.9f) readyAt = Time::time();
      if (value < 100.0f) {
        EXPECT_FALSE(splash->scene->allowSceneActivation()) << context << ", value " << value;
      }
      if (value >= 100.0f && !wasAllowed) {
        EXPECT_TRUE(splash->scene->allowSceneActivation()) << context << ": allowed at the first 100";
        allowedAt = Time::time();
        allowedFrame = Time::frameCount();
      }
      if (!values.empty()) {
        EXPECT_GE(value, values.back()) << context;
      }
      values.push_back(value);
    }
    ASSERT_EQ(SceneManager::GetActiveSceneName(), "Menu") << context;
    EXPECT_EQ(Time::frameCount(), allowedFrame + 1) << context << ": the menu replaces the splash the frame after";
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Splash"), nullptr);

    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 0.0f) << context << ": nothing shows the load's own progress";
    EXPECT_EQ(values.back(), 100.0f) << context;
    // Passing values are 0 or 50 to 100, so a count that passed through 10 or 49 on its way up
    // would fail.
    for (float value : values) EXPECT_TRUE(value == 0.0f || (value >= 50.0f && value <= 100.0f)) << value;
    // The small allowance absorbs rounding in the summed frame times. With 0.25 s the permission
    // may come no earlier than 0.25 s after the load was ready.
    EXPECT_GE(allowedAt - readyAt, seconds - 1e-5) << context << ": the count runs its full time";
  }
}

TEST_F(SplashScreenTest, TheLastFrameDrawnBeforeTheMenuShowsOneHundred) {
  std::vector<std::string> drawn;  // the label as each frame's drawing step sees it
  // The scene check keeps label_ from being read after the splash is gone.
  game_.engine.SetDrawStep([&] {
    if (SceneManager::GetActiveSceneName() == "Splash") drawn.push_back(label_->text);
  });
  OpenSplash(0.25f);
  while (SceneManager::GetActiveSceneName() == "Splash" && Time::frameCount() < 300) game_.RunFrames(1);
  // The step refers to the local vector, while the engine lives on in the fixture, so it is
  // removed before the vector goes out of scope.
  game_.engine.SetDrawStep({});
  ASSERT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), Label(100));
}

TEST_F(SplashScreenTest, WithoutAMenuToLoadTheSplashStaysAtZero) {
  OpenSplash(0.25f, /*withMenu=*/false);
  // At 60 frames a second this is 10 s, forty times the animation length, so a count that was
  // going to start would have shown.
  game_.RunFrames(600);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Splash");
  EXPECT_EQ(splash_->progrss, 0.0f);
  EXPECT_EQ(label_->text, Label(0));
}

TEST_F(SplashScreenTest, TheLabelShowsTheCountTruncatedToAWholeNumber) {
  OpenSplash(0.25f, /*withMenu=*/false);  // nothing animates, so only the test writes progrss
  struct Case {
    float progrss;
    int shown;
  };
  // 73.6 and 99.999 would show 74 and 100 if rounded. The order also jumps from 100 back to 0, so
  // the label has to follow the field down as well as up.
  for (const Case c : {Case{73.6f, 73}, Case{100.0f, 100}, Case{0.0f, 0}, Case{50.99f, 50}, Case{99.999f, 99}}) {
    splash_->progrss = c.progrss;
    game_.RunFrames(1);
    EXPECT_EQ(label_->text, Label(c.shown)) << c.progrss;
  }
}

}  // namespace
}  // namespace tf
