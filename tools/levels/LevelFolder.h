#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace tf::levels {

// The shipped levels' folder and the level files in a folder.
struct LevelFolder {
  // assets/Game/Resources of the repository that holds the executable (the tool is built into
  // the top of a build folder inside it), else assets/Game/Resources under the working
  // directory; nothing when neither exists.
  static std::optional<std::filesystem::path> Default();

  // Every "Level<number>.json" in `folder`, by number (Level2 before Level10).
  static std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& folder);

  // The number of a "Level<number>.json" name, or -1 for any other name.
  static long long NumberOf(const std::filesystem::path& file);
};

}  // namespace tf::levels
