// The HTTP client against a real server on this machine: what each kind of answer comes to,
// what is sent, the limits, TLS, and that a client going away leaves nothing behind.
#include "platform/services/http/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/DataPaths.h"
#include "platform/services/MainThreadQueue.h"
#include "tests/support/LocalHttpServer.h"

namespace tf {

// Failures name the outcome rather than show its bytes.
void PrintTo(HttpResponse::Outcome outcome, std::ostream* out) {
  // Indexed by the enum's value, so the names must keep the enum's order. An outcome added there
  // needs a name here, or the index runs past the end.
  constexpr const char* kNames[] = {"Success", "NotAllowed", "NetworkError", "Timeout", "HttpStatus", "TooLarge"};
  *out << kNames[static_cast<int>(outcome)];
}

namespace {

using namespace std::chrono_literals;
using Outcome = HttpResponse::Outcome;
using testing::LocalHttpServer;

// 65536 bytes. The outcome table asks for exactly this many and for one more, to pin the limit as
// inclusive.
constexpr std::size_t kLimit = 64 * 1024;

// A client on a queue of its own, which the test drains in place of frame step 6.
class ClientFixture : public ::testing::Test {
 protected:
  // Can be called again within a test to replace the client with one under other limits. Options
  // that such a call leaves out take the struct's own defaults, not the values listed here.
  void Open(HttpClientOptions options = {.connectTimeoutSeconds = 5, .totalTimeoutSeconds = 10, .maxResponseBytes = kLimit}) {
    client = std::make_unique<HttpClient>(options, queue);
  }

  // Drains the queue until the response is there.
  HttpResponse Await(const Pending<HttpResponse>& pending) {
    // Longer than the 10 s total timeout of the usual client, so a stuck request ends as the
    // client's own Timeout before this deadline gives up on it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!pending.ready() && std::chrono::steady_clock::now() < deadline) {
      // A response becomes ready only through Drain on this thread, so the loop has to keep
      // draining; sleeping alone would never end it.
      std::this_thread::sleep_for(1ms);
      queue.Drain();
    }
    if (!pending.ready()) ADD_FAILURE() << "no response within 20 s";
    // A missing response has already been recorded as a failure. The empty one returned here keeps
    // value() from being called on a pending that holds nothing.
    return pending.ready() ? pending.value() : HttpResponse{};
  }
  HttpResponse Get(const std::string& url) { return Await(client->Fetch({.url = url})); }

  MainThreadQueue queue;
  std::unique_ptr<HttpClient> client;  // after the queue, which it posts to
};

class HttpClientTest : public ClientFixture {
 protected:
  HttpClientTest() {
    AddRoutes(server.server());
    server.Start();
    Open();
  }
  ~HttpClientTest() override { client.reset(); }  // first: the server would wait out its open connections

  void AddRoutes(httplib::Server& routes) {
    // Counts what the server handled, which lets a test show that a refused address never got this
    // far.
    routes.set_logger([this](const httplib::Request&, const httplib::Response&) { ++requestsSeen; });
    routes.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.status = std::stoi(request.matches[1]);
      response.set_content("answer " + request.matches[1].str(), "text/plain");
    });
    // Points to a route that answers 200, so a client that followed the redirect would show 200
    // with a body instead of the 302 expected.
    routes.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/status/200"); });
    routes.Get(R"(/bytes/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "application/octet-stream");
    });
    // Without the "after" parameter the answer has no Retry-After header at all. The server
    // decodes the query first, so %20 in the test's address becomes a space in the header.
    routes.Get("/retry", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 429;
      if (request.has_param("after")) response.set_header("Retry-After", request.get_param_value("after"));
    });
    routes.Get(R"(/slow/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
      // Counted before the sleep, so a test can wait until its request is inside the handler and
      // then act while the answer is still outstanding.
      ++slowArrived;
      server.Sleep(std::chrono::milliseconds(std::stoi(request.matches[1])));
      response.set_content("late", "text/plain");
    });
    routes.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
      // Chunked, so no Content-Length tells the client the size beforehand; it has to count the
      // bytes as they arrive. The provider returns false when a write fails, as it does after the
      // client hangs up, and that ends the answer.
      response.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
        const std::string chunk(16 * 1024, 'x');
        if (++chunksSent == kEndlessChunks) sink.done();
        return sink.write(chunk.data(), chunk.size()) && server.Sleep(10ms);
      });
    });
    // Puts the method, both X-Step values, the content type and the body into one line, so a
    // single comparison covers all that was sent. Asking for the header by index 0 and 1 shows the
    // order of the repeated ones.
    routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.method + " " + request.get_header_value("X-Step", 0) + "," +
                               request.get_header_value("X-Step", 1) + " " + request.get_header_value("Content-Type") +
                               " " + request.body,
                           "text/plain");
    });
    // A gate: each handler counts itself in, wakes the others and waits until three have arrived.
    // wait_for gives up the lock while waiting, which lets the next handler in. If the third does
    // not come within 5 s the predicate is still false and the answer is 503.
    routes.Get("/together", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(gateMutex);
      ++together;
      gateChanged.notify_all();
      response.status = gateChanged.wait_for(lock, 5s, [this] { return together >= kTogether; }) ? 200 : 503;
    });
  }

  // Until the client's thread has posted what it has for the main thread.
  void AwaitHandOver() {
    while (queue.pendingCount() == 0) std::this_thread::sleep_for(1ms);
  }

  static constexpr int kEndlessChunks = 1000;  // 16 MB over ten seconds
  static constexpr int kTogether = 3;

  LocalHttpServer server;
  // The counters are atomic because the server's threads raise them while the test's thread reads
  // them.
  std::atomic<int> requestsSeen{0};
  std::atomic<int> slowArrived{0};
  std::atomic<int> chunksSent{0};
  std::mutex gateMutex;
  std::condition_variable gateChanged;
  // A plain int, because it is read and written only with gateMutex held.
  int together = 0;
};

TEST_F(HttpClientTest, EachAnswerComesToItsOutcome) {
  struct Case {
    const char* what;
    std::string url;
    Outcome outcome;
    int status;
    std::string body;
  };
  // A zero status marks rows whose status is not compared. Those are the answers that were cut off
  // or never came, where the outcome and the empty body are what counts.
  const std::vector<Case> cases = {
      {"a 200 with its body", server.Url("/status/200"), Outcome::Success, 200, "answer 200"},
      {"another 2xx", server.Url("/status/202"), Outcome::Success, 202, "answer 202"},
      {"a 500 is a failure, with its status and body", server.Url("/status/500"), Outcome::HttpStatus, 500, "answer 500"},
      {"a 404", server.Url("/status/404"), Outcome::HttpStatus, 404, "answer 404"},
      {"a redirect is not followed", server.Url("/moved"), Outcome::HttpStatus, 302, ""},
      {"a body of exactly the limit", server.Url("/bytes/" + std::to_string(kLimit)), Outcome::Success, 200,
       std::string(kLimit, 'x')},
      {"a length one over the limit", server.Url("/bytes/" + std::to_string(kLimit + 1)), Outcome::TooLarge, 0, ""},
      {"localhost by name", server.Url("/status/200", "localhost"), Outcome::Success, 200, "answer 200"},
      {"a refused connection", "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/",
       Outcome::NetworkError, 0, ""},
  };
  for (const Case& c : cases) {
    const HttpResponse response = Get(c.url);
    EXPECT_EQ(response.outcome, c.outcome) << c.what << ": " << response.error;
    EXPECT_EQ(response.ok(), c.outcome == Outcome::Success) << c.what;
    if (c.status != 0) {
      EXPECT_EQ(response.status, c.status) << c.what;
    }
    EXPECT_EQ(response.body, c.body) << c.what;
    EXPECT_EQ(response.error.empty(), response.ok()) << c.what << ": a failure says why, a success says nothing";
  }
}

// Content-Type stands between the two X-Step headers, so the echo also shows that a header in the
// middle does not disturb the order of a repeated name.
TEST_F(HttpClientTest, APostCarriesItsHeadersInOrderAndItsBody) {
  const HttpResponse response = Await(client->Fetch({.method = HttpRequest::Method::Post,
                                                     .url = server.Url("/echo"),
                                                     .headers = {{"X-Step", "first"},
                                                                 {"Content-Type", "application/json"},
                                                                 {"X-Step", "second"}},
                                                     .body = R"({"coins":25})"}));
  ASSERT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, R"(POST first,second application/json {"coins":25})");
}

TEST_F(HttpClientTest, RetryAfterIsReadInSecondsOrAsADate) {
  char inAMinute[64];
  const std::time_t later = std::time(nullptr) + 60;
  // strftime turns %% into a single percent sign, so "%%20" leaves "%20", an encoded space. One
  // minute after the epoch would read "Thu,%2001%20Jan%201970%2000:01:00%20GMT". gmtime is used
  // because the date is labelled GMT.
  std::strftime(inAMinute, sizeof inAMinute, "%a,%%20%d%%20%b%%20%Y%%20%H:%M:%S%%20GMT", std::gmtime(&later));
  struct Case {
    std::string query;
    // Bounds on the seconds read, both ends included. Empty bounds mean that no value may be
    // reported.
    std::optional<int> least;
    std::optional<int> most;
  };
  // The date case allows 58 to 60 because time passes between building the address and reading the
  // header. A date already past gives 0 rather than a negative wait, while text that is neither
  // form gives nothing.
  const std::vector<Case> cases = {
      {"?after=120", 120, 120},
      {std::string("?after=") + inAMinute, 58, 60},
      {"?after=Wed,%2021%20Oct%202015%2007:28:00%20GMT", 0, 0},  // passed already
      {"?after=soon", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const HttpResponse response = Get(server.Url("/retry" + c.query));
    EXPECT_EQ(response.outcome, Outcome::HttpStatus) << c.query;
    EXPECT_EQ(response.status, 429) << c.query;
    ASSERT_EQ(response.retryAfterSeconds.has_value(), c.least.has_value()) << c.query;
    // The presence check above has passed, so an empty bound means there is no value to compare.
    if (!c.least) continue;
    EXPECT_GE(*response.retryAfterSeconds, *c.least) << c.query;
    EXPECT_LE(*response.retryAfterSeconds, *c.most) << c.query;
  }
}

TEST_F(HttpClientTest, ASlowAnswerFailsAtTheTotalTimeout) {
  // The server holds this answer for 5 s, far beyond 0.3 s, so only the timeout can end the
  // request.
  Open({.totalTimeoutSeconds = 0.3});
  const HttpResponse response = Get(server.Url("/slow/5000"));
  EXPECT_EQ(response.outcome, Outcome::Timeout) << response.error;
  EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, AnAnswerWithoutALengthIsCutAsSoonAsItPassesTheLimit) {
  const HttpResponse response = Get(server.Url("/endless"));
  EXPECT_EQ(response.outcome, Outcome::TooLarge) << response.error;
  EXPECT_TRUE(response.body.empty());
  // The limit is four chunks of 16 KB, so the fifth passes it. The bound of 100 chunks leaves room
  // for what the server had already written into the connection's buffers before it noticed the
  // client was gone.
  EXPECT_LT(chunksSent.load(), kEndlessChunks / 10) << "the client read on past its limit of " << kLimit << " bytes";
}

TEST_F(HttpClientTest, RequestsRunAtTheSameTime) {
  // Each answer waits for all of them to have arrived: one at a time, the first would fail.
  std::vector<Pending<HttpResponse>> pendings;
  // All three are sent before the first is awaited; awaiting inside this loop would leave the
  // first one alone at the gate.
  for (int i = 0; i < kTogether; ++i) pendings.push_back(client->Fetch({.url = server.Url("/together")}));
  // Draining for one response may deliver the others as well; Await then returns those at once.
  for (const auto& pending : pendings) EXPECT_EQ(Await(pending).status, 200);
}

TEST_F(HttpClientTest, AnAddressOutsideTheRuleIsAnsweredThroughTheQueueAndNothingIsSent) {
  const std::string port = std::to_string(server.port());
  // Two other schemes, plain http to a host that is not this machine, and an address without any
  // scheme.
  const std::vector<std::string> urls = {"ftp://127.0.0.1:" + port + "/", "file:///etc/hostname",
                                        "http://tilefall.example:" + port + "/", "127.0.0.1:" + port + "/status/200"};
  for (const std::string& url : urls) {
    const Pending<HttpResponse> pending = client->Fetch({.url = url});
    EXPECT_FALSE(pending.ready()) << url << ": even a refusal arrives on the queue, never from within Fetch";
    const HttpResponse response = Await(pending);
    EXPECT_EQ(response.outcome, Outcome::NotAllowed) << url;
    EXPECT_NE(response.error.find(url), std::string::npos) << response.error;
  }
  // An allowed request at the end proves that the server was reachable and counting, so the count
  // of one means that the four before it were not sent.
  EXPECT_TRUE(Get(server.Url("/status/200")).ok());
  EXPECT_EQ(requestsSeen.load(), 1) << "only the allowed request reached the server";
}

TEST_F(HttpClientTest, QuittingWithARequestInFlightReturnsAtOnceAndDeliversNothing) {
  // The handler holds the answer for 10 s, and the wait below makes sure it has started. The
  // client is thus destroyed in the middle of a request, not before it was sent.
  const Pending<HttpResponse> pending = client->Fetch({.url = server.Url("/slow/10000")});
  while (slowArrived == 0) std::this_thread::sleep_for(1ms);

  const auto before = std::chrono::steady_clock::now();
  client.reset();
  // Half a second is far less than the 10 s the handler would take, so a destructor that waited
  // for the answer cannot pass.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms) << "quitting waited on the server";

  // Gives any answer left behind a chance to arrive; the pending must stay empty even then.
  queue.Drain();
  EXPECT_FALSE(pending.ready());
}

TEST_F(HttpClientTest, AnAnswerStillInTheQueueWhenTheClientGoesIsNeverDelivered) {
  const Pending<HttpResponse> pending = client->Fetch({.url = server.Url("/status/200")});
  // Waits without draining, so the answer is already posted but not delivered when the client
  // goes. The test above covers the other half, a request still on the network.
  AwaitHandOver();
  client.reset();
  queue.Drain();
  EXPECT_FALSE(pending.ready());
}

// A server whose self-signed certificate names localhost, made fresh for each run.
class HttpClientTlsTest : public ClientFixture {
 protected:
  // Runs once, before the first fixture of the suite is constructed, because the server member
  // reads both files as it is built.
  static void SetUpTestSuite() {
    // Owned by the suite and shared by its tests; TearDownTestSuite deletes the files and then the
    // path itself.
    folder = new std::filesystem::path(DataPaths::MakeTempFolder("tf_tls_"));
    const std::string command = std::string(TILEFALL_OPENSSL_COMMAND) +
                                " req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                " -subj /CN=localhost -addext subjectAltName=DNS:localhost"
                                " -keyout '" + Key().string() + "' -out '" + Certificate().string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*folder);
    delete folder;
  }
  static std::filesystem::path Certificate() { return *folder / "certificate.pem"; }
  static std::filesystem::path Key() { return *folder / "key.pem"; }

  HttpClientTlsTest() {
    server.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("secret", "text/plain");
    });
    server.Start();
  }
  // The client goes before the server, as in HttpClientTest, so that no open connection holds up
  // the server's end.
  ~HttpClientTlsTest() override { client.reset(); }

  static inline std::filesystem::path* folder = nullptr;
  LocalHttpServer server{LocalHttpServer::Tls{.certificate = Certificate(), .key = Key()}};
};

TEST_F(HttpClientTlsTest, TheServerIsTrustedOnlyThroughItsCaFileAndOnlyUnderItsOwnName) {
  struct Case {
    const char* what;
    bool trustCaFile;
    std::string host;
    Outcome outcome;
  };
  // Each row differs from the next in one thing: the first two in the CA file, the last two in the
  // host. A self-signed certificate is its own issuer, so the server's certificate doubles as the
  // CA file.
  const std::vector<Case> cases = {
      {"an unknown issuer", false, "localhost", Outcome::NetworkError},
      {"trusted, under its name", true, "localhost", Outcome::Success},
      {"trusted, under another name", true, "127.0.0.1", Outcome::NetworkError},
  };
  for (const Case& c : cases) {
    // An empty path leaves the certificate file unset, and the test's own issuer is then unknown.
    Open({.caFile = c.trustCaFile ? Certificate() : std::filesystem::path()});
    const HttpResponse response = Get(server.Url("/", c.host));
    EXPECT_EQ(response.outcome, c.outcome) << c.what << ": " << response.error;
    EXPECT_EQ(response.body, c.outcome == Outcome::Success ? "secret" : "") << c.what;
  }
}

}  // namespace
}  // namespace tf
