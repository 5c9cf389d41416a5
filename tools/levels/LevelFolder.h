#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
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

  // The text of a level file as the game reads it: {"level": ["...", "..."]} and a line end.
  static std::string Json(const std::vector<std::string>& rows);

  // Which family made each level, by number: the generator's "families.tsv" beside the levels,
  // a line "Level<number>\t<family>" each, which the game never reads (and, not being JSON,
  // no reader of the level files meets). Empty when there is none.
  static constexpr const char* kFamiliesFile = "families.tsv";
  static std::map<long long, std::string> Families(const std::filesystem::path& folder);
};

}  // namespace tf::levels
