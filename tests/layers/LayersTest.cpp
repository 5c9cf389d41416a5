// The layers of the tree, as DESIGN.md draws them, held against every include of the sources:
// a folder includes only itself and the folders below it, never a sibling and never one above.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace tf {
namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* folder;  // the most specific folder wins ("app/frontends" before "app")
  int rank;            // higher builds on lower; equal ranks are siblings that never meet
};

// Lowest first. app/ itself (the session, the view) sits below its two front doors, and
// main.cpp above everything it starts.
constexpr Layer kLayers[] = {
    {"platform/base", 0}, {"platform", 1},      {"navigation", 2},    {"sound", 3},          {"monetization", 3},
    {"core", 4},          {"screens", 5},       {"rewards", 6},       {"scenes", 7},         {"app", 8},
    {"tools", 8},         {"app/frontends", 9}, {"app/headless", 9},  {"app/main.cpp", 10},
};

const fs::path kRoot = TILEFALL_SOURCE_DIR;

std::optional<Layer> LayerOf(const std::string& path) {
  std::optional<Layer> best;
  for (const Layer& layer : kLayers) {
    const std::string folder = layer.folder;
    const bool inside = path == folder || path.starts_with(folder + "/");
    if (inside && (!best || folder.size() > std::string(best->folder).size())) best = layer;
  }
  return best;
}

std::vector<std::string> Sources() {
  std::vector<std::string> files;
  for (const Layer& layer : kLayers) {
    const fs::path top = kRoot / fs::path(layer.folder).begin()->string();
    if (!fs::is_directory(top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
      const auto extension = entry.path().extension();
      if (extension == ".cpp" || extension == ".h") files.push_back(fs::relative(entry.path(), kRoot).string());
    }
  }
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

TEST(LayersTest, EveryIncludePointsDownOrStaysInItsFolder) {
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> faults;
  const std::vector<std::string> files = Sources();
  ASSERT_GT(files.size(), 100u) << "the sources were not found under " << kRoot;
  for (const std::string& file : files) {
    const std::optional<Layer> from = LayerOf(file);
    std::ifstream in(kRoot / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::optional<Layer> to = LayerOf(match[1]);
      if (!from || !to) continue;  // a header of the file's own folder or a generated one
      const bool same = std::string(from->folder) == to->folder;
      if (!same && to->rank >= from->rank)
        faults.push_back(file + ":" + std::to_string(number) + " includes " + match[1].str() + " (" + to->folder +
                         " is not below " + from->folder + ")");
    }
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Scene names live in navigation/SceneNames.h; a load that spells one out would drift from it.
TEST(LayersTest, NoSceneIsLoadedByAStringLiteral) {
  const std::regex literalLoad(R"re(LoadScene\w*\(\s*")re");
  std::vector<std::string> faults;
  for (const std::string& file : Sources()) {
    std::ifstream in(kRoot / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (std::regex_search(line, literalLoad)) faults.push_back(file + ":" + std::to_string(number));
    }
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace tf
