// tilefall-levels: checks, solves and makes level files without starting the game.
//   validate [FILES or FOLDERS...]   every level parses, has one start and can be won
//   solve FILE                       the moves that take every gem
//   generate --width W --height H --count N --seed S [--tiles T]   new levels, one JSON per line
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/LevelSolver.h"
#include "tools/levels/LevelFileCheck.h"
#include "tools/levels/LevelFolder.h"
#include "tools/levels/LevelGenerator.h"

namespace fs = std::filesystem;

namespace tf::levels {
namespace {

// Why a level file fails, or empty when it can be played and won.
std::string ProblemOf(const fs::path& file) {
  const LevelFileCheck check = LevelFileCheck::Read(file);
  if (!check.problem.empty()) return check.problem;
  if (!SolveLevel(check.rows)) return "no way to take every gem";
  return {};
}

// The files to check: named files as they are, folders by their Level*.json. A folder whose
// numbers skip one is reported, since the game walks the levels one number at a time.
struct Targets {
  std::vector<fs::path> files;
  std::vector<std::string> gaps;
};

Targets Collect(const std::vector<std::string>& arguments) {
  Targets targets;
  for (const std::string& argument : arguments) {
    if (!fs::is_directory(argument)) {
      targets.files.push_back(argument);
      continue;
    }
    const std::vector<fs::path> files = LevelFolder::LevelFiles(argument);
    long long expected = 1;
    for (const fs::path& file : files) {
      for (; expected < LevelFolder::NumberOf(file); ++expected) {
        targets.gaps.push_back("Level" + std::to_string(expected) + ".json: missing; the game would stop before the later levels");
      }
      expected = LevelFolder::NumberOf(file) + 1;
    }
    targets.files.insert(targets.files.end(), files.begin(), files.end());
  }
  return targets;
}

int Validate(std::vector<std::string> arguments) {
  if (arguments.empty()) {
    const std::optional<fs::path> folder = LevelFolder::Default();
    if (!folder) {
      std::cout << "no level folder: run from the repository or name the files\n";
      return 1;
    }
    arguments.push_back(folder->string());
  }
  const Targets targets = Collect(arguments);
  if (targets.files.empty()) {
    std::cout << "no Level*.json to check\n";
    return 1;
  }
  int failed = 0;
  for (const std::string& gap : targets.gaps) {
    std::cout << gap << "\n";
    ++failed;
  }
  for (const fs::path& file : targets.files) {
    const std::string problem = ProblemOf(file);
    if (problem.empty()) continue;
    std::cout << file.filename().string() << ": " << problem << "\n";
    ++failed;
  }
  if (failed > 0) return 1;
  std::cout << targets.files.size() << " levels valid: each has one start and a way to take every gem\n";
  return 0;
}

int Solve(const fs::path& file) {
  const LevelFileCheck check = LevelFileCheck::Read(file);
  std::optional<std::vector<Move>> moves;
  if (check.problem.empty()) moves = SolveLevel(check.rows);
  if (!moves) {
    std::cout << file.filename().string() << ": " << (check.problem.empty() ? "no way to take every gem" : check.problem) << "\n";
    return 1;
  }
  std::string line;
  for (Move move : *moves) line += (line.empty() ? "" : " ") + std::string(MoveName(move));
  std::cout << line << "\n";
  return 0;
}

// The same layout as the hand-written level files: {"level": ["...", "..."]}.
std::string LevelJson(const std::vector<std::string>& rows) {
  std::string text = "{\"level\": [";
  for (size_t i = 0; i < rows.size(); ++i) text += (i == 0 ? "" : ", ") + nlohmann::json(rows[i]).dump();
  return text + "]}";
}

int Generate(const GeneratorOptions& options, int count) {
  LevelGenerator generator(options);
  if (const std::string problem = generator.Problem(); !problem.empty()) {
    std::cerr << "generate: " << problem << "\n";
    return 2;
  }
  const std::vector<std::vector<std::string>> levels = generator.Generate(count);
  for (const std::vector<std::string>& rows : levels) {
    // Solvable by construction; checked all the same, so a generator fault never ships.
    if (!CheckLevelRows(rows).empty() || !SolveLevel(rows)) {
      std::cerr << "generate: made an unsolvable level, please report the options and seed\n";
      return 3;
    }
    std::cout << LevelJson(rows) << "\n";
  }
  if (static_cast<int>(levels.size()) < count) {
    std::cerr << "generate: made " << levels.size() << " of " << count << " levels; try more tiles\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace tf::levels

int main(int argc, char** argv) {
  CLI::App app{"Checks, solves and makes Tilefall level files."};
  app.require_subcommand(1);

  std::vector<std::string> files;
  CLI::App* validate = app.add_subcommand("validate",
                                          "Check level files: each parses, has exactly one start and can be won. "
                                          "Folders stand for their Level*.json; with nothing named, the repository's "
                                          "assets/Game/Resources (found from the executable, else the working directory).");
  validate->add_option("files", files, "level files or folders");

  std::string solveFile;
  CLI::App* solve = app.add_subcommand("solve", "Print the moves that take every gem of one level, or say there are none.");
  solve->add_option("file", solveFile, "level file")->required();

  tf::levels::GeneratorOptions options;
  int count = 1;
  CLI::App* generate = app.add_subcommand("generate", "Print new solvable levels, one JSON object per line, easiest first.");
  generate->add_option("--width", options.width, "cells across a row (1 to 8)")->required();
  generate->add_option("--height", options.height, "rows (1 to 8)")->required();
  generate->add_option("--count", count, "number of levels")->required()->check(CLI::PositiveNumber);
  generate->add_option("--seed", options.seed, "random seed; the same seed gives the same levels")->required();
  generate->add_option("--tiles", options.tiles, "tiles per level, start included (default: four fifths of the box)");
  generate->add_option("--tries", options.tries, "candidates per level; the least forgiving is kept")->capture_default_str();

  CLI11_PARSE(app, argc, argv);
  if (validate->parsed()) return tf::levels::Validate(files);
  if (solve->parsed()) return tf::levels::Solve(solveFile);
  if (generate->parsed()) return tf::levels::Generate(options, count);
  return 2;
}
