// The reward programme on the real "Game" scene: its start steps, the payout cycle through the
// advertising stand-in, and the remote configuration with its retries, first-run set-up and
// update prompt, answered by the test as the headless runner's steps would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetization/MushIka.h"
#include "platform/data/KeyValueStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Services.h"
#include "platform/services/stand-ins/ScriptedConfigSource.h"
#include "platform/services/stand-ins/StandInAds.h"
#include "platform/time/Clock.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "rewards/PlayerIdentity.h"
#include "tests/support/GameSceneFixture.h"

namespace tf::testing {
namespace {

using nlohmann::json;

class RewardProgrammeTest : public GameSceneTest {
 protected:
  void Open() { OpenLevel({"10", "00"}); }
  KeyValueStore& store() { return game.store(); }
  PlayerManager& Programme() { return Controller(); }
  StandInAds& Ads() { return *dynamic_cast<StandInAds*>(game.engine.services().ads.get()); }
  void Answer(bool success, const json& values = json::object()) { game.engine.services().remoteScript->Answer(success, values); }
  // A missing object reads as not shown, so a misspelt name would also satisfy an EXPECT_FALSE.
  bool Shown(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
  }
  // The names of the requests of one kind since the last call ("ad" calls, "remote_fetch"s).
  std::vector<std::string> Calls(const std::string& kind) {
    std::vector<std::string> calls;
    // TakeAll hands over the whole recording, so events of other kinds are dropped here too: after
    // Calls("ad") an earlier "remote_fetch" can no longer be read.
    for (const auto& event : game.engine.services().events.TakeAll()) {
      if (event["kind"] != kind) continue;
      calls.push_back(event.contains("call") ? event["call"].get<std::string>() : kind);
    }
    return calls;
  }
  static json FullConfig() {
    return {{"Mood", 1}, {"UpMik", 1}, {"Mood2", 1}, {"Update", 0}, {"UpdateTo", "1.0.0"},
            {"Smeh1", "a b c"}, {"Smeh2", "d"}, {"Smeh3", "e"}, {"Smeh4", "f"}, {"Smeh5", "g"},
            {"x1", 250}, {"x2", 200}, {"x3", 700}, {"x4", 100}, {"x5", 50}};
  }
};

TEST_F(RewardProgrammeTest, TheAdapterStartsOnceARunAndAsksInItsOrder) {
  Open();
  // The whole vector is compared, so a call added, dropped or moved in the start sequence fails
  // here.
  EXPECT_EQ(Calls("ad"), (std::vector<std::string>{"Init", "InitBanner", "IsRewardedAvailable", "LoadInter"}));
  GameObject* adapter = GameObject::Find("ShMaha");
  ASSERT_NE(adapter, nullptr);
  EXPECT_TRUE(adapter->survivesLoads());
  MushIka& ads = *adapter->GetComponent<MushIka>();
  EXPECT_EQ(ads.a, 1) << "the first game start began the configuration fetch";

  Open();  // a second game start: the same adapter, no second fetch
  // The first start's fetch left the recorder with the ad calls read above, so this empty list
  // speaks for the second start alone.
  EXPECT_TRUE(Calls("remote_fetch").empty());
  ads.FinSem();
  EXPECT_TRUE(Calls("remote_fetch").empty());

  ads.ShowInter();
  EXPECT_EQ(Calls("ad"), (std::vector<std::string>{"ShowInter", "LoadInter"}));
}

TEST_F(RewardProgrammeTest, EveryThirdGameStartAsksForAnInterstitialCountedAcrossRuns) {
  // From 1 the counter reaches 2 on the first Open; the second would make it 3, so it falls back
  // to 0, ShoKo rises to 1 and one interstitial is asked for.
  store().SetInt("InterThem", 1);  // one start of an earlier run
  Open();
  EXPECT_EQ(store().GetInt("InterThem"), 2);
  Calls("ad");
  Open();
  EXPECT_EQ(store().GetInt("InterThem"), 0);
  EXPECT_EQ(store().GetInt("ShoKo"), 1);
  const std::vector<std::string> asked = Calls("ad");
  // Counted instead of compared as a list, because the start's other calls may be recorded
  // alongside it.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "ShowInter"), 1);
  for (int i = 0; i < 2; ++i) Open();
  EXPECT_EQ(store().GetInt("InterThem"), 2);
  Open();
  EXPECT_EQ(store().GetInt("ShoKo"), 2);
}

TEST_F(RewardProgrammeTest, TheClaimShowsAtFiftyGemsAndTheBarFromTheStoredFill) {
  // 49 here and 50 further down sit on either side of the threshold, so a comparison shifted by
  // one gem fails.
  store().SetInt("Gm", 49);
  store().SetFloat("GmSund", 1.3f);
  store().SetInt("Blokin", 1234);
  Open();
  EXPECT_FALSE(Shown("butsund1"));
  // The stored fill of 1.3 is more than a full bar, so the size is held at 1.
  EXPECT_EQ(Programme().Scrollbars->size(), 1.0f);
  EXPECT_EQ(Programme().Blka->text, "1234");
  store().SetInt("Gm", 50);
  Open();
  EXPECT_TRUE(Shown("butsund1"));
  EXPECT_TRUE(Shown("butsund2"));
}

TEST_F(RewardProgrammeTest, TwoPaidVideosThenTakeAddTheLastAmountAndEmptyTheBar) {
  store().SetInt("Gm", 73);
  // 1.46 is 73 / 50: the fill that belongs to 73 gems when fifty fill the bar.
  store().SetFloat("GmSund", 1.46f);
  store().SetInt("Blokin", 100);
  Open();
  Calls("ad");
  Programme().Retwii();
  EXPECT_EQ(Calls("ad"), std::vector<std::string>{"ShowRewarded"});
  // Retwii asks for the video; the test reports its paid end itself before it reads the amount.
  ASSERT_TRUE(Ads().Reward());
  const int first = Programme().um;
  EXPECT_GE(first, 1000);
  EXPECT_LT(first, 1500);
  EXPECT_TRUE(Shown("Blaika[3]"));
  EXPECT_FALSE(Shown("Blaika[0]"));
  EXPECT_EQ(Programme().ProminBlka->text, std::to_string(first));
  Programme().Retwii();
  ASSERT_TRUE(Ads().Reward());
  EXPECT_EQ(store().GetInt("ShoDl"), 2);
  // The second amount replaces the first: after draws of, say, 1200 and 1400 the balance goes from
  // 100 to 1500, not to 2700.
  const int second = Programme().um;

  Programme().ComeSun();
  EXPECT_EQ(store().GetInt("Blokin"), 100 + second);
  EXPECT_EQ(store().GetInt("Gm"), 0) << "gems past fifty are not carried over";
  EXPECT_EQ(store().GetFloat("GmSund"), 0.0f);
  EXPECT_EQ(Programme().Scrollbars->size(), 0.0f);
  EXPECT_EQ(Programme().Blka->text, std::to_string(100 + second));
  EXPECT_TRUE(Shown("Blaika[0]"));
  EXPECT_FALSE(Shown("Blaika[2]"));
  EXPECT_FALSE(Shown("butsund1"));
}

TEST_F(RewardProgrammeTest, AClosedVideoAsksForAvailabilityTwoSecondsLaterAndPaysNothing) {
  Open();
  Programme().Retwii();
  Calls("ad");
  ASSERT_TRUE(Ads().Close());
  // 1.9 s and then 0.2 s more bracket the two-second delay, with a tenth of a second to spare on
  // either side.
  Seconds(1.9);
  EXPECT_TRUE(Calls("ad").empty());
  Seconds(0.2);
  EXPECT_EQ(Calls("ad"), std::vector<std::string>{"IsRewardedAvailable"});
  EXPECT_EQ(store().GetInt("ShoDl"), 0);
}

TEST_F(RewardProgrammeTest, AFailedFetchShowsThePanelAfterASecondAndAsksAgainATenthLater) {
  Open();
  EXPECT_EQ(Calls("remote_fetch").size(), 1u);
  Answer(false);
  Frames(1);
  EXPECT_EQ(Programme().Enter1, 1);
  // With the frame above, 0.95 s stays short of the one-second delay, and the next 0.1 s passes
  // it.
  Seconds(0.95);
  EXPECT_FALSE(Shown("NoEnth"));
  Seconds(0.1);
  EXPECT_TRUE(Shown("NoEnth"));
  // Read between the panel and the repeat, this shows that the panel comes first and the new
  // request only afterwards.
  EXPECT_TRUE(Calls("remote_fetch").empty());
  Seconds(0.1);
  EXPECT_EQ(Calls("remote_fetch").size(), 1u);
  Answer(false);
  // 1.2 s covers the second before the panel and the tenth before the next request, with a margin.
  Seconds(1.2);
  EXPECT_EQ(Calls("remote_fetch").size(), 1u) << "and again, without end";
  Answer(true, FullConfig());
  Seconds(0.2);
  EXPECT_FALSE(Shown("NoEnth"));
  EXPECT_EQ(Programme().Enter1, 0);
}

TEST_F(RewardProgrammeTest, ASuccessfulFetchStoresTheSwitchTextsAndFigures) {
  Open();
  Answer(true, FullConfig());
  Frames(1);
  EXPECT_EQ(store().GetInt("Moo1"), 1);
  EXPECT_EQ(store().GetInt("Moo2"), 1);
  EXPECT_EQ(store().GetInt("Moo3"), 1);
  EXPECT_EQ(store().GetString("B1"), "a b c");
  EXPECT_EQ(store().GetString("B5"), "g");
  // Five fetched figures fill eight keys: ha1 to ha5 take x1 to x5, and ha6 to ha8 repeat x3 to
  // x5, so ha6 is 700 like ha3.
  const int figures[] = {250, 200, 700, 100, 50, 700, 100, 50};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(store().GetInt("ha" + std::to_string(i + 1)), figures[i]) << i;
  EXPECT_TRUE(Shown("rolo")) << "the programme is on and the panel never offered";
  EXPECT_EQ(store().GetInt("ShPr2"), 1);
}

TEST_F(RewardProgrammeTest, TheFirstRunSetUpHappensOncePerInstall) {
  game.engine.services().application.systemLanguage = "Ukrainian";
  game.engine.services().application.fixedStart = Application::ParseLocalTime("2026-12-23T10:00:00");
  Open();
  Answer(true, FullConfig());
  Frames(1);
  EXPECT_EQ(store().GetInt("Lanka"), 4);
  // The language is stored within a frame of the answer, but Theb turns 1 only about two seconds
  // later, which is also why the stored date below ends in 10:00:02.
  EXPECT_EQ(store().GetInt("Theb"), 0);
  Seconds(2.1);
  EXPECT_EQ(store().GetInt("Theb"), 1);
  const std::string id = store().GetString("playerNameg");
  size_t characters = 0;
  // An alphabet entry may be longer than one byte, so the loop matches a whole entry at the
  // current offset, moves on by its length and counts one character; id.size() would count bytes
  // instead.
  for (size_t at = 0; at < id.size(); ++characters) {
    bool matched = false;
    for (const std::string& c : PlayerIdentity::Alphabet()) {
      if (id.compare(at, c.size(), c) == 0) {
        at += c.size();
        matched = true;
        break;
      }
    }
    // Leaves the test when no entry fits; the offset would otherwise stay put and the loop never
    // end.
    ASSERT_TRUE(matched) << id;
  }
  EXPECT_EQ(characters, 41u);
  EXPECT_EQ(store().GetString("Timed"), "12/23/26 10:00:02") << "the C locale's date, a blank, its time";

  game.engine.services().application.systemLanguage = "Russian";
  // Without this the last check would find the panel still open from the first offer.
  Programme().rolo->SetActive(false);  // the player read it
  // Asks again within the same scene; another Open would not, as the adapter fetches on the first
  // start only.
  Programme().SEmen();
  Answer(true, FullConfig());
  Seconds(2.5);
  EXPECT_EQ(store().GetInt("Lanka"), 4);
  EXPECT_EQ(store().GetString("playerNameg"), id);
  EXPECT_FALSE(Shown("rolo")) << "offered once";
}

TEST_F(RewardProgrammeTest, TheUpdatePromptComparesTheVersionWhenAsked) {
  struct Case {
    int update;
    const char* updateTo;
    bool shown;
  };
  for (const Case& c : {Case{1, "1.0.0", false}, Case{1, "2.0.0", true}, Case{1, "", true}, Case{0, "2.0.0", false}}) {
    game.engine.services().application.version = "1.0.0";
    // Each case gets a new scene, so a prompt shown by the case before cannot pass for this one's.
    Open();
    json config = FullConfig();
    config["Update"] = c.update;
    config["UpdateTo"] = c.updateTo;
    Programme().SEmen();
    Answer(true, config);
    Frames(1);
    EXPECT_EQ(Shown("IpThe"), c.shown) << c.update << " " << c.updateTo;
  }
}

TEST_F(RewardProgrammeTest, AnAnswerAfterItsSceneIsGoneStillStoresTheConfiguration) {
  Open();
  Open();  // the scene that asked is gone; its answer is still in flight
  Answer(true, FullConfig());
  Frames(2);
  EXPECT_EQ(store().GetInt("Moo1"), 1);
  EXPECT_EQ(store().GetInt("ha3"), 700);
  // ShPr2 is not set in this test, so an earlier offer is not what keeps the panel hidden.
  EXPECT_FALSE(Shown("rolo")) << "the new scene's component did not ask";
}

TEST_F(RewardProgrammeTest, TheLoadingScreenClearsTwoSwitchesAndOpensTheGame) {
  // All three start at 1, so that clearing two of them and sparing the third can both be seen.
  store().SetInt("Moo1", 1);
  store().SetInt("Moo2", 1);
  store().SetInt("Moo3", 1);
  game.engine.scenes().RequestLoad(SceneNames::kLoading);
  Frames(1);
  EXPECT_EQ(store().GetInt("Moo1"), 0);
  EXPECT_EQ(store().GetInt("Moo2"), 0);
  EXPECT_EQ(store().GetInt("Moo3"), 1);
  EXPECT_EQ(store().GetInt("CholPl"), 1);
  // The load comes about two and a half seconds in: one frame and 2.45 s are too early, another
  // tenth of a second is enough.
  Seconds(2.45);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), SceneNames::kLoading);
  Seconds(0.1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), SceneNames::kGame);
}

}  // namespace
}  // namespace tf::testing
