/*
 * Strips a leading http or https scheme from a link and lays the rest out in short lines for
 * display. Characters groups the bytes so that lengths count code points, Shown first plans the
 * cuts as index ranges, and only then joins the lines that fit.
 */
#include "app/frontends/ShareLink.h"

#include <algorithm>
#include <vector>

namespace tf {
namespace {

// The link's characters, each as its UTF-8 bytes, so no line splits one.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    characters.push_back(text.substr(i, end - i));
    i = end;
  }
  return characters;
}

bool BreaksAfter(std::string_view character) { return character == "/" || character == "?" || character == "&"; }

}  // namespace

std::string ShareLink::Shown(std::string_view url, size_t lineLength, size_t lines) {
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (url.substr(0, scheme.size()) == scheme) {
      url.remove_prefix(scheme.size());
      break;
    }
  }
  // A zero lineLength would keep `end` at `begin` and loop forever below, and would wrap
  // `lineLength - 1`.
  if (lineLength == 0 || lines == 0) return {};
  const std::vector<std::string_view> characters = Characters(url);
  std::vector<std::pair<size_t, size_t>> cut;  // [begin, end) of each line, in characters
  for (size_t begin = 0; begin < characters.size();) {
    size_t end = std::min(characters.size(), begin + lineLength);
    if (end < characters.size()) {
      // Searches back from the full line for the latest break: at length 8, "a.io/b/cdef" becomes
      // "a.io/b/" and "cdef". With none found the line stays full.
      for (size_t at = end; at > begin + 1; --at) {
        if (BreaksAfter(characters[at - 1])) {
          end = at;
          break;
        }
      }
    }
    cut.emplace_back(begin, end);
    begin = end;
  }
  std::string shown;
  for (size_t line = 0; line < cut.size() && line < lines; ++line) {
    if (line > 0) shown += '\n';
    auto [begin, end] = cut[line];
    const bool last = line + 1 == lines && cut.size() > lines;
    // Makes room for the ellipsis; a line already shorter than lineLength loses nothing.
    if (last) end = std::min(end, begin + lineLength - 1);
    for (size_t i = begin; i < end; ++i) shown += characters[i];
    if (last) shown += "…";
  }
  return shown;
}

}  // namespace tf
