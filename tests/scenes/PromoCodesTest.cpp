// Promo codes and the bonus mode on the real "Game" scene with the shipped promo table.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "rewards/RewardSettings.h"
#include "tests/support/ProgrammeFixture.h"

namespace tf::testing {
namespace {

// Works the promo card and the hidden bonus card on the real game scene and checks which parts
// show, what is paid and what is stored. Tests set the stored state first and then open the scene,
// so the controls appear as they would for a returning player. Codes are taken from the current
// reward settings by position, so the tests follow the table the game uses.
class PromoCodesTest : public ProgrammeTest {
 protected:
  const RewardSettings rewards = RewardSettings::Current();
  int Balance() { return store().GetInt("Blokin"); }
  bool Logged(const std::string& line) { return std::count(game.log.begin(), game.log.end(), line) > 0; }
};

TEST_F(PromoCodesTest, TheGiftsControlShowsWhatTheStoredStateOffers) {
  struct Case {
    const char* what;
    bool on;
    int promoUsed, paidVideos, taskReported;
    bool promo, videoCard, taskBadge;
  };
  // The video card needs both the programme and paid videos: none hides it, two show it, and five
  // with the programme off do not. The task badge depends on its own key alone.
  const std::vector<Case> cases = {
      {"a fresh install with the programme on", true, 0, 0, 0, true, false, false},
      {"two paid videos", true, 0, 2, 0, true, true, false},
      {"a code used, the task reported", true, 1, 1, 1, false, false, true},
      {"the programme off: only the task's badge", false, 0, 5, 1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The three keys are switched together, so the cases cover all on and all off but no mixture.
    for (const char* key : {"Moo1", "Moo2", "Moo3"}) store().SetInt(key, c.on ? 1 : 0);
    store().SetInt("ShPr1", c.promoUsed);
    store().SetInt("ShoDl", c.paidVideos);
    store().SetInt("Tok", c.taskReported);
    Open();
    // Opening the scene may log too; clearing here ties the line checked below to the click.
    game.log.clear();
    ASSERT_TRUE(Click("OpenSetPm"));
    EXPECT_EQ(Shown("ShProm"), c.promo);
    EXPECT_EQ(Shown("Shploi1"), c.videoCard);
    for (const char* part : {"Tigj1", "Tigj2", "Tigj3"}) EXPECT_EQ(Shown(part), c.taskBadge) << part;
    EXPECT_EQ(Logged(";a;a;a;a"), c.on);
  }
}

TEST_F(PromoCodesTest, NothingToOfferSaysSoForAMoment) {
  Open();
  ASSERT_TRUE(Click("OpenSetPm"));
  EXPECT_TRUE(Shown("NoGifts"));
  // Long enough for the notice to have gone; it is up right after the click and must be hidden by
  // this time.
  Seconds(2.6);
  EXPECT_FALSE(Shown("NoGifts"));
}

TEST_F(PromoCodesTest, ACodePaysOnceAndClosesThePromoEntryForTheInstall) {
  struct Case {
    std::string typed;
    int coins;
  };
  // Position in the table decides the sum, 100000 or 200000. The typed text has to match exactly:
  // the first code with a space after it pays nothing.
  const std::vector<Case> cases = {
      {rewards.promoCodes[0], 100000},
      {rewards.promoCodes[183], 200000},
      {rewards.promoCodes[205], 200000},  // the bonus word, capitalised
      {rewards.promoCodes[0] + " ", 0},
      {"no such code", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The store lasts through the loop, so the mark left by a paid code is cleared or the next
    // case would find no card.
    store().SetInt("ShPr1", 0);
    // Starting from 5 shows that the reward is added and does not replace the balance: 5 + 100000
    // = 100005.
    store().SetInt("Blokin", 5);
    OpenWithProgrammeOn();
    ASSERT_TRUE(Click("OpenSetPm"));
    Type("ShInp", c.typed);
    ASSERT_TRUE(Click("SmChe"));
    EXPECT_EQ(Balance(), 5 + c.coins);
    EXPECT_EQ(Programme().Blka->text, std::to_string(5 + c.coins));
    EXPECT_EQ(store().GetInt("ShPr1"), c.coins > 0 ? 1 : 0);
    EXPECT_EQ(Shown("ShProm"), c.coins == 0) << "a wrong code leaves the card and its text as they are";
    if (c.coins == 0) {
      EXPECT_EQ(Programme().ShInp->text(), c.typed);
    } else {
      Open();
      Click("OpenSetPm");
      EXPECT_FALSE(Shown("ShProm")) << "used once, the entry is never offered again";
    }
  }
}

TEST_F(PromoCodesTest, FifteenTapsInOneSceneRevealTheBonusCardAndItsWordTurnsTheModeOn) {
  Open();
  // Fourteen taps, one short. If the count survived the reopening, the next tap would be the
  // fifteenth and reveal the card.
  for (int i = 0; i < 14; ++i) ASSERT_TRUE(Click("OpSeng"));
  Open();
  Click("OpSeng");
  EXPECT_FALSE(Shown("jek")) << "the taps count again in each scene";
  // With the tap above these make fourteen in this scene, so the card has to stay hidden for one
  // more.
  for (int i = 0; i < 13; ++i) Click("OpSeng");
  EXPECT_FALSE(Shown("jek"));
  Click("OpSeng");
  EXPECT_TRUE(Shown("jek")) << "on the fifteenth";
  Click("OpSeng");
  EXPECT_TRUE(Shown("jek"));

  store().SetInt("ShoDl", 1);
  // A wrong word leaves both the mode and the card as they were, so the right one can be typed
  // straight after.
  Type("kek", "ZEST");
  Click("kisal");
  EXPECT_EQ(store().GetInt("OpGG"), 0);
  EXPECT_TRUE(Shown("jek"));
  Type("kek", rewards.bonusCode);
  Click("kisal");
  EXPECT_EQ(store().GetInt("OpGG"), 1);
  EXPECT_EQ(store().GetInt("ShPr1"), 1);
  // The bonus word raises the video count from 1 to 3 and also marks the promo entry as used.
  EXPECT_EQ(store().GetInt("ShoDl"), 3);
  EXPECT_FALSE(Shown("jek"));

  store().SetInt("Blokin", 10);
  // With the mode on, the same control that counted taps now pays 44689 for a click.
  Click("OpSeng");
  EXPECT_EQ(Balance(), 10 + 44689);
  // Only 10 below the largest int, so adding 44689 would overflow; the balance has to stop at the
  // limit instead.
  store().SetInt("Blokin", std::numeric_limits<int>::max() - 10);
  Click("OpSeng");
  EXPECT_EQ(Balance(), std::numeric_limits<int>::max()) << "a balance stays at the largest integer";
}

}  // namespace
}  // namespace tf::testing
