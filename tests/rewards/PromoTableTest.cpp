/*
 * Checks the promo code table and the bonus word, first on made-up codes and then on the shipped
 * settings. Made-up codes are numbered by position, so an amount can be traced to its entry. The
 * shipped list is then measured by its runs of casings, and last the settings reader is given
 * broken values and must refuse them by name. Positions are counted from 1 in the expectations and
 * from 0 in the vectors.
 */
#include "rewards/PromoTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/data/Settings.h"
#include "rewards/BonusCode.h"
#include "rewards/RewardSettings.h"

namespace tf {
namespace {

// Gives "c1" to "c208", all different, so that a code matches at one position only.
std::vector<std::string> Numbered() {
  std::vector<std::string> codes;
  for (size_t i = 1; i <= PromoTable::kEntries; ++i) codes.push_back("c" + std::to_string(i));
  return codes;
}

TEST(PromoTableTest, ACodeCountsOnlyAsTypedAndTheListedEntriesPayDouble) {
  const std::vector<std::string> codes = Numbered();
  struct Case {
    const char* typed;
    int coins;
  };
  // "c184" and "c206" are double entries; "c209" is one past the end of the table.
  for (const Case& c : std::vector<Case>{{"c1", 100000}, {"c184", 200000}, {"c206", 200000}, {"c1 ", 0}, {" c1", 0},
                                         {"C1", 0}, {"", 0}, {"c209", 0}}) {
    EXPECT_EQ(PromoTable::Amount(codes, c.typed), c.coins) << '"' << c.typed << '"';
  }
  const std::set<size_t> high = {13, 36, 38, 39, 40, 137, 184, 185, 186, 187, 188, 189, 206, 207, 208};
  for (size_t i = 1; i <= PromoTable::kEntries; ++i)
    EXPECT_EQ(PromoTable::Amount(codes, codes[i - 1]), high.contains(i) ? 200000 : 100000) << "entry " << i;
}

// The text stands at entry 1, worth 100000, and at entry 184, worth 200000. A search that stopped
// at the first match would pay the lower amount.
TEST(PromoTableTest, ATextAtAnOrdinaryAndADoubleEntryPaysDouble) {
  std::vector<std::string> codes = Numbered();
  codes[0] = "Twice";
  codes[183] = "Twice";
  EXPECT_EQ(PromoTable::Amount(codes, "Twice"), 200000);
}

TEST(PromoTableTest, TheBonusWordIsTakenAsItIsOrCapitalisedOnly) {
  const BonusCode code("zest");
  for (const char* taken : {"zest", "Zest"}) EXPECT_TRUE(code.Accepts(taken)) << taken;
  for (const char* refused : {"ZEST", "zEst", "zest ", "", "zes"}) EXPECT_FALSE(code.Accepts(refused)) << refused;
  EXPECT_TRUE(BonusCode::IsValidWord("zest"));
  // A capital, a length of three or five and a letter outside ASCII are each refused.
  for (const char* bad : {"Zest", "zes", "zests", "zé"}) EXPECT_FALSE(BonusCode::IsValidWord(bad)) << bad;
}

// The shipped table keeps the shape the operator's tables have: runs of casings of one word,
// lone entries mostly at 10 to 32, entry 206 the capitalised code word.
TEST(PromoTableTest, TheShippedCodesKeepTheirForm) {
  const Settings settings = Settings::Load(std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json");
  const RewardSettings rewards = RewardSettings::Read(settings);
  const std::vector<std::string>& codes = rewards.promoCodes;
  ASSERT_EQ(codes.size(), PromoTable::kEntries);
  EXPECT_EQ(codes[205], BonusCode(rewards.bonusCode).Capitalised());
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  int threes = 0, twos = 0, ones = 0, onesAt10To32 = 0;
  // Cuts the list into runs: a run grows while the next code is the same word in a casing not yet
  // seen, up to three. The next run starts at the end of this one, so a code is counted once.
  // "ab", "Ab", "cd" would give a run of two and a run of one.
  for (size_t i = 0; i < codes.size();) {
    size_t end = i + 1;
    std::set<std::string> casings = {codes[i]};
    while (end < codes.size() && end - i < 3 && lower(codes[end]) == lower(codes[i]) && !casings.contains(codes[end]))
      casings.insert(codes[end++]);
    const size_t length = end - i;
    threes += length == 3;
    twos += length == 2;
    ones += length == 1;
    onesAt10To32 += length == 1 && i + 1 >= 10 && i + 1 <= 32;
    i = end;
  }
  // The runs must add up to the table: 40 * 3 + 27 * 2 + 34 = 208.
  EXPECT_EQ(threes, 40);
  EXPECT_EQ(twos, 27);
  EXPECT_EQ(ones, 34);
  // Positions 10 to 32 are 23 entries, so all of them stand alone.
  EXPECT_EQ(onesAt10To32, 23);
}

TEST(PromoTableTest, SettingsThatBreakTheTableStopTheGameWithTheirName) {
  Settings settings = Settings::Load(std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json");
  struct Case {
    nlohmann::json overrides;
    const char* named;
  };
  for (const Case& c : std::vector<Case>{{{{"promoCodes", {"one", "two"}}}, "\"promoCodes\" must hold 208"},
                                         {{{"bonusCode", "Zest"}}, "\"bonusCode\""},
                                         {{{"withdrawalFormUrl", "not an address"}}, "\"withdrawalFormUrl\""}}) {
    // Each case breaks a copy; merging into the shared settings would carry one case's fault into
    // the next.
    Settings broken = settings;
    broken.Merge(c.overrides);
    try {
      RewardSettings::Read(broken);
      // Reached only if nothing was thrown.
      ADD_FAILURE() << c.named << " was taken";
    } catch (const SettingsError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace tf
