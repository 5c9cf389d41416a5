#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tf {

// A shared link as the share sheet shows it: without its scheme, broken into lines of at most
// `lineLength` characters after a "/", "?" or "&" where it can be (else within a part), and
// at most `lines` lines, the last cut with "…" when more is left. Copying takes the link whole.
struct ShareLink {
  static std::string Shown(std::string_view url, size_t lineLength, size_t lines = 3);
};

}  // namespace tf
