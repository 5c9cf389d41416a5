/*
 * Feeds raw terminal bytes to TerminalKeys and compares the events that come back. Feed returns
 * whatever is complete and keeps an unfinished sequence or character for the next call. Flush
 * settles a waiting ESC as the Escape key, since only a pause tells it from the start of a
 * sequence.
 */
#include "app/frontends/TerminalKeys.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using Kind = TerminalEvent::Kind;
TerminalEvent K(Kind kind) { return {kind, {}, 0, 0}; }

TEST(TerminalKeysTest, KeysTextAndMouseFromRawBytes) {
  struct Case {
    const char* bytes;
    std::vector<TerminalEvent> events;
  };
  // Mouse reports count cells from 1 and events from 0, so 12;5 becomes column 11, row 4. A final
  // M is a press or motion and m a release; 32 is added to the button for motion, which makes 32 a
  // left drag.
  const Case cases[] = {
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {K(Kind::Up), K(Kind::Down), K(Kind::Right), K(Kind::Left)}},
      {"\x1bOA", {K(Kind::Up)}},  // application cursor mode
      {"\t\x1b[Z\r\x7f\x03", {K(Kind::Tab), K(Kind::BackTab), K(Kind::Enter), K(Kind::Backspace), K(Kind::Interrupt)}},
      {"wЖ", {{Kind::Text, "w", 0, 0}, {Kind::Text, "Ж", 0, 0}}},
      {"\x1b[<0;12;5M\x1b[<0;12;5m", {{Kind::MouseDown, {}, 11, 4, }, {Kind::MouseUp, {}, 11, 4}}},
      {"\x1b[<2;1;1M\x1b[15~x", {{Kind::Text, "x", 0, 0}}},  // right button and F5 are ignored
      // A drag under button-event tracking: press, motion with the button held, release.
      {"\x1b[<0;3;4M\x1b[<32;5;4M\x1b[<0;5;4m", {{Kind::MouseDown, {}, 2, 3}, {Kind::MouseMove, {}, 4, 3}, {Kind::MouseUp, {}, 4, 3}}},
      {"\x1b[<34;5;4M\x1b[<35;5;4M", {}},  // a right-button drag, and motion with no button
  };
  for (const Case& c : cases) {
    TerminalKeys keys;
    EXPECT_EQ(keys.Feed(c.bytes), c.events) << c.bytes + 1;
  }
}

TEST(TerminalKeysTest, SequencesSplitAcrossReadsAndALoneEscape) {
  TerminalKeys keys;
  EXPECT_TRUE(keys.Feed("\x1b").empty());
  EXPECT_TRUE(keys.Feed("[").empty());
  EXPECT_EQ(keys.Feed("C"), std::vector<TerminalEvent>{K(Kind::Right)});
  EXPECT_TRUE(keys.Feed("\xD0").empty()) << "half a Cyrillic letter waits";
  EXPECT_EQ(keys.Feed("\x96"), (std::vector<TerminalEvent>{{Kind::Text, "Ж", 0, 0}}));
  EXPECT_TRUE(keys.Feed("\x1b").empty());
  EXPECT_EQ(keys.Flush(), std::vector<TerminalEvent>{K(Kind::Escape)});
  // No sequence starts with ESC q, so both events come at once, without a Flush.
  EXPECT_EQ(keys.Feed("\x1bq"), (std::vector<TerminalEvent>{K(Kind::Escape), {Kind::Text, "q", 0, 0}}));
}

}  // namespace
}  // namespace tf
