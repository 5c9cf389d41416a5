/*
 * Lays out text by counting code points: Split cuts it into one view for each, and both Length and
 * the cutting work on that list. Wrap breaks at newlines first, then WrapParagraph fills lines
 * greedily, and only when there are more lines than rows does Continued mark the last one kept.
 * End works apart from these and keeps the tail of a single line.
 */
#include "app/frontends/TerminalLines.h"

#include "platform/base/Utf8.h"

namespace tf {
namespace {

using Points = std::vector<std::string_view>;

// The pieces point into `text`, so its storage must outlive them.
Points Split(std::string_view text) {
  Points points;
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    Utf8::Next(text, at);
    points.push_back(text.substr(start, at - start));
  }
  return points;
}

std::string Join(const Points& points, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < points.size(); ++i) out += points[i];
  return out;
}

// The first `width` - 1 cells of a line and "…", or the line when it has room for the mark.
std::string Shortened(std::string_view line, int width) {
  const Points points = Split(line);
  const auto keep = static_cast<size_t>(width - 1);
  return (points.size() <= keep ? std::string(line) : Join(points, 0, keep)) + std::string(TerminalLines::kEllipsis);
}

// A full line that the text goes on past: "…" after it, or after its last word that leaves
// room for the mark, or cut.
std::string Continued(const std::string& line, int width) {
  if (TerminalLines::Length(line) < width) return line + std::string(TerminalLines::kEllipsis);
  const size_t space = line.rfind(' ');
  // Dropping the space and the last word frees a cell for the mark: at width 6 the full line "ab
  // cde" becomes "ab…".
  if (space != std::string::npos) return line.substr(0, space) + std::string(TerminalLines::kEllipsis);
  return Shortened(line, width);
}

// Words of one paragraph into lines; a word wider than a line is cut.
void WrapParagraph(std::string_view paragraph, int width, std::vector<std::string>& lines) {
  std::string line;
  int length = 0;
  size_t start = 0;
  bool any = false;
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    start = end + 1;
    // Repeated spaces give empty words and collapse; a blank paragraph never sets `any` and so
    // adds no line.
    if (word.empty()) continue;
    any = true;
    std::string piece(word);
    int pieceLength = TerminalLines::Length(word);
    if (pieceLength > width) {
      piece = Shortened(word, width);
      pieceLength = width;
    }
    // The 1 is the joining space: at width 5, "ab" and "cd" fit as 2 + 1 + 2, and "ef" then starts
    // a new line.
    if (length > 0 && length + 1 + pieceLength > width) {
      lines.push_back(std::move(line));
      line.clear();
      length = 0;
    }
    line += (length > 0 ? " " : "") + piece;
    length += (length > 0 ? 1 : 0) + pieceLength;
  }
  if (any) lines.push_back(std::move(line));
}

}  // namespace

int TerminalLines::Length(std::string_view text) { return static_cast<int>(Split(text).size()); }

std::vector<std::string> TerminalLines::Wrap(std::string_view text, int width, int rows) {
  std::vector<std::string> lines;
  if (width <= 0 || rows <= 0) return lines;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    WrapParagraph(text.substr(start, end - start), width, lines);
    start = end + 1;
  }
  if (static_cast<int>(lines.size()) > rows) {
    lines.resize(static_cast<size_t>(rows));
    std::string& last = lines.back();
    // A last line that ends in a cut word has its mark already and must not get a second.
    if (!last.ends_with(kEllipsis)) last = Continued(last, width);
  }
  return lines;
}

std::string TerminalLines::End(std::string_view text, int width) {
  if (width <= 0) return {};
  const Points points = Split(text);
  if (static_cast<int>(points.size()) <= width) return std::string(text);
  // The mark takes one of the cells: "abcdef" at width 4 keeps its last three as "…def".
  return std::string(kEllipsis) + Join(points, points.size() - static_cast<size_t>(width - 1), points.size());
}

}  // namespace tf
