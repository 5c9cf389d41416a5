#pragma once
#include <functional>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tf {

class Scrollbar;

// Counts `seconds` of game time down from the moment it is made. `tick` gets the whole seconds
// left whenever that number changes (the first time at once), `bar` fills with the time gone,
// and `done` runs once, in the first Update at or past the end. It goes with its object, so a
// countdown whose overlay was closed never finishes.
class AdCountdown : public Component {
 public:
  struct Options {
    float seconds = 0.0f;
    std::function<void(int secondsLeft)> tick{};
    Scrollbar* bar = nullptr;
    std::function<void()> done{};
  };

  explicit AdCountdown(Options options);

  void Update() override;

 private:
  void Tick(int secondsLeft);

  Options options_;
  Ref<Scrollbar> bar_;
  float startedAt_ = 0.0f;
  int secondsLeft_ = -1;
  bool done_ = false;
};

}  // namespace tf
