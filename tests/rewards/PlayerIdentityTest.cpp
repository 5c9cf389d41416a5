/*
 * Pins two fixed tables: the characters of the player identity alphabet, with their order and
 * repeats, and the number given to a system language name.
 */
#include "rewards/PlayerIdentity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "rewards/ProgrammeLanguage.h"

namespace tf {
namespace {

TEST(PlayerIdentityTest, TheAlphabetIsItsSevenRunsInOrder) {
  // Entries are strings, not chars, because a Cyrillic letter takes two bytes in UTF-8; the size
  // counts characters.
  const std::vector<std::string>& alphabet = PlayerIdentity::Alphabet();
  ASSERT_EQ(alphabet.size(), 143u);
  std::string joined;
  for (const std::string& character : alphabet) joined += character;
  EXPECT_EQ(joined,
            "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123456789"
            "ЙЦУКЕНГШЩЗХЇФІВАПРОЛДЖЄЯЧСМИТЬБЮ123456789йцукенгшщзхїфівапролджєячсмиитьб");
  std::map<std::string, int> counts;
  for (const std::string& character : alphabet) ++counts[character];
  EXPECT_EQ(counts["7"], 3);
  // The lower-case Cyrillic run has "и" twice and no "ю", so it is as long as the upper-case run
  // but not its mirror.
  EXPECT_EQ(counts["и"], 2);
  EXPECT_EQ(counts.count("ю"), 0u);
  EXPECT_EQ(counts["Ю"], 1);
}

// Names match by exact case: "Russian" gives 5, while "russian" falls to 1 like an unknown
// language.
TEST(ProgrammeLanguageTest, TheFiveLanguagesAndEnglishForTheRest) {
  const std::pair<const char*, int> cases[] = {{"Russian", 5}, {"Ukrainian", 4}, {"English", 1}, {"Spanish", 2},
                                               {"Portuguese", 3}, {"French", 1}, {"", 1}, {"russian", 1}};
  for (const auto& [language, lanka] : cases) EXPECT_EQ(ProgrammeLanguage::ForSystemLanguage(language), lanka) << language;
}

}  // namespace
}  // namespace tf
