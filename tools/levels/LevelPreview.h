#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tf::levels {

// A level drawn as a phone shows it when the level opens: the real "Game" scene on the shipped
// settings and assets, framed by its own camera, drawn by the game's renderer with its HUD.
struct LevelPreview {
  // Writes a PNG of `width` x `height` of the rows shown as level `number` (its label, its
  // theme, the first level's lesson card). Empty on success, else why not.
  static std::string Write(const std::vector<std::string>& rows, int number, const std::filesystem::path& assets,
                           const std::filesystem::path& png, int width, int height);
};

}  // namespace tf::levels
