/*
 * Checks that Sequence wraps the base64 of a text's UTF-8 bytes in a single OSC 52 clipboard
 * sequence ended by BEL, padding included and empty text allowed.
 */
#include "app/frontends/TerminalClipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

TEST(TerminalClipboardTest, TheTextGoesOutAsBase64InOneSequence) {
  struct Case {
    std::string text;
    std::string base64;
  };
  for (const Case& c : std::vector<Case>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"ріка ", "0YDRltC60LAg"}}) {
    EXPECT_EQ(TerminalClipboard::Sequence(c.text), "\x1b]52;c;" + c.base64 + "\x07") << c.text;
  }
}

}  // namespace
}  // namespace tf
