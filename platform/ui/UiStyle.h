#pragma once
#include "platform/base/Color.h"

namespace tf {

// The look of everything UiKit builds. The engine knows no game's colours: these defaults are
// plain black, white and grey, and the game hands the kit a style filled from its palette.
// Sizes are in reference pixels; font sizes are em sizes.
struct UiStyle {
  Color text{1.0f, 1.0f, 1.0f, 1.0f};         // labels, which sit on the panels' backdrop
  Color caption{0.0f, 0.0f, 0.0f, 1.0f};      // captions on the faces of buttons and toggles
  Color face{0.85f, 0.85f, 0.85f, 1.0f};      // buttons and toggles
  Color check{0.0f, 0.0f, 0.0f, 1.0f};        // a toggle's mark while on
  Color card{1.0f, 1.0f, 1.0f, 1.0f};         // a card's face
  Color cardTitle{0.0f, 0.0f, 0.0f, 1.0f};
  Color field{1.0f, 1.0f, 1.0f, 1.0f};        // an input field's face
  Color fieldText{0.0f, 0.0f, 0.0f, 1.0f};
  Color placeholder{0.5f, 0.5f, 0.5f, 1.0f};  // an empty field's hint
  Color barTrack{0.0f, 0.0f, 0.0f, 0.35f};
  Color barFill{1.0f, 1.0f, 1.0f, 1.0f};

  float rounding = 0.3f;        // a control's corner radius, as a fraction of its height
  float cardRadius = 48.0f;
  float cardPadding = 50.0f;    // from a card's top and sides to its title
  float cardTitleHeight = 220.0f;
  float fieldPadding = 20.0f;   // from a field's left and right edges to its text
  int labelSize = 52;
  int captionSize = 44;
  bool boldCaptions = true;
  int toggleSize = 46;
  int cardTitleSize = 80;
  int fieldSize = 44;
};

}  // namespace tf
