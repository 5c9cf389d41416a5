/*
 * Checks how many UTF-16 units a UTF-8 text takes.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

TEST(Utf8Test, LengthsCountSixteenBitUnitsAsAPhoneDoes) {
  struct Case {
    std::string text;
    size_t units;
  };
  // An emoji beyond U+FFFF takes a surrogate pair; each invalid byte counts as one.
  for (const Case& c : std::vector<Case>{{"", 0}, {"abc", 3}, {"Привіт", 6}, {"🙂", 2}, {"a🙂b", 4}, {"\xFF\xFE", 2}}) {
    EXPECT_EQ(Utf8::Utf16Length(c.text), c.units) << c.text;
  }
}

}  // namespace
}  // namespace tf
