#include "app/frontends/TerminalTexts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/frontends/TerminalLayers.h"
#include "app/frontends/TerminalLines.h"
#include "platform/ui/UiViewport.h"

namespace tf {
namespace {

// A box partly taken keeps a text only when this many cells of a row are left side by side.
constexpr int kShortestSpan = 3;

// Cells from `column0`..`column1` and `row0`..`row1`, both ends included.
struct Box {
  int column0 = 0, column1 = -1, row0 = 0, row1 = -1;
  bool empty() const { return column1 < column0 || row1 < row0; }
  int width() const { return column1 - column0 + 1; }
};

// The cells at least half inside `r`, their middle in it or on its edge (picture pixels: a
// cell is x..x+1, 2 * row..2 * row + 2); with `atLeastOne`, a rect lower or narrower than
// that gets the cell at its middle.
Box CellsOf(const UiRect& r, int columns, int rows, bool atLeastOne) {
  Box box{static_cast<int>(std::ceil(r.x - 0.5f)), static_cast<int>(std::floor(r.right() - 0.5f)),
          static_cast<int>(std::ceil((r.y - 1.0f) * 0.5f)), static_cast<int>(std::floor((r.bottom() - 1.0f) * 0.5f))};
  if (atLeastOne && box.column1 < box.column0) box.column0 = box.column1 = static_cast<int>(std::floor(r.x + r.width * 0.5f));
  if (atLeastOne && box.row1 < box.row0) box.row0 = box.row1 = static_cast<int>(std::floor((r.y + r.height * 0.5f) * 0.5f));
  box.column0 = std::max(box.column0, 0);
  box.row0 = std::max(box.row0, 0);
  box.column1 = std::min(box.column1, columns - 1);
  box.row1 = std::min(box.row1, rows - 1);
  return box;
}

using Halves = TerminalLayers::Halves;

// The halves of a cell on `row` that lie in a text's rect (picture pixels); both when the rect
// is too low to hold the middle of either.
Halves OwnHalves(const UiRect& rect, int row) {
  auto inside = [&rect](float y) { return y >= rect.y && y <= rect.bottom(); };
  const Halves own{inside(static_cast<float>(row) * 2.0f + 0.5f), inside(static_cast<float>(row) * 2.0f + 1.5f)};
  return own.any() ? own : Halves{};
}

// A row of a text's box and its widest run of cells where the text still shows.
struct Span {
  int row = 0;
  int column = 0;
  int width = 0;
};

// The rows a text may use: those with the widest run of free cells its box has, so a row that
// another text takes part of is left to it.
std::vector<Span> FreeSpans(const TerminalLayers& layers, const Box& box, const UiRect& rect) {
  std::vector<Span> spans;
  int widest = 0;
  for (int row = box.row0; row <= box.row1; ++row) {
    const Halves own = OwnHalves(rect, row);
    Span best{row, 0, 0};
    for (int column = box.column0, run = 0; column <= box.column1; ++column) {
      run = layers.Showing(column, row, own).any() ? run + 1 : 0;
      if (run > best.width) best = {row, column - run + 1, run};
    }
    widest = std::max(widest, best.width);
    spans.push_back(best);
  }
  std::erase_if(spans, [widest](const Span& span) { return span.width < widest; });
  if (widest < std::min(box.width(), kShortestSpan)) spans.clear();
  return spans;
}

// The half a line stands on: the one its own in every cell, or either when both are.
TerminalCanvas::TextRun::Half HalfOf(const TerminalLayers& layers, const UiRect& rect, int row, int column, int length) {
  Halves all;
  for (int c = column; c < column + length; ++c) {
    const Halves shows = layers.Showing(c, row, OwnHalves(rect, row));
    all = {all.upper && shows.upper, all.lower && shows.lower};
  }
  using Half = TerminalCanvas::TextRun::Half;
  return all.upper == all.lower ? Half::Either : all.upper ? Half::Upper : Half::Lower;
}

struct Fitted {
  std::vector<std::string> lines;
  bool highlight = false;
};

// The text in lines of `width` cells, at most `rows` of them, with the focus marks when it has them.
Fitted Fit(const std::string& text, const UiDrawCommand& command, int width, int rows) {
  Fitted fitted{command.singleLine ? std::vector<std::string>{TerminalLines::End(text, width)}
                                   : TerminalLines::Wrap(text, width, rows)};
  if (!command.focused) return fitted;
  const bool whole = fitted.lines.size() == 1 && fitted.lines[0] == text;
  const int length = TerminalLines::Length(text);
  if (whole && length + 4 <= width) {
    fitted.lines[0] = "> " + text + " <";
  } else if (whole && length + 2 <= width) {
    fitted.lines[0] = ">" + text + "<";
  } else {
    fitted.highlight = true;
  }
  return fitted;
}

// Where a line of `length` cells starts in its span; a centred one as near the middle of its
// rect (`middle`, in cells) as the span allows.
int AlignedColumn(const Span& span, int length, TextAnchor anchor, float middle) {
  const int last = span.column + span.width - length;
  switch (static_cast<int>(anchor) % 3) {
    case 0: return span.column;
    case 2: return last;
    default: return std::clamp(static_cast<int>(std::floor(middle - static_cast<float>(length) * 0.5f + 0.5f)), span.column, last);
  }
}

// The first of the spans that `count` lines take: the top ones, the bottom ones, or those whose
// middle is nearest the rect's (`middle`, in rows).
size_t FirstSpan(const std::vector<Span>& spans, size_t count, TextAnchor anchor, float middle) {
  const size_t free = spans.size() - count;
  const int vertical = static_cast<int>(anchor) / 3;
  if (vertical == 0 || count == 0) return 0;
  if (vertical == 2) return free;
  size_t best = 0;
  float nearest = 1e9f;
  for (size_t first = 0; first <= free; ++first) {
    const float centre = static_cast<float>(spans[first].row + spans[first + count - 1].row) * 0.5f + 0.5f;
    if (std::abs(centre - middle) < nearest - 1e-4f) {
      nearest = std::abs(centre - middle);
      best = first;
    }
  }
  return best;
}

class Layout {
 public:
  Layout(const UiDrawList& list, int columns, int rows)
      : commands_(list.commands),
        viewport_(UiViewport::Fit(static_cast<float>(columns), static_cast<float>(rows * 2))),
        columns_(columns),
        rows_(rows),
        layers_(columns, rows) {}

  std::vector<TerminalTexts::Line> Run() {
    if (columns_ <= 0 || rows_ <= 0) return {};
    const std::vector<bool> inBox = PartsOfBoxes();
    const std::vector<bool> caretAhead = CaretsAhead();
    for (size_t i = commands_.size(); i-- > 0;) {
      const UiDrawCommand& command = commands_[i];
      const UiRect rect = viewport_.ToScreen(command.rect);
      if (command.kind == UiDrawCommand::Kind::Text) {
        if (caretAhead[i]) continue;  // written in front of the placeholder that follows it
        const std::string caret = command.caret ? "_" : "";
        const std::string text = i > 0 && caretAhead[i - 1] ? "_" + command.text : command.text + caret;
        if (!text.empty()) LayText(i, rect, text);
        continue;
      }
      if (command.check != UiDrawCommand::Check::None) LayCheck(i, rect);
      if (!inBox[i]) layers_.Cover(rect, command.color);
    }
    std::stable_sort(lines_.begin(), lines_.end(), [](const auto& a, const auto& b) { return a.command < b.command; });
    return std::move(lines_);
  }

 private:
  // The box's inside and check lie in the box, where its mark is written.
  std::vector<bool> PartsOfBoxes() const {
    std::vector<bool> parts(commands_.size(), false);
    for (size_t i = 0; i < commands_.size(); ++i) {
      if (commands_[i].check == UiDrawCommand::Check::None) continue;
      const UiRect& box = commands_[i].rect;
      for (size_t j = i + 1; j < commands_.size() && commands_[j].kind == UiDrawCommand::Kind::Rect; ++j) {
        const UiRect& r = commands_[j].rect;
        if (r.x < box.x || r.y < box.y || r.right() > box.right() || r.bottom() > box.bottom()) break;
        parts[j] = true;
      }
    }
    return parts;
  }

  // An empty field's caret, when the field's placeholder comes next in the same rect.
  std::vector<bool> CaretsAhead() const {
    std::vector<bool> ahead(commands_.size(), false);
    for (size_t i = 0; i + 1 < commands_.size(); ++i) {
      const UiDrawCommand& c = commands_[i];
      const UiDrawCommand& next = commands_[i + 1];
      ahead[i] = c.kind == UiDrawCommand::Kind::Text && c.caret && c.text.empty() &&
                 next.kind == UiDrawCommand::Kind::Text && next.rect == c.rect;
    }
    return ahead;
  }

  void LayText(size_t index, const UiRect& rect, const std::string& text) {
    const UiDrawCommand& command = commands_[index];
    const Box box = CellsOf(rect, columns_, rows_, true);
    if (box.empty() || rect.width <= 0.0f || rect.height <= 0.0f) return;
    const std::vector<Span> spans = FreeSpans(layers_, box, rect);
    if (spans.empty()) return;
    const int width = spans.front().width;
    const Fitted fitted = Fit(text, command, width, static_cast<int>(spans.size()));
    const size_t first = FirstSpan(spans, fitted.lines.size(), command.alignment, (rect.y + rect.height * 0.5f) * 0.5f);
    for (size_t k = 0; k < fitted.lines.size(); ++k) {
      const Span& span = spans[first + k];
      const std::string& line = fitted.lines[k];
      const int length = TerminalLines::Length(line);
      const int column = AlignedColumn(span, length, command.alignment, rect.x + rect.width * 0.5f);
      TerminalCanvas::TextRun run{column, span.row, line, {}, command.color.a, HalfOf(layers_, rect, span.row, column, length)};
      const bool upper = run.half != TerminalCanvas::TextRun::Half::Lower;
      run.color = layers_.Shade(command.color, column + length / 2, span.row, upper);
      run.highlight = fitted.highlight;
      Write(index, std::move(run), length);
    }
  }

  // "[x]" or "[ ]" across the box's middle, when those cells are free.
  void LayCheck(size_t index, const UiRect& rect) {
    const UiDrawCommand& command = commands_[index];
    const Box box = CellsOf(rect, columns_, rows_, true);
    if (box.empty()) return;
    const int row = (box.row0 + box.row1) / 2;
    const int column = static_cast<int>(std::floor(rect.x + rect.width * 0.5f)) - 1;
    if (column < 0 || column + 2 >= columns_) return;
    for (int c = column; c <= column + 2; ++c)
      if (!layers_.Showing(c, row, {}).any()) return;
    const char* mark = command.check == UiDrawCommand::Check::On ? "[x]" : "[ ]";
    Write(index, {column, row, mark, layers_.Shade(command.color, column + 1, row, true), command.color.a}, 3);
  }

  void Write(size_t index, TerminalCanvas::TextRun run, int length) {
    for (int c = std::max(run.column, 0); c < std::min(run.column + length, columns_); ++c) layers_.Take(c, run.row);
    lines_.push_back({index, std::move(run)});
  }

  const std::vector<UiDrawCommand>& commands_;
  UiViewport viewport_;
  int columns_;
  int rows_;
  TerminalLayers layers_;
  std::vector<TerminalTexts::Line> lines_;
};

}  // namespace

std::vector<TerminalTexts::Line> TerminalTexts::Lay(const UiDrawList& list, int columns, int rows) {
  return Layout(list, columns, rows).Run();
}

}  // namespace tf
