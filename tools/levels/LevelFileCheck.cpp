/*
 * Turns one level file into either its rows or a short reason it cannot be used: it must open, be
 * valid JSON, hold a level and then pass CheckLevelRows.
 */
#include "tools/levels/LevelFileCheck.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/LevelSolver.h"
#include "core/levelDetails.h"

namespace tf::levels {

LevelFileCheck LevelFileCheck::Read(const std::filesystem::path& file) {
  LevelFileCheck check;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    check.problem = "cannot be read";
    return check;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!nlohmann::json::accept(text)) {
    check.problem = "not valid JSON";
    return check;
  }
  const std::optional<levelDetails> details = levelDetails::FromJson(text);
  if (!details || !details->level) {
    check.problem = "not a level file: expected {\"level\": [\"row\", ...]}";
    return check;
  }
  check.rows = *details->level;
  // The rows are stored before this check, so they stay filled in when it fails; read problem
  // first.
  check.problem = CheckLevelRows(check.rows);
  return check;
}

}  // namespace tf::levels
