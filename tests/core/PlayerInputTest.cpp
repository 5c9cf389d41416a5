/*
 * Checks how a vertical and a horizontal axis value become one move or none, from a table of
 * pairs.
 */
#include "core/PlayerInput.h"

#include <gtest/gtest.h>

#include <optional>

namespace tf {
namespace {

TEST(PlayerInputTest, OneAxisAwayFromZeroPicksItsDirectionBothOrNeitherPickNone) {
  struct Case {
    float vertical;
    float horizontal;
    std::optional<Move> move;
  };
  // There is no dead zone: 0.001f already picks Up. -0.0f compares equal to 0.0f, so it counts as
  // zero.
  for (const Case& c : {Case{0.0f, -0.3f, Move::Left}, Case{0.0f, 1.0f, Move::Right}, Case{-1.0f, 0.0f, Move::Down},
                        Case{0.001f, 0.0f, Move::Up}, Case{0.5f, 0.5f, std::nullopt}, Case{-1.0f, 1.0f, std::nullopt},
                        Case{0.0f, 0.0f, std::nullopt}, Case{-0.0f, -0.0f, std::nullopt}}) {
    EXPECT_EQ(PlayerInput::Choose(c.vertical, c.horizontal), c.move) << c.vertical << ", " << c.horizontal;
  }
}

}  // namespace
}  // namespace tf
