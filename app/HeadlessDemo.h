#pragma once
#include <filesystem>
#include <iosfwd>

namespace tf {

// With no display and no terminal: plays the game headless as a player would start it, from
// the splash to the menu and into the first board, and says in plain lines what happened.
int RunHeadlessDemo(const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile,
                    std::ostream& out, std::ostream& err);

}  // namespace tf
