/*
 * Drives the scene-loading helpers through a test game with two small scenes. Each scene's builder
 * logs its name and creates a root object named after it, so a test can tell which scene was
 * built, how often, and whose objects are alive. A load takes effect in the next frame, hence the
 * single frame run after each request.
 */
#include "navigation/ScenemanagerEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

std::vector<std::string> g_built;  // scene names, one per build

class ScenemanagerEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_built.clear();
    for (const char* name : {"Menu", "Game"}) {
      // The name is captured by value: it points to a string literal, so it is still valid when
      // the builder runs long after this loop.
      game_.engine.scenes().Register(name, [name] {
        g_built.push_back(name);
        GameObject::Create(std::string(name) + "Root");
      });
    }
  }
  GameObject* Root(const std::string& scene) { return GameObject::Find(scene + "Root"); }

  TempFolder folder_;
  TestGame game_{folder_.path};
};

TEST_F(ScenemanagerEventTest, RestartScceneBuildsTheActiveSceneAgainByItsName) {
  for (const std::string scene : {"Game", "Menu"}) {
    game_.engine.scenes().RequestLoad(scene);
    game_.RunFrames(1);
    // Forgets the first build, so the list checked below holds the rebuild alone.
    g_built.clear();
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle across the
    // reload.
    const Ref<GameObject> before = Root(scene);
    ASSERT_TRUE(before) << scene;

    ScenemanagerEvent::RestartSccene();
    EXPECT_TRUE(before) << scene << ": the reload waits for the next frame";
    game_.RunFrames(1);
    EXPECT_EQ(g_built, std::vector<std::string>{scene});
    EXPECT_EQ(SceneManager::GetActiveSceneName(), scene);
    EXPECT_FALSE(before) << scene << ": the old copy of the scene is gone";
    EXPECT_NE(Root(scene), nullptr) << scene;
  }
}

TEST_F(ScenemanagerEventTest, LoadSceneReplacesTheSceneInTheNextFrame) {
  game_.engine.scenes().RequestLoad("Game");
  game_.RunFrames(1);
  ScenemanagerEvent::LoadScene("Menu");
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  game_.RunFrames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  EXPECT_EQ(Root("Game"), nullptr);
  EXPECT_NE(Root("Menu"), nullptr);
}

TEST_F(ScenemanagerEventTest, LoadSceneAsyncActivatesWithoutAnyoneHoldingTheLoad) {
  game_.engine.scenes().RequestLoad("Game");
  game_.RunFrames(1);
  ScenemanagerEvent::LoadSceneAsync("Menu");
  game_.RunFrames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
}

}  // namespace
}  // namespace tf
