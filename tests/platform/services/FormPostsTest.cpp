// Form posts as a player's game makes them: the store's file, the real HTTP client, a web form's
// endpoint on this machine answering as each case scripts it, and frames on the fixed clock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/base/RandomSource.h"
#include "platform/data/Settings.h"
#include "platform/data/Store.h"
#include "platform/services/DebugLog.h"
#include "platform/services/FormPosts.h"
#include "platform/services/OutboxSender.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/services/http/FormBody.h"
#include "platform/time/Clock.h"
#include "tests/support/FormEndpoint.h"
#include "tests/support/PlayerGame.h"
#include "tests/support/TestGame.h"

namespace tf {

// GoogleTest finds this through argument-dependent lookup, so it has to stand in `tf` itself:
// inside the unnamed namespace below it would not be found, and a failed comparison would print a
// bare number or bytes.
void PrintTo(FormPostOutcome outcome, std::ostream* out) {
  switch (outcome) {
    case FormPostOutcome::Delivered:
      *out << "Delivered";
      break;
    case FormPostOutcome::Refused:
      *out << "Refused";
      break;
    // Reached by the value -1, which the queue test casts to the enum for a post whose answer
    // never came.
    default:
      *out << "not arrived";
  }
}

namespace {

using namespace std::chrono_literals;
using testing::FormEndpoint;
using testing::LocalHttpServer;
using testing::PlayerGame;
using Reply = FormEndpoint::Reply;

// What the player typed goes in every body, so a log line that leaks it is caught.
const std::string kEmail = "ada@example.com";
// `n` has to stay the first field: the queue test reads the post's number from the third character
// of the body. Body(1) is "n=1&mail=ada%40example.com".
std::string Body(int n) { return FormBody().Add("n", std::to_string(n)).Add("mail", kEmail).text(); }

class FormPostsTest : public ::testing::Test {
 protected:
  // The number keeps the cases of one looped test apart. On a shared store file, a case would
  // start with the coins and the refused posts of the case before it.
  std::filesystem::path StoreFile(int run = 0) const { return folder_.path / ("store-" + std::to_string(run) + ".db"); }
  TempFolder folder_;
};

// The step is 2 to the power of the failures, capped at 300 seconds. The delay is half the step
// plus `uniform` times the other half. A Retry-After can lengthen that delay up to the same cap,
// but never shortens it.
TEST(FormPostsRetryTest, RetriesWaitHalfTheirStepAndUpToAllOfItDoublingToFiveMinutes) {
  struct Case {
    int failures;
    std::optional<int> retryAfter;
    double uniform;
    double seconds;
  };
  // Two failures give a step of 4, so uniform 0.5 waits 2 + 0.5 * 2 = 3. Nine failures would give
  // 512, capped to 300, so the wait starts at 150. After five failures the wait of 16 outlasts a
  // Retry-After of 2, while a Retry-After of 100000 is cut to 300.
  const Case cases[] = {
      {1, {}, 0.0, 1.0},   {1, {}, 0.999, 1.999}, {2, {}, 0.0, 2.0},       {2, {}, 0.5, 3.0},    {3, {}, 0.0, 4.0},
      {8, {}, 0.0, 128.0}, {9, {}, 0.0, 150.0},   {9, {}, 0.999, 299.85},  {40, {}, 0.5, 225.0}, {1, 30, 0.5, 30.0},
      {1, 0, 0.5, 1.5},    {5, 2, 0.0, 16.0},     {1, 100000, 0.0, 300.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(OutboxSender::RetryDelay(c.failures, c.retryAfter, c.uniform), c.seconds, 1e-9)
        << c.failures << " failures, Retry-After " << c.retryAfter.value_or(-1) << ", uniform " << c.uniform;
}

// Three posts queued at once, while the endpoint behaves as the case says. Whatever it does,
// every post reaches it as queued, in order, and only a post that got no answer comes twice.
TEST_F(FormPostsTest, EveryPostArrivesAsQueuedInOrderWhateverTheEndpointDoes) {
  using Outcome = FormPostOutcome;
  struct Case {
    const char* name;
    // One reply for each request in turn. The cases script just the first request and rely on the
    // endpoint to answer the later ones with success.
    std::vector<Reply> script{};
    bool serverStartsAfterAFailure = false;
    std::vector<int> arrivals{1, 2, 3};  // which post reached the endpoint, in order
    std::vector<Outcome> outcomes{Outcome::Delivered, Outcome::Delivered, Outcome::Delivered};
    // A maximum of 0 means that the case does not check the gap.
    double minRetryGap = 0, maxRetryGap = 0;  // game seconds between the first post's first two attempts
  };
  // A first failure waits from 1 up to 2 seconds, and the bounds 0.98 and 2.25 leave room for
  // whole frames around that. With Retry-After 3 the header outlasts the own delay, so the gap is
  // about 3. The 400 case keeps the default arrivals, because a refused post is not tried again.
  const Case cases[] = {
      {.name = "answered 200"},
      {.name = "500, then 200",
       .script = {{.status = 500}},
       .arrivals = {1, 1, 2, 3},
       .minRetryGap = 0.98,
       .maxRetryGap = 2.25},
      {.name = "429 with Retry-After",
       .script = {{.status = 429, .retryAfterSeconds = 3}},
       .arrivals = {1, 1, 2, 3},
       .minRetryGap = 2.98,
       .maxRetryGap = 3.25},
      {.name = "400: refused, kept, the rest go on",
       .script = {{.status = 400}},
       .outcomes = {Outcome::Refused, Outcome::Delivered, Outcome::Delivered}},
      {.name = "an answer later than the client waits", .script = {{.delay = 1500ms}}, .arrivals = {1, 1, 2, 3}},
      {.name = "refused connection, then the server comes up", .serverStartsAfterAFailure = true},
  };
  for (int index = 0; const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path storeFile = StoreFile(++index);
    FormEndpoint endpoint(c.script);
    // The port is chosen before any server runs on it, since the posts need their address even in
    // the case where nothing listens yet.
    const int port = LocalHttpServer::UnusedPort();
    if (!c.serverStartsAfterAFailure) endpoint.server.Start(port);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/form";
    {
      // The inner block ends this game before `again` opens the same store file further down.
      PlayerGame game(storeFile);
      std::vector<Pending<FormPostOutcome>> posts;
      int coins = 1000;
      // Each post carries its payment as a callback, which takes 100 off: 900, 800, then 700. The
      // last figure is what the next run has to read back.
      for (int n = 1; n <= 3; ++n)
        posts.push_back(FormPosts::Queue(url, Body(n), [&] { Store::SetInt("coins", coins -= 100); }));
      EXPECT_EQ(FormPosts::Waiting(), 3);
      // Posts go out in order, so a second hand-over while the server is down can only be the
      // first post's retry. That proves one attempt has failed before the server starts, and the
      // `is_running` check keeps it from being started twice.
      const auto startServerOnRetry = [&] {
        if (c.serverStartsAfterAFailure && !endpoint.server.server().is_running() && game.handedOver.size() >= 2)
          endpoint.server.Start(port);
      };
      ASSERT_TRUE(game.RunUntil([&] { return FormPosts::Waiting() == 0; }, 60.0, startServerOnRetry));

      std::vector<Outcome> outcomes;
      // Reading `value()` is left to posts that are ready. The others get -1, which equals no
      // outcome and so fails the comparison below.
      for (const auto& post : posts) outcomes.push_back(post.ready() ? post.value() : static_cast<Outcome>(-1));
      EXPECT_EQ(outcomes, c.outcomes);
      // The first post is the only one that any case has refused, so its outcome decides for the
      // whole case.
      const bool refused = c.outcomes[0] == Outcome::Refused;
      EXPECT_EQ(FormPosts::Refused(), refused ? 1 : 0);
      if (refused) {
        ASSERT_EQ(game.log.size(), 1u) << "exactly one line says so";
        EXPECT_NE(game.log[0].find(url), std::string::npos) << game.log[0];
        EXPECT_NE(game.log[0].find("400"), std::string::npos) << game.log[0];
        // The search is for "ada" because the @ is percent-encoded in the body, so a leaked body
        // would not contain the full address.
        EXPECT_EQ(game.log[0].find("ada"), std::string::npos) << "never the body: " << game.log[0];
      } else {
        EXPECT_TRUE(game.log.empty()) << ::testing::PrintToString(game.log);
      }
      if (c.maxRetryGap > 0) {
        ASSERT_GE(game.handedOver.size(), 2u);
        // In the cases with a gap the first reply is a failure, so the first two hand-overs are
        // both attempts of post 1.
        const double gap = game.handedOver[1].time - game.handedOver[0].time;
        EXPECT_GE(gap, c.minRetryGap);
        EXPECT_LE(gap, c.maxRetryGap);
      }
      // The values match only if nothing has drawn from the game's source yet. Retry jitter taken
      // from it would shift every later random number of the game.
      EXPECT_EQ(game.engine.services().random.Value(), RandomSource(1).Value())
          << "retries leave the game's Random alone";
    }

    const std::vector<FormEndpoint::Arrival> arrivals = endpoint.arrivals();
    std::vector<int> which;
    std::map<std::string, std::string> keyOfBody;
    for (const auto& arrival : arrivals) {
      // The character at index 2 of "n=2&mail=..." is '2', which becomes 2. This holds for
      // one-digit numbers only. An empty body counts as 0, which no case expects.
      which.push_back(arrival.body.empty() ? 0 : arrival.body[2] - '0');
      EXPECT_EQ(arrival.contentType, "application/x-www-form-urlencoded");
      EXPECT_EQ(arrival.key.size(), 32u);
      // `emplace` leaves an existing entry alone and returns it, so a repeated body is compared
      // with the key of its first copy.
      const auto [known, fresh] = keyOfBody.emplace(arrival.body, arrival.key);
      EXPECT_EQ(known->second, arrival.key) << "a second copy carries the first one's key";
    }
    EXPECT_EQ(which, c.arrivals);
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(keyOfBody.count(Body(n)), 1u) << "post " << n << " arrives exactly as queued";
    // With the three bodies found above, a total of three rules out a body that was altered on the
    // way.
    EXPECT_EQ(keyOfBody.size(), 3u);

    // The next run finds the payments made and nothing left to send, the refused post kept.
    PlayerGame again(storeFile);
    EXPECT_EQ(Store::GetInt("coins"), 700);
    EXPECT_EQ(FormPosts::Waiting(), 0);
    EXPECT_EQ(FormPosts::Refused(), c.outcomes[0] == Outcome::Refused ? 1 : 0);
    // The condition never holds, so the frames run for the full 0.5, giving any post wrongly left
    // in the store a chance to go out.
    again.RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(endpoint.arrivals().size(), arrivals.size()) << "nothing is sent twice across runs";
  }
}

// A post whose address the client refuses is refused like a 4xx, and later posts still go.
TEST_F(FormPostsTest, AnAddressTheGameMayNotPostToIsRefusedAndKept) {
  FormEndpoint endpoint;
  endpoint.server.Start();
  PlayerGame game(StoreFile());
  // Plain http to a host other than this device is not allowed, so this post fails on its address
  // alone.
  const Pending<FormPostOutcome> refused = FormPosts::Queue("http://forms.example/post", Body(1));
  const Pending<FormPostOutcome> delivered = FormPosts::Queue(endpoint.Url(), Body(2));
  // Waiting for the second post is enough: the posts are settled in order, so the first has its
  // outcome by then and its `value()` can be read.
  ASSERT_TRUE(game.RunUntil([&] { return delivered.ready(); }));
  EXPECT_EQ(refused.value(), FormPostOutcome::Refused);
  EXPECT_EQ(FormPosts::Refused(), 1);
  ASSERT_EQ(game.log.size(), 1u);
  EXPECT_NE(game.log[0].find("http://forms.example/post"), std::string::npos) << game.log[0];
  EXPECT_EQ(game.log[0].find("ada"), std::string::npos) << game.log[0];
  EXPECT_EQ(endpoint.arrivals().size(), 1u);
}

// A headless or test run: posts are answered 200 at once and recorded with their exact body,
// except those to a loopback http:// address, which reach that server.
TEST_F(FormPostsTest, TheRecorderAnswersAtOnceAndLetsLoopbackPostsThrough) {
  FormEndpoint endpoint;
  endpoint.server.Start();
  TestGame game(folder_.path);
  game.engine.services().events.SetRecording(true);
  const Pending<FormPostOutcome> recorded = FormPosts::Queue("https://forms.example/post", Body(1));
  // `ordered_json` compares members in sequence, so the order kind, url, body is part of what is
  // checked.
  const nlohmann::ordered_json post = {{"kind", "post"}, {"url", "https://forms.example/post"}, {"body", Body(1)}};
  EXPECT_EQ(game.engine.services().events.TakeAll(), std::vector{post}) << "an event the moment it is handed over";
  game.RunFrames(1);
  ASSERT_TRUE(recorded.ready()) << "answered in the next frame, as the network would";
  EXPECT_EQ(recorded.value(), FormPostOutcome::Delivered);

  const Pending<FormPostOutcome> sent = FormPosts::Queue(endpoint.Url(), Body(2));
  // The server answers in real time while frames run on a fixed clock, so each round sleeps
  // briefly. The 5000 rounds allow at least half a second before the test gives up.
  for (int frame = 0; frame < 5000 && !sent.ready(); ++frame) {
    game.RunFrames(1);
    std::this_thread::sleep_for(100us);
  }
  ASSERT_TRUE(sent.ready());
  EXPECT_EQ(sent.value(), FormPostOutcome::Delivered);
  ASSERT_EQ(endpoint.arrivals().size(), 1u);
  EXPECT_EQ(endpoint.arrivals()[0].body, Body(2));
}

}  // namespace
}  // namespace tf
