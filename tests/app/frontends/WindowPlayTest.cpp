// The game in a real SDL window on SDL's dummy video driver, connected as a player's window is,
// with the player's keys and clicks pushed into SDL's own event queue.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/GameView.h"
#include "app/frontends/ViewHooks.h"
#include "app/frontends/WindowFrontend.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"

namespace tf {
namespace {

class WindowPlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }

  // The game scene on a one-row board: the cube at the left, gems to its right. A returning
  // player unless `firstRun`: the coin programme's first-run card was offered before.
  void OpenGame(const char* row, bool firstRun = false) {
    game = std::make_unique<GameSession>(SessionOptions{.assetsFolder = std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets",
                                                        .echoLogToStderr = false});
    ASSERT_TRUE(window.Open({.maxFrames = 1})) << window.refusal();
    view = std::make_unique<GameView>(game->engine(), window.frameWidth(), window.frameHeight(), /*drawOnRead=*/false);
    hooks = ConnectWindow(*view, window);
    game->engine().services().resources->Override("Level1", nlohmann::json{{"level", {row}}}.dump());
    if (!firstRun) game->engine().services().store->SetInt("ShPr2", 1);
    game->Begin(SceneNames::kGame);
    Frames(2);
  }
  ~WindowPlayTest() override {
    view.reset();
    game.reset();
  }

  // Each run of the window plays one frame, events first.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) window.Run(game->engine(), hooks);
  }
  static void Push(Uint32 type, SDL_Keycode key, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
  }
  static void Tap(SDL_Keycode key, SDL_Scancode scancode) {
    Push(SDL_KEYDOWN, key, scancode);
    Push(SDL_KEYUP, key, scancode);
  }
  float CubeX() { return GameObject::Find("Player")->transform().position().x; }
  // The coin programme's first-run card, once it is offered (or after a second of waiting).
  const GameObject* FirstRunCard() {
    const GameObject* card = GameObject::Find("rolo");
    EXPECT_NE(card, nullptr);
    for (int i = 0; card && i < 60 && !card->activeInHierarchy(); ++i) Frames(1);
    return card;
  }

  WindowFrontend window;  // outlives the view, whose screen tells it of resolution requests
  std::unique_ptr<GameSession> game;
  std::unique_ptr<GameView> view;
  WindowFrontend::Hooks hooks;
};

TEST_F(WindowPlayTest, TheCaptureKeySavesThePictureAndItsResolutionSizesTheWindowsFrame) {
  OpenGame("100");
  Tap(SDLK_g, SDL_SCANCODE_G);
  Frames(2);
  const std::filesystem::path captures = game->storeFile().parent_path() / "captures";
  EXPECT_TRUE(std::filesystem::exists(captures / "ScreenShot-540X960-0.png"));
  EXPECT_EQ(window.frameWidth(), 640);
  EXPECT_EQ(window.frameHeight(), 1136);
  EXPECT_EQ(view->screen().width(), 640) << "the frame presented is drawn at the size the game asked for";
}

TEST_F(WindowPlayTest, QuickTapsEachMoveTheCube) {
  OpenGame("10000");
  const float start = CubeX();
  for (int tap = 1; tap <= 3; ++tap) {
    Tap(SDLK_RIGHT, SDL_SCANCODE_RIGHT);  // pressed and let go before the frame runs
    Frames(30);
    EXPECT_FLOAT_EQ(CubeX() - start, static_cast<float>(tap)) << "after tap " << tap;
  }
}

TEST_F(WindowPlayTest, TheFirstRunCardTakesTheKeysUntilItIsClosed) {
  OpenGame("100", /*firstRun=*/true);
  const GameObject* card = FirstRunCard();
  ASSERT_TRUE(card->activeInHierarchy()) << "the programme is on in the shipped remote configuration";
  const float start = CubeX();
  Tap(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  Frames(30);
  EXPECT_FLOAT_EQ(CubeX(), start);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), SceneNames::kGame);

  Tap(SDLK_TAB, SDL_SCANCODE_TAB);  // the card's only control: "Got it"
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frames(2);
  EXPECT_FALSE(card->activeInHierarchy());
  Tap(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  Frames(30);
  EXPECT_FLOAT_EQ(CubeX() - start, 1.0f);
}

TEST_F(WindowPlayTest, EscapeGoesBackFromTheGameToTheMenu) {
  OpenGame("100");
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Frames(3);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), SceneNames::kMenu);
}

TEST_F(WindowPlayTest, EscapeClosesAnOpenCardBeforeItGoesBack) {
  OpenGame("100", /*firstRun=*/true);
  const GameObject* card = FirstRunCard();
  ASSERT_TRUE(card->activeInHierarchy());
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Frames(3);
  EXPECT_FALSE(card->activeInHierarchy());
  EXPECT_EQ(SceneManager::GetActiveSceneName(), SceneNames::kGame);
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Frames(3);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), SceneNames::kMenu);
}

}  // namespace
}  // namespace tf
