/*
 * Finds level files on disk and translates between file names, level numbers and file text.
 * NumberOf is the one judge of names: LevelFiles filters and sorts with it, and Families runs its
 * first column through it, so both agree on what a level is. Missing folders and files come back
 * as empty results.
 */
#include "tools/levels/LevelFolder.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

namespace tf::levels {

namespace fs = std::filesystem;

namespace {
const fs::path kResources = fs::path("assets") / "Game" / "Resources";
}

std::optional<fs::path> LevelFolder::Default() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    // The first parent is the build folder, the second the repository: /repo/build/tool leads to
    // /repo/assets/Game/Resources.
    const fs::path beside = executable.parent_path().parent_path() / kResources;
    if (fs::is_directory(beside, error)) return beside;
  }
  const fs::path here = fs::current_path(error) / kResources;
  if (!error && fs::is_directory(here, error)) return here;
  return std::nullopt;
}

long long LevelFolder::NumberOf(const fs::path& file) {
  const std::string name = file.filename().string();
  const std::string prefix = "Level";
  const std::string suffix = ".json";
  // The `<=` demands at least one character between prefix and suffix, which digits.front() below
  // relies on.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) return -1;
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Twelve digits at most keeps stoll in range. Refusing a leading zero gives each number a single
  // spelling, so Level7 and Level07 cannot both be level 7, and Level0 is no level.
  if (digits.size() > 12 || digits.front() == '0' || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return -1;
  }
  return std::stoll(digits);
}

std::vector<fs::path> LevelFolder::LevelFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // When the folder cannot be opened, the error code overload yields the end iterator, and the
  // list stays empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (NumberOf(entry.path()) > 0) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return NumberOf(a) < NumberOf(b); });
  return files;
}

std::string LevelFolder::Json(const std::vector<std::string>& rows) {
  std::string text = "{\"level\": [";
  for (size_t i = 0; i < rows.size(); ++i) text += (i == 0 ? "" : ", ") + nlohmann::json(rows[i]).dump();
  return text + "]}\n";
}

std::map<long long, std::string> LevelFolder::Families(const fs::path& folder) {
  std::map<long long, std::string> families;
  std::ifstream in(folder / kFamiliesFile);
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    // The column has no extension, so one is added for NumberOf: "Level12\tbays" files "bays"
    // under 12. Header lines and other names give -1 and are dropped; a repeated number keeps its
    // last line.
    const long long number = NumberOf(line.substr(0, tab) + ".json");
    if (number > 0) families[number] = line.substr(tab + 1);
  }
  return families;
}

}  // namespace tf::levels
