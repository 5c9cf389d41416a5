#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace tf {

// A passing notice: its object hides itself `seconds` after each time it is shown.
class AutoHide : public Component {
 public:
  float seconds = 2.5f;

  void OnEnable() override { shownFor_ = 0.0f; }
  void Update() override {
    shownFor_ += Time::deltaTime();
    if (shownFor_ >= seconds) gameObject().SetActive(false);
  }

 private:
  float shownFor_ = 0.0f;
};

}  // namespace tf
