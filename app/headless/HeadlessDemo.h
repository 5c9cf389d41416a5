#pragma once
#include <filesystem>
#include <iosfwd>

namespace tf {

// Plays the game headless as a player would start it: the splash, the menu, Play, and then
// `levels` levels played by the solver through the input axes (Autoplay). With `narrate` it
// first says in plain lines what each screen showed.
int RunHeadlessDemo(const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile, int levels,
                    bool narrate, std::ostream& out, std::ostream& err);

}  // namespace tf
