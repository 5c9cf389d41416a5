#pragma once
// The real "Game" scene on real services, with the level under test put in place of the
// packaged "Level<n>" file, driven frame by frame on the fixed 1/60 s clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PlayerMover.h"
#include "navigation/SceneNames.h"
#include "platform/data/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "rewards/PlayerManager.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestGame.h"

namespace tf::testing {

class GameSceneTest : public ::testing::Test {
 protected:
  // With `shippedConfig` the scenes get what the shipped settings give them (promo table,
  // form addresses, themes ...); without, the empty values of a scene an editor left blank.
  explicit GameSceneTest(bool shippedConfig = false) {
    RegisterGameScenes(game.engine.scenes(), shippedConfig ? GameConfig::FromSettings(*game.engine.services().settings) : GameConfig{});
    game.engine.services().events.SetRecording(true);
  }

  // Opens "Game" on these rows as the level of the stored index (0 unless the store says else).
  void OpenLevel(const std::vector<std::string>& rows, int storedLevel = 0) {
    game.store().SetInt("Level", storedLevel);
    game.resources().Override("Level" + std::to_string(storedLevel + 1), nlohmann::json{{"level", rows}}.dump());
    game.engine.scenes().RequestLoad(SceneNames::kGame);
    game.engine.RunFrame();
  }

  GameObject& Player() { return *GameObject::Find("Player"); }
  PlayerMover& Mover() { return *Player().GetComponent<PlayerMover>(); }
  PlayerManager& Controller() { return *Player().GetComponent<PlayerManager>(); }
  GameManager& Manager() { return *GameManager::_gameManager; }
  Vector3 Position() { return Player().transform().position(); }

  void Axes(float horizontal, float vertical) {
    game.engine.input().SetAxis("Horizontal", horizontal);
    game.engine.input().SetAxis("Vertical", vertical);
  }
  void Frames(int n) { game.RunFrames(n); }
  // Pushes the stick one frame, lets go, and waits for the cube to settle.
  void Step(float horizontal, float vertical) {
    Axes(horizontal, vertical);
    Frames(1);
    Axes(0.0f, 0.0f);
    for (int i = 0; i < 120 && GameObject::Find("Player") && Mover().isMoving; ++i) Frames(1);
  }
  void Seconds(double seconds) {
    const double end = game.engine.clock().time() + seconds - 1e-9;
    while (game.engine.clock().time() < end) game.engine.RunFrame();
  }
  std::vector<std::string> EventNames(const std::string& kind) {
    std::vector<std::string> names;
    for (const auto& event : game.engine.services().events.TakeAll())
      if (event["kind"] == kind) names.push_back(event.contains("name") ? event["name"].get<std::string>() : event.dump());
    return names;
  }

  TempFolder folder;
  TestGame game{folder.path};
};

}  // namespace tf::testing
