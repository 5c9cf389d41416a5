#pragma once
#include <string>

#include "platform/ui/UiKit.h"

namespace tf {

class GameObject;

// A card that asks for an answer before play goes on: the object named `name` is a veil that
// dims the whole screen and takes every press (Modal), and the card sits on it. Show or hide
// `sheet`; build the contents on `card`.
struct ModalCard {
  GameObject& sheet;
  GameObject& card;

  static ModalCard Make(const UiKit& kit, GameObject& parent, std::string name, const UiKit::CardOptions& options);
};

}  // namespace tf
