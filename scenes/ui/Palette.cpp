/*
 * Turns the palette's colours, with a fixed set of sizes, into the style record for the UI kit.
 */
#include "scenes/ui/Palette.h"

namespace tf {

UiStyle Palette::Style() {
  // Designated initialisers must follow the order in which UiStyle declares its fields. The
  // placeholder is the ink at half opacity.
  return {.text = kPaper,
          .caption = kInk,
          .face = kQuiet,
          .check = kAccent,
          .card = kPaper,
          .cardTitle = kInk,
          .field = kPaper,
          .fieldText = kInk,
          .placeholder = {kInk.r, kInk.g, kInk.b, 0.5f},
          .barTrack = kShade,
          .barFill = kGold,
          .rounding = 0.3f,
          .cardRadius = 48.0f,
          .cardPadding = 50.0f,
          .cardTitleHeight = 220.0f,
          .fieldPadding = 20.0f,
          .labelSize = 52,
          .captionSize = 44,
          .boldCaptions = true,
          .toggleSize = 46,
          .cardTitleSize = 80,
          .fieldSize = 44};
}

}  // namespace tf
