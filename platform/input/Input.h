#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/input/InputKind.h"

namespace tf {

// Abstract input as the front-ends and the headless runner feed it: the axes "Horizontal"
// and "Vertical" as raw values (no smoothing, no dead zone), key presses that count for
// exactly one frame, and what kind of controls the player has in hand.
class Input {
 public:
  static float GetAxisRaw(std::string_view axis);
  static bool GetKeyDown(std::string_view key);
  static InputKind Kind();

  // A front-end sets it when it starts, and again when the player picks up other controls.
  void SetKind(InputKind kind) { kind_ = kind; }
  InputKind kind() const { return kind_; }

  void SetAxis(std::string_view axis, float value) { axes_[std::string(axis)] = value; }
  float Axis(std::string_view axis) const {
    auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0f : it->second;
  }
  // The key counts as pressed during the next frame.
  void QueueKey(std::string key) { queued_.insert(std::move(key)); }
  bool KeyDown(std::string_view key) const { return pressed_.find(key) != pressed_.end(); }

  void BeginFrame() {  // step 1
    pressed_.swap(queued_);
    queued_.clear();
  }

 private:
  std::map<std::string, float, std::less<>> axes_;
  std::set<std::string, std::less<>> queued_;
  std::set<std::string, std::less<>> pressed_;
  InputKind kind_ = InputKind::Touch;
};

}  // namespace tf
