#pragma once
#include <string>
#include <vector>

namespace tf::levels {

// The designer's ten hand-made boards that open the game and teach its rules with a few cells.
// They are Level1 to Level10 as shipped; outside checks and the shipped scenarios play them, so
// the generator writes them back byte for byte and never changes them.
struct Lessons {
  static const std::vector<std::vector<std::string>>& Boards();
};

}  // namespace tf::levels
