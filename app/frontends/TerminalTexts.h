#pragma once
#include <cstddef>
#include <vector>

#include "app/frontends/TerminalCanvas.h"
#include "platform/ui/UiDrawList.h"

namespace tf {

// The UI's texts as characters on a terminal of columns × rows cells, a cell one pixel of the
// picture wide and two high, the reference screen fitted onto it as UiViewport fits it:
// - a text keeps to the cells of its own rect (those at least half inside it; a rect lower or
//   narrower than that gets the cell at its middle), wrapped at spaces and shortened with
//   "…" when it still does not fit, aligned in those cells as its anchor says;
// - the upper of two texts wins: a lower one keeps to the cells left free, and none is written
//   where a panel drawn over it hides it; under a veil a text takes the veil's shade;
// - the text of the control whose focus is drawn gets "> " and " <" on its line when they fit
//   in its cells, ">" and "<" when only those do, a highlight when not even they do;
// - a toggle's box says "[x]" or "[ ]"; a field's caret is "_" after its text, or before the
//   placeholder that shows in its place.
class TerminalTexts {
 public:
  struct Line {
    size_t command;  // the draw command it writes: a text, or a toggle's box
    TerminalCanvas::TextRun run;
  };

  // In drawing order, a text's lines top to bottom.
  static std::vector<Line> Lay(const UiDrawList& list, int columns, int rows);
};

}  // namespace tf
