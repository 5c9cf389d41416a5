// The social task and its phrase on the real "Game" scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/Application.h"
#include "platform/ui/Text.h"
#include "rewards/RewardSettings.h"
#include "rewards/TaskForm.h"
#include "tests/support/ProgrammeFixture.h"

namespace tf::testing {
namespace {

// Plays the social task as a player would: the answer is typed into its form and reported, the
// instructions are opened, and the phrase drawn from fetched words is copied to the clipboard. The
// tests click named controls and read the store and the recorded events for the outcome. FetchWith
// has to follow Open, because it answers the request the scene's start has made. Since the draw
// has no fixed order, phrases are compared as sorted lists of words.
class SocialTaskTest : public ProgrammeTest {
 protected:
  // A fetch that switches the programme on with this English word text; the phrase shows 1.5 s
  // after it.
  void FetchWith(const std::string& words) {
    Answer(true, {{"Mood", 1}, {"UpMik", 1}, {"Mood2", 1}, {"Smeh1", words}});
    Frames(1);
  }
  // The phrase's words, sorted, each without its trailing blank.
  static std::vector<std::string> Words(const std::string& phrase) {
    std::vector<std::string> words;
    size_t start = 0;
    // Cuts before each blank and moves start past it: "ab cd " gives ab and cd and leaves start at
    // 6, the phrase's size. Without the last blank start would stay at 3 of 5 and the check after
    // the loop would fail. Two blanks in a row yield an empty word.
    for (size_t blank = phrase.find(' '); blank != std::string::npos; blank = phrase.find(' ', start)) {
      words.push_back(phrase.substr(start, blank - start));
      start = blank + 1;
    }
    EXPECT_EQ(start, phrase.size()) << "every word ends with a blank";
    std::sort(words.begin(), words.end());
    return words;
  }
};

TEST_F(SocialTaskTest, TheAnswerCountsSixteenBitUnitsAndIsReportedOnce) {
  game.engine.services().application.fixedStart = Application::ParseLocalTime("2026-12-23T10:00:00");
  // Marks the programme's panel as already offered, so the fetch does not open it here.
  store().SetInt("ShPr2", 1);
  Open();
  FetchWith("a b c d e f g h i j k");
  ASSERT_TRUE(Shown("Tis1")) << "the programme is on and the task not yet reported";
  ASSERT_TRUE(Click("Tis1"));
  // The first visit brings up the explanation, which is closed before the form is filled in.
  ASSERT_TRUE(Click("CloseTis3"));
  Events("post");
  const std::string nineteen = "tiktok.com/@abcdefg";  // 19 characters
  Type("Toking", nineteen);
  // One unit short of the minimum of twenty: nothing is stored or posted, and the form stays open.
  Click("Pend");
  EXPECT_EQ(store().GetInt("Tok"), 0);
  EXPECT_TRUE(Shown("Tis2"));
  EXPECT_TRUE(Events("post").empty());

  // The emoji takes two UTF-16 units, so 18 + 2 reaches the minimum. Counting code points would
  // give 19 and refuse it; counting UTF-8 bytes would give 22.
  const std::string twenty = "tiktok.com/@abcdef🙂";  // 18 characters and one that counts two
  Type("Toking", twenty);
  ASSERT_TRUE(Click("Pend"));
  EXPECT_EQ(store().GetInt("Tok"), 1);
  EXPECT_EQ(store().GetString("SsolTik"), twenty);
  const std::string date = store().GetString("DaTik");
  // No frame runs between the click and this call, so the clock still gives the same text.
  EXPECT_EQ(date, Application::DateTimeText());
  const auto posts = Events("post");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["url"], RewardSettings::Current().taskFormUrl);
  EXPECT_EQ(posts[0]["body"], (TaskForm{date, twenty}).Body());
  EXPECT_FALSE(Shown("Tis1"));
  EXPECT_FALSE(Shown("Tis2"));
  for (const std::string& line : game.log) EXPECT_EQ(line.find("@abcdef"), std::string::npos) << "the answer stays out of the log";
}

TEST_F(SocialTaskTest, TheFirstVisitExplainsOnceAndTheInstructionsAreInTheProgrammesLanguage) {
  store().SetInt("Lanka", 5);
  Open();
  Programme().OpSti();
  EXPECT_TRUE(Shown("Tis3"));
  // The stored language counts from 1 and the instructions from 0, so 5 selects sti[4].
  EXPECT_TRUE(Shown("sti[4]"));
  EXPECT_FALSE(Shown("sti[0]"));
  Click("CloseTis3");
  Click("CloseTis2");
  Programme().OpSti();
  EXPECT_TRUE(Shown("Tis2"));
  EXPECT_FALSE(Shown("Tis3")) << "the first visit of the install only";
}

TEST_F(SocialTaskTest, ThePhraseIsDrawnFromTheWordsAndCopiedAsShown) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> pool;  // what the drawn words are taken from, sorted
  };
  const std::vector<Case> cases = {
      {"eleven words", "one two three four five six seven eight nine ten eleven", {}},
      {"two blanks in a row: the empty word between them may be drawn", "a  b c d e f g h i j", {}},
      {"fewer words than drawn: each once, and the draw ends", "ab cd", {"ab", "cd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().SetInt("ShPr2", 1);
    // The configuration is fetched once per adapter: a new one for each run of the game.
    GameObject::DestroyImmediate(GameObject::Find("ShMaha"));
    Open();
    Programme().CopTi();
    EXPECT_TRUE(Events("clipboard").empty()) << "no phrase yet: the clipboard keeps what it holds";
    FetchWith(c.text);
    // 1.4 s and then 0.2 s more bracket the delay of 1.5 s; the text read in between is the one
    // the phrase must replace.
    Seconds(1.4);
    const std::string before = Programme().xixi->text;
    Seconds(0.2);
    const std::string phrase = Programme().xixi->text;
    EXPECT_NE(phrase, before) << "shown 1.5 s after the fetch";
    std::vector<std::string> words = Words(phrase);
    // The words come back sorted, so a repeated one would stand next to its twin, where
    // adjacent_find looks.
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end()) << "no word drawn twice";
    // Without a pool the draw cannot be foretold, and only the number of words, 5 to 11, is
    // checked.
    if (!c.pool.empty()) {
      EXPECT_EQ(words, c.pool);
    } else {
      EXPECT_GE(words.size(), 5u);
      EXPECT_LE(words.size(), 11u);
    }
    Click("Tis1");
    Click("CloseTis3");
    ASSERT_TRUE(Click("CopTi"));
    const auto copied = Events("clipboard");
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0]["text"], phrase);
  }
}

TEST_F(SocialTaskTest, ElevenWordsDrawnElevenTimesAreEachWordOnce) {
  Open();
  PlayerManager& programme = Programme();
  programme.Faf = {"k", "j", "i", "h", "g", "f", "e", "d", "c", "b", "a"};
  // The draw is set up by hand, without a fetch. With as many draws as words, the only result
  // without repeats is the full list in some order.
  programme.Smol = 11;
  programme.Solka = 11;
  programme.kiolf.assign(11, 0);
  programme.Pakij();
  std::vector<std::string> expected = programme.Faf;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Words(programme.Yandoms), expected);
}

}  // namespace
}  // namespace tf::testing
