// A game killed with form posts still to send: the next run on the same store file sends them,
// in order, and a post whose first copy may have reached the endpoint goes again with its key.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/Store.h"
#include "platform/services/FormPosts.h"
#include "tests/support/FormEndpoint.h"
#include "tests/support/PlayerGame.h"
#include "tests/support/TestGame.h"

extern char** environ;

namespace tf {
namespace {

using namespace std::chrono_literals;
using testing::FormEndpoint;
using testing::LocalHttpServer;
using testing::PlayerGame;

// The child program of tests/programs, its stdout on a pipe.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe(ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::vector<char*> argv{const_cast<char*>(TILEFALL_FORM_POSTS_CHILD)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, TILEFALL_FORM_POSTS_CHILD, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    out_ = ends[0];
  }
  ~Child() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) close(out_);
  }

  // The next line it printed, without its newline; empty once it has closed its stdout.
  std::string ReadLine() {
    std::string line;
    for (char c; read(out_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
  }
  // True when SIGKILL is what ended it.
  bool Kill() {
    kill(pid_, SIGKILL);
    int status = 0;
    const bool killed = waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    pid_ = -1;
    return killed;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  return done();
}

// The child queues three posts and is killed: while the endpoint is down (the posts wait for a
// retry), while the endpoint holds its answer to the first (in flight), or after the endpoint
// has answered the first but before a frame took the answer in.
TEST(FormPostsKillTest, PostsQueuedByAKilledGameGoOutInOrderInTheNextRun) {
  struct Case {
    const char* name;
    bool endpointUp;
    FormEndpoint::Reply first;
    const char* childMode;
    std::function<bool(FormEndpoint&)> killWhen;
    std::vector<std::string> arrivals;
  };
  const Case cases[] = {
      {"queued while the endpoint is down",
       false,
       {},
       "frames",
       [](FormEndpoint&) {
         std::this_thread::sleep_for(200ms);  // a few refused attempts
         return true;
       },
       {"n=1", "n=2", "n=3"}},
      {"in flight, the endpoint holding its answer",
       true,
       {.holdUntilReleased = true},
       "frames",
       [](FormEndpoint& endpoint) { return endpoint.arrivals().size() == 1; },
       {"n=1", "n=1", "n=2", "n=3"}},
      {"answered, the answer not yet taken in",
       true,
       {},
       "still",
       [](FormEndpoint& endpoint) { return endpoint.answered() == 1; },
       {"n=1", "n=1", "n=2", "n=3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::filesystem::path storeFile = folder.path / "store.db";
    FormEndpoint endpoint({c.first});
    const int port = LocalHttpServer::UnusedPort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/form";
    if (c.endpointUp) endpoint.server.Start(port);

    Child child({storeFile.string(), url, "3", c.childMode});
    ASSERT_EQ(child.ReadLine(), "queued");
    ASSERT_TRUE(WaitFor([&] { return c.killWhen(endpoint); }));
    ASSERT_TRUE(child.Kill());
    endpoint.Release();
    if (!c.endpointUp) endpoint.server.Start(port);

    PlayerGame next(storeFile);
    EXPECT_EQ(Store::GetInt("coins"), 700) << "the payments were committed with the posts";
    EXPECT_EQ(FormPosts::Waiting(), 3);
    ASSERT_TRUE(next.RunUntil([] { return FormPosts::Waiting() == 0; }));

    std::vector<std::string> bodies;
    for (const auto& arrival : endpoint.arrivals()) bodies.push_back(arrival.body);
    EXPECT_EQ(bodies, c.arrivals);
    const auto arrivals = endpoint.arrivals();
    if (arrivals.size() == 4) {
      EXPECT_EQ(arrivals[0].key, arrivals[1].key) << "the second copy can be told for one";
    }
    EXPECT_NE(arrivals.front().key, arrivals.back().key);
    EXPECT_TRUE(next.log.empty()) << ::testing::PrintToString(next.log);
  }
}

}  // namespace
}  // namespace tf
