#pragma once
// A whole file as it stands on disk, for the tests that look at what the game wrote.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tf::testing {

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tf::testing
