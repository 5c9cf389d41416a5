#pragma once
#include "platform/base/Color.h"
#include "platform/ui/UiStyle.h"

namespace tf {

// The game's colours: the splash, the menu, the in-game screen and the share sheet take every
// colour from here, so they agree. Style() is the UI kit's look in them.
struct Palette {
  static constexpr Color kInk{0.12f, 0.13f, 0.2f, 1.0f};      // text and marks on light faces
  static constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};      // text on the dark; cards
  static constexpr Color kAccent{0.98f, 0.62f, 0.18f, 1.0f};  // the one main action of a panel
  static constexpr Color kGold{1.0f, 0.78f, 0.2f, 1.0f};      // coins and gems
  static constexpr Color kQuiet{0.9f, 0.92f, 0.97f, 1.0f};    // every other control; quiet text on the dark
  static constexpr Color kNight{0.08f, 0.1f, 0.2f, 1.0f};     // behind the splash
  static constexpr Color kVeil{0.08f, 0.1f, 0.2f, 0.82f};     // the night over what lies behind a panel
  static constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.35f};     // under a HUD text or bar over the 3D view
  static constexpr Color kDim{0.08f, 0.1f, 0.2f, 0.6f};       // the screen behind a card that waits for an answer
  // The splash's and the menu's 3D backdrop, from the top of the screen to the bottom, and
  // the pieces of the title drawn over it.
  static constexpr Color kBackdropTop{0.05f, 0.06f, 0.15f, 1.0f};
  static constexpr Color kBackdropBottom{0.17f, 0.2f, 0.43f, 1.0f};
  static constexpr Color kCube{1.0f, 0.42f, 0.3f, 1.0f};       // the cube of the title, as a level's before its theme
  static constexpr Color kGem{0.3f, 0.86f, 0.98f, 1.0f};       // the title's gem: bright on the night

  static UiStyle Style();
};

}  // namespace tf
