#pragma once
// The coin programme's panels on the real "Game" scene with the shipped settings (promo table,
// form addresses), its controls pressed and its fields typed into as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/KeyValueStore.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/services/stand-ins/ScriptedConfigSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "tests/support/GameSceneFixture.h"

namespace tf::testing {

class ProgrammeTest : public GameSceneTest {
 protected:
  ProgrammeTest() : GameSceneTest(/*shippedConfig=*/true) {}

  // A game start with the programme switched on in the store, as a fetch left it.
  void OpenWithProgrammeOn() {
    for (const char* key : {"Moo1", "Moo2", "Moo3"}) store().SetInt(key, 1);
    Open();
  }
  void Open() { OpenLevel({"10", "00"}); }
  KeyValueStore& store() { return game.store(); }
  PlayerManager& Programme() { return Controller(); }
  void Answer(bool success, const nlohmann::json& values) { game.engine.services().remoteScript->Answer(success, values); }

  static bool Shown(const char* name) {
    const GameObject* object = GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
  }
  // Clicks the control as a press would: only while it is usable.
  static bool Click(const char* name) {
    GameObject* object = GameObject::Find(name);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button != nullptr && button->Click();
  }
  static void Type(const char* field, const std::string& text) { GameObject::Find(field)->GetComponent<InputField>()->SetText(text); }

  // The events of one kind since the last call, whole.
  std::vector<nlohmann::ordered_json> Events(const std::string& kind) {
    std::vector<nlohmann::ordered_json> kept;
    for (auto& event : game.engine.services().events.TakeAll())
      if (event["kind"] == kind) kept.push_back(std::move(event));
    return kept;
  }
};

}  // namespace tf::testing
