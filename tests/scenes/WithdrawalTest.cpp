// The withdrawal panel on the real "Game" scene: its refusals, the request's exact form, and the
// sent notice. Posts are answered by the recorder, as in a scenario run.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Color.h"
#include "platform/ui/Text.h"
#include "rewards/RewardSettings.h"
#include "rewards/WaitingRequests.h"
#include "rewards/WithdrawalForm.h"
#include "tests/support/ProgrammeFixture.h"

namespace tf::testing {
namespace {

// Follows a withdrawal from the filled-in panel to the posted form. A test opens the panel with a
// chosen balance, picks an option, types the two contact fields and presses chelShop; the request
// is then either refused, with balance and counter as they were, or it takes the coins, counts up
// and posts one body. Markers and the sent notice run on scene time, which the tests step
// themselves. The last tests turn to requests that wait for a connection, first through the panel
// and then as plain wording.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class WithdrawalTest : public ProgrammeTest {
 protected:
  // The balance is stored before the scene opens, so that its start reads it. A second call within
  // a test gives a new scene with no option chosen. The method returns void because ASSERT_TRUE
  // leaves it with a plain return.
  void OpenPanel(int balance) {
    store().SetInt("Blokin", balance);
    Open();
    ASSERT_TRUE(Click("Button_Withdraw"));
    // Drops posts recorded while opening, so that a test counts its own from zero.
    Events("post");
  }
  void Fill(const std::string& email, const std::string& number) {
    Type("shopk", email);
    Type("shupk", number);
  }
  // An empty field shows its placeholder, so that is where a refusal can be seen.
  Color Placeholder(const char* field) { return GameObject::Find(field)->GetComponent<InputField>()->placeholder->color; }
  // Options count from 0 here but from 1 on the buttons: Opshak1 belongs to mem1[0].
  Color Marker(int option) { return Programme().mem1[static_cast<size_t>(option)]->GetComponent<Text>()->color; }
  // Empties the recorder as well, so a second call returns only what was posted since. The target
  // of each post is checked on the way, which spares the tests from repeating it.
  std::vector<std::string> PostedBodies() {
    std::vector<std::string> bodies;
    for (const auto& post : Events("post")) {
      EXPECT_EQ(post["url"], RewardSettings::Current().withdrawalFormUrl);
      bodies.push_back(post["body"]);
    }
    return bodies;
  }
};

TEST_F(WithdrawalTest, EveryRefusalMarksWhatIsMissingAndTakesNothing) {
  OpenPanel(999999);
  const Color plain = Placeholder("shopk");
  Click("chelShop");
  EXPECT_EQ(Placeholder("shopk"), kRed) << "both empty: the e-mail field is marked";
  EXPECT_EQ(Placeholder("shupk"), plain);

  // A new panel, so that the red mark of the first refusal is not taken for one of this step.
  OpenPanel(999999);
  Fill("me@example.com", "");
  Click("chelShop");
  EXPECT_EQ(Placeholder("shopk"), plain);
  EXPECT_EQ(Placeholder("shupk"), kRed);

  Fill("me@example.com", "123");
  Click("chelShop");
  EXPECT_TRUE(PostedBodies().empty()) << "no option chosen";
  // Four is one past the three options: no marker shows, and the next click is refused like the
  // one before.
  Programme().Opshak(4);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(("mem1[" + std::to_string(i) + "]").c_str()));
  Click("chelShop");
  EXPECT_TRUE(PostedBodies().empty());

  Click("Opshak1");
  EXPECT_TRUE(Shown("mem1[0]"));
  Click("chelShop");
  EXPECT_EQ(Marker(0), kRed) << "999,999 coins do not pay for 1,000,000";
  // 0.9 s and then 0.2 s more bracket the one second for which the marker stays red.
  Seconds(0.9);
  EXPECT_EQ(Marker(0), kRed);
  Seconds(0.2);
  EXPECT_EQ(Marker(0), kWhite);
  EXPECT_EQ(store().GetInt("Blokin"), 999999);
  EXPECT_EQ(store().GetInt("ColClick"), 0);
  EXPECT_TRUE(PostedBodies().empty());
}

TEST_F(WithdrawalTest, ARequestTakesTheCoinsAndPostsTheElevenFieldsAsTheyStand) {
  // The stored values differ from one another, so one sent in the wrong field is noticed. ShoKo
  // and ShoDl share a field, as "12 / 3".
  store().SetString("Timed", "12/23/26 10:00:00");
  store().SetInt("CholPl", 4);
  store().SetInt("ShoKo", 12);
  store().SetInt("ShoDl", 3);
  store().SetString("playerNameg", "Id41");
  struct Case {
    const char* what;
    int balance, option, method, reported;
    int left;
    const char* sum;
  };
  // Option 1 costs 1,000,000 coins and option 3 costs 2,000,000, which leaves 500,000 of
  // 2,500,000. The first balance equals its price, so an exact match is enough.
  const std::vector<Case> cases = {{"the smallest payout", 1000000, 1, 2, 0, 0, "10"},
                                   {"the largest, task reported", 2500000, 3, 1, 1, 500000, "20"}};
  int requests = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().SetInt("Tok", c.reported);
    // Answer and date are stored in both cases, but while Tok is 0 the form must send "0" in their
    // two fields.
    store().SetString("SsolTik", "tiktok.com/@someone.who.plays");
    store().SetString("DaTik", "12/24/26 09:00:00");
    OpenPanel(c.balance);
    Click(("Opshak" + std::to_string(c.option)).c_str());
    Click(("OpWhak" + std::to_string(c.method)).c_str());
    // Cyrillic letters, a plus and blanks take the check of the body beyond plain ASCII letters
    // and digits.
    Fill("олена@example.com", "+380 67 123 45 67");
    ASSERT_TRUE(Click("chelShop"));
    ++requests;
    EXPECT_EQ(store().GetInt("Blokin"), c.left);
    EXPECT_EQ(Programme().Blka->text, std::to_string(c.left));
    // The count is kept in the store, so it runs on into the second case's new scene: 1, then 2.
    // The same number is sent in the form.
    EXPECT_EQ(store().GetInt("ColClick"), requests);
    const WithdrawalForm expected{"12/23/26 10:00:00", "олена@example.com", "+380 67 123 45 67", std::to_string(requests), c.sum,
                                  std::to_string(c.method), "4", "12 / 3", "Id41",
                                  c.reported ? "tiktok.com/@someone.who.plays" : "0", c.reported ? "12/24/26 09:00:00" : "0"};
    EXPECT_EQ(PostedBodies(), std::vector<std::string>{expected.Body()});
    for (const std::string& line : game.log)
      for (const char* secret : {"олена", "123 45", "someone.who"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;

    EXPECT_TRUE(Shown("mm1[3]"));
    EXPECT_FALSE(Shown("mm1[0]"));
    // The notice opened with the click, so 2.9 s is still within its three seconds and 0.2 s more
    // is past them.
    Seconds(2.9);
    EXPECT_TRUE(Shown("shapk"));
    Seconds(0.2);
    EXPECT_FALSE(Shown("shapk")) << "the sent notice closes the panel after three seconds";
    // The panel is closed by now, so the object's own switch is read instead of its visibility.
    EXPECT_TRUE(Programme().mm1[0]->activeSelf()) << "ready for the next request";
  }
}

TEST_F(WithdrawalTest, SendRepeatsTheRequestOfThisSceneAndNothingBeforeOne) {
  OpenPanel(1000000);
  Programme().Send();
  EXPECT_TRUE(PostedBodies().empty()) << "nothing was filled in this scene";
  Click("Opshak1");
  Fill("me@example.com", "1");
  Click("chelShop");
  const std::vector<std::string> first = PostedBodies();
  ASSERT_EQ(first.size(), 1u);
  Programme().Send();
  Frames(2);  // one post at a time: the copy goes once the first is answered
  // The request's number is one of the fields, so equal bodies also show that the copy was not
  // counted as a new request.
  EXPECT_EQ(PostedBodies(), first);
  EXPECT_EQ(store().GetInt("Blokin"), 0) << "sent again, paid once";
}

TEST_F(WithdrawalTest, ARequestTheBalanceCannotPayIsNoRequestEvenAskedDirectly) {
  OpenPanel(400);
  Programme().Opshak(2);
  Fill("me@example.com", "1");
  // Called without the button, so the refusal has to come from sfotka itself.
  Programme().sfotka();
  EXPECT_EQ(store().GetInt("Blokin"), 400);
  EXPECT_EQ(store().GetInt("ColClick"), 0);
  EXPECT_TRUE(PostedBodies().empty());
}

}  // namespace
}  // namespace tf::testing

namespace tf::testing {
namespace {

TEST_F(WithdrawalTest, APlayerSeesThatARequestStillWaitsForAConnection) {
  OpenPanel(1000000);
  Programme().BASE_URL = "http://127.0.0.1:9/form";  // nothing listens there: refused at once
  Click("Opshak1");
  Fill("me@example.com", "1");
  Click("chelShop");
  Seconds(3.1);  // the sent notice closes the panel
  ASSERT_TRUE(Click("Button_Withdraw"));
  const Text* waiting = GameObject::Find("Waiting")->GetComponent<Text>();
  // The refused connection takes real time, which the scene's clock does not measure. Each round
  // therefore sleeps 5 ms and runs one frame to let the text change. The loop ends at the first
  // text or after 200 rounds, about a second of sleep, so a line that never comes fails the
  // comparison below instead of hanging the test.
  for (int i = 0; i < 200 && waiting->text.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frames(1);
  }
  EXPECT_EQ(waiting->text, "1 request is waiting for a connection. It is sent as soon as there is one.");
  EXPECT_EQ(store().GetInt("Blokin"), 0) << "taken once, whatever the network does";
}

TEST(WaitingRequestsTest, TheLineSaysHowManyWaitAndHowManyWereTurnedDown) {
  // The first number counts waiting requests, the second those turned down; a count of 0 leaves
  // its sentence out.
  EXPECT_EQ(WaitingRequests::Words(0, 0), "");
  EXPECT_EQ(WaitingRequests::Words(2, 0), "2 requests are waiting for a connection. They are sent as soon as there is one.");
  EXPECT_EQ(WaitingRequests::Words(1, 1),
            "1 request is waiting for a connection. It is sent as soon as there is one. "
            "1 request was turned down by the payout service.");
  EXPECT_EQ(WaitingRequests::Words(0, 3), "3 requests were turned down by the payout service.");
}

// A read-only store keeps a new request in memory only: it still goes, but only in this run.
TEST(WaitingRequestsTest, RequestsTheDeviceCouldNotSaveAskThePlayerToKeepTheGameOpen) {
  // The third number counts the waiting requests that could not be saved; above 0 it replaces the
  // promise to send them later with the plea to keep the game open.
  EXPECT_EQ(WaitingRequests::Words(1, 0, 1),
            "1 request is waiting for a connection. This device could not save it: keep the game open until it is sent.");
  // Only part is unsaved, so the number is spelled out, and the closing "it is sent" follows that
  // 1, not the 3 that wait.
  EXPECT_EQ(WaitingRequests::Words(3, 0, 1),
            "3 requests are waiting for a connection. This device could not save 1 of them: keep the game open until it "
            "is sent.");
  // With both waiting requests unsaved "them" is enough, and the sentence about the one turned
  // down still comes last.
  EXPECT_EQ(WaitingRequests::Words(2, 1, 2),
            "2 requests are waiting for a connection. This device could not save them: keep the game open until they are "
            "sent. 1 request was turned down by the payout service.");
}

}  // namespace
}  // namespace tf::testing
