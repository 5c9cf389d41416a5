// tilefall-levels: checks, solves, makes, scores and draws level files without starting the game.
//   validate [FILES or FOLDERS...]   every level parses, has one start and can be won
//   solve FILE                       the moves that take every gem
//   generate --seed S --count N --out DIR [--family F] [--size WxH]   new levels into a folder
//   stats DIR                        each level's tiles, family and difficulty, and the curve
//   preview FILE --out PNG [--size WxH]   the level as the game shows it
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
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
#include "tools/levels/LevelPreview.h"
#include "tools/levels/LevelStats.h"

namespace fs = std::filesystem;

namespace tf::levels {
namespace {

// Why a level file fails, or empty when it can be played and won.
std::string ProblemOf(const fs::path& file) {
  const LevelFileCheck check = LevelFileCheck::Read(file);
  // A file that fails its own check returns here, so the solver only gets rows that passed.
  if (!check.problem.empty()) return check.problem;
  if (!SolveLevel(check.rows)) return "no way to take every gem";
  return {};
}

// The files to check: named files as they are, folders by their Level*.json. A folder whose
// numbers skip one is reported, since the game walks the levels one number at a time.
struct Targets {
  // In the order of the arguments; a file named twice is checked and counted twice.
  std::vector<fs::path> files;
  std::vector<std::string> gaps;
};

// Only a directory is expanded. Any other argument, even a path that does not exist, is passed on
// as a file and left to LevelFileCheck::Read to judge.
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
      // Counts up from 1 and relies on the files coming in rising order of number. With Level1,
      // Level2 and Level5, expected is 3 when Level5 comes up, so 3 and 4 are reported and
      // expected moves on to 6. A folder that starts at Level3 reports 1 and 2.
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
  // The default folder is added as if it had been named, so it goes through the same search for
  // gaps.
  if (arguments.empty()) {
    const std::optional<fs::path> folder = LevelFolder::Default();
    if (!folder) {
      std::cout << "no level folder: run from the repository or name the files\n";
      return 1;
    }
    arguments.push_back(folder->string());
  }
  const Targets targets = Collect(arguments);
  // Having nothing to check is a failure, so a wrong folder cannot pass as valid. Gaps come only
  // from files that were found, so none go unreported here.
  if (targets.files.empty()) {
    std::cout << "no Level*.json to check\n";
    return 1;
  }
  // Gaps and bad files share this count, and neither loop stops at a failure: one run lists them
  // all, then exits with 1.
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
  // Stays empty both when the file fails its check and when the solver finds no way; check.problem
  // tells the two apart in the message.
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

// "8x6" as a box of 8 columns and 6 rows.
bool ReadSize(const std::string& text, GeneratorOptions& options) {
  int width = 0, height = 0;
  char x = 0, rest = 0;
  // The fourth conversion is there to catch trailing text: "8x6" fills three values and passes,
  // "8x6y" fills four and "8x" only one or two, so both fail. Zero and negative numbers get
  // through, so a caller that needs a range must test it, as Preview does.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  // Written only once the whole text has passed, so a refused size leaves the options as they
  // were.
  options.width = width;
  options.height = height;
  return true;
}

// Exits with 2 when the options are refused, 1 when generating or writing fails, and 3 when a made
// board does not pass the check.
int Generate(const GeneratorOptions& options, int count, const fs::path& out) {
  LevelGenerator generator(options);
  if (const std::string problem = generator.Problem(); !problem.empty()) {
    std::cerr << "generate: " << problem << "\n";
    return 2;
  }
  std::vector<GeneratedLevel> levels;
  try {
    // The whole run is made before the folder is touched, so a throw here leaves the disk as it
    // was.
    levels = generator.Generate(count);
  } catch (const std::runtime_error& error) {
    std::cerr << "generate: " << error.what() << "\n";
    return 1;
  }
  std::error_code error;
  // The error code keeps this from throwing; a folder that could not be made shows up below, when
  // the first level fails to write.
  fs::create_directories(out, error);
  std::string families;
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::vector<std::string>& rows = levels[i].rows;
    // Proved by construction; checked all the same, so a generator fault never ships.
    if (!CheckLevelRows(rows).empty() || !SolveLevel(rows)) {
      std::cerr << "generate: made an unsolvable level " << i + 1 << ", please report the options and seed\n";
      return 3;
    }
    const std::string name = "Level" + std::to_string(i + 1);
    // Binary mode keeps line ends from being translated, so a seed gives the same bytes on every
    // platform.
    std::ofstream file(out / (name + ".json"), std::ios::binary | std::ios::trunc);
    file << LevelFolder::Json(rows);
    // Flushed before the test because a buffered write may fail only when it reaches the disk; a
    // file that did not open fails here too.
    if (!file.flush()) {
      std::cerr << "generate: cannot write " << (out / (name + ".json")).string() << "\n";
      return 1;
    }
    families += name + "\t" + std::string(levels[i].family) + "\n";
  }
  // Written after the last level, so an early return above leaves any earlier families file in
  // place.
  std::ofstream(out / LevelFolder::kFamiliesFile, std::ios::binary | std::ios::trunc) << families;
  long long stale = 0;
  // Levels numbered above count survive from an earlier run: writing 10 over a folder of 12 leaves
  // Level11 and Level12, so stale is 2.
  for (const fs::path& file : LevelFolder::LevelFiles(out)) stale += LevelFolder::NumberOf(file) > count ? 1 : 0;
  std::cout << "wrote Level1 to Level" << count << " in " << out.string() << " (seed " << options.seed << ")";
  if (stale > 0) std::cout << "; " << stale << " later level files there were left as they were";
  std::cout << "\n";
  return 0;
}

int Stats(const fs::path& folder) {
  const std::vector<LevelStats::Row> rows = LevelStats::Of(folder);
  if (rows.empty()) {
    std::cout << "no Level*.json in " << folder.string() << "\n";
    return 1;
  }
  return LevelStats::Print(rows, std::cout) ? 0 : 1;
}

int Preview(const fs::path& file, const fs::path& png, const std::string& size) {
  const LevelFileCheck check = LevelFileCheck::Read(file);
  if (!check.problem.empty()) {
    std::cout << file.filename().string() << ": " << check.problem << "\n";
    return 1;
  }
  GeneratorOptions box;
  // ReadSize has to come first, since it fills the box that the other tests look at. The sides
  // here are pixels, not cells.
  if (!ReadSize(size, box) || box.width < 1 || box.height < 1 || box.width > 4096 || box.height > 4096) {
    std::cerr << "preview: --size wants WIDTHxHEIGHT in pixels, up to 4096 a side\n";
    return 2;
  }
  const std::optional<fs::path> levels = LevelFolder::Default();
  if (!levels) {
    std::cerr << "preview: no assets folder: run from the repository\n";
    return 1;
  }
  // Shown as the level its name gives, else as the first.
  const long long number = LevelFolder::NumberOf(file);
  // The range is tested before the cast, so a long number in a file name cannot be cut down to a
  // wrong int.
  const int shownAs = number > 0 && number <= 1000000 ? static_cast<int>(number) : 1;
  // Going up twice from assets/Game/Resources gives the assets folder.
  const std::string problem = LevelPreview::Write(check.rows, shownAs, levels->parent_path().parent_path(), png, box.width, box.height);
  if (!problem.empty()) {
    std::cerr << "preview: " << problem << "\n";
    return 1;
  }
  std::cout << "drew " << file.filename().string() << " into " << png.string() << "\n";
  return 0;
}

}  // namespace
}  // namespace tf::levels

// The options are bound to the local variables below, which the parse fills in, so they must live
// until the chosen command has run.
int main(int argc, char** argv) {
  CLI::App app{"Checks, solves, makes, scores and draws Tilefall level files."};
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
  // Left empty when --size is not given, so the generator's own default box stands.
  std::string box;
  std::string out;
  CLI::App* generate = app.add_subcommand("generate",
                                          "Write Level1.json to LevelN.json into a folder, each proved solvable, and families.tsv "
                                          "saying which family made each. Without --family: the game's run, the ten lessons first, "
                                          "then the families along a rising curve of difficulty.");
  generate->add_option("--seed", options.seed, "random seed; the same seed writes the same bytes")->required();
  generate->add_option("--count", count, "number of levels")->required()->check(CLI::Range(1, 100000));
  generate->add_option("--out", out, "folder to write into (made if missing)")->required();
  generate->add_option("--family", options.family, "only boards of this family: " + tf::levels::BoardFamily::Names());
  generate->add_option("--size", box, "the box every board fits, in cells (default 8x8)");

  std::string statsFolder;
  CLI::App* stats = app.add_subcommand("stats", "Print each level's tiles, family and difficulty, and the curve as a chart.");
  stats->add_option("folder", statsFolder, "folder of Level*.json")->required();

  std::string previewFile;
  std::string png;
  std::string pixels = "540x960";
  CLI::App* preview = app.add_subcommand("preview", "Draw a level as the game shows it when it opens, into a PNG.");
  preview->add_option("file", previewFile, "level file")->required();
  preview->add_option("--out", png, "PNG to write")->required();
  // The default shown in the help is taken from pixels at this call, so pixels must already hold
  // it.
  preview->add_option("--size", pixels, "picture size in pixels")->capture_default_str();

  // Returns from main by itself on --help or a bad command line.
  CLI11_PARSE(app, argc, argv);
  if (validate->parsed()) return tf::levels::Validate(files);
  if (solve->parsed()) return tf::levels::Solve(solveFile);
  if (generate->parsed()) {
    if (!box.empty() && !tf::levels::ReadSize(box, options)) {
      std::cerr << "generate: --size wants WIDTHxHEIGHT in cells, such as 8x8\n";
      return 2;
    }
    return tf::levels::Generate(options, count, out);
  }
  if (stats->parsed()) return tf::levels::Stats(statsFolder);
  if (preview->parsed()) return tf::levels::Preview(previewFile, png, pixels);
  // Exactly one subcommand is required, so this is reached only if one is added without a line
  // above.
  return 2;
}
