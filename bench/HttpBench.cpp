// The HTTP client against a bare libcurl loop doing the same 1,000 GETs to a server on this
// machine (the client should stay within 1.5x of it), and the longest frame of a running engine
// while a fetch waits two seconds for its answer (it should stay under 2 ms).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/data/Settings.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/WireServices.h"
#include "platform/services/http/HttpClient.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using tf::testing::LocalHttpServer;

constexpr int kRequests = 1000;

// Answers /ping with "pong" at once and /late with "late" after two seconds.
void AddRoutes(LocalHttpServer& server) {
  server.server().Get("/ping", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("pong", "text/plain");
  });
  server.server().Get("/late", [&server](const httplib::Request&, httplib::Response& response) {
    server.Sleep(std::chrono::seconds(2));
    response.set_content("late", "text/plain");
  });
  server.Start();
}

void ReportRequests(benchmark::State& state) {
  const double requests = static_cast<double>(state.iterations()) * kRequests;
  state.counters["requests_per_second"] = benchmark::Counter(requests, benchmark::Counter::kIsRate);
  state.counters["per_request"] = benchmark::Counter(requests, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// CPU time of the calling thread: what the game's thread spends, whatever else runs meanwhile.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// What the client is measured against: one easy handle, reused, one request after another.
void BM_BareCurlLoop(benchmark::State& state) {
  LocalHttpServer server;
  AddRoutes(server);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURL* easy = curl_easy_init();
  std::string body;
  const std::string url = server.Url("/ping");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  for (auto _ : state) {
    for (int i = 0; i < kRequests; ++i) {
      body.clear();
      if (curl_easy_perform(easy) != CURLE_OK || body != "pong") state.SkipWithError("a bare request failed");
    }
  }
  ReportRequests(state);
  curl_easy_cleanup(easy);
  curl_global_cleanup();
}
BENCHMARK(BM_BareCurlLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

// Through the client, one request after another as the bare loop does, the test draining the
// queue in place of frame step 6. main_thread_per_request is the CPU time the game's thread
// spends on one: Fetch, and the drain that delivers it.
void BM_ClientOneAfterAnother(benchmark::State& state) {
  LocalHttpServer server;
  AddRoutes(server);
  tf::MainThreadQueue queue;
  tf::HttpClient client({}, queue);
  const std::string url = server.Url("/ping");
  double mainThread = 0.0;
  for (auto _ : state) {
    for (int i = 0; i < kRequests; ++i) {
      const double sent = ThreadSeconds();
      tf::Pending<tf::HttpResponse> pending = client.Fetch({.url = url});
      mainThread += ThreadSeconds() - sent;
      while (queue.pendingCount() == 0) std::this_thread::yield();
      const double drained = ThreadSeconds();
      queue.Drain();
      mainThread += ThreadSeconds() - drained;
      if (!pending.ready() || pending.value().body != "pong") state.SkipWithError("a request through the client failed");
    }
  }
  ReportRequests(state);
  state.counters["main_thread_per_request"] =
      benchmark::Counter(mainThread / (static_cast<double>(state.iterations()) * kRequests));
}
BENCHMARK(BM_ClientOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

// Through the client, all 1,000 queued at once: they share its few connections to the host.
void BM_ClientAllAtOnce(benchmark::State& state) {
  LocalHttpServer server;
  AddRoutes(server);
  tf::MainThreadQueue queue;
  tf::HttpClient client({}, queue);
  const std::string url = server.Url("/ping");
  for (auto _ : state) {
    std::vector<tf::Pending<tf::HttpResponse>> pendings;
    for (int i = 0; i < kRequests; ++i) pendings.push_back(client.Fetch({.url = url}));
    while (!std::all_of(pendings.begin(), pendings.end(), [](const auto& p) { return p.ready(); })) {
      std::this_thread::yield();
      queue.Drain();
    }
    for (const auto& pending : pendings)
      if (!pending.value().ok()) state.SkipWithError("a request through the client failed");
  }
  ReportRequests(state);
}
BENCHMARK(BM_ClientAllAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

// A running engine at 60 frames a second while one fetch waits two seconds for its answer;
// the frame that delivers it is counted too.
void BM_LongestFrameWhileFetching(benchmark::State& state) {
  LocalHttpServer server;
  AddRoutes(server);
  tf::Engine engine;
  auto settings = std::make_shared<tf::Settings>(tf::Settings::Load(std::string(TILEFALL_ASSETS_DIR) + "/settings.json"));
  tf::WireServices(engine, {.echoLogToStderr = false, .settings = settings});
  Clock::duration longest{};
  int frames = 0;
  for (auto _ : state) {
    const tf::Pending<tf::HttpResponse> pending = tf::HttpClient::Send({.url = server.Url("/late")});
    auto next = Clock::now();
    while (!pending.ready()) {
      const auto start = Clock::now();
      engine.RunFrame();
      longest = std::max(longest, Clock::now() - start);
      ++frames;
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    if (!pending.value().ok()) state.SkipWithError("the slow fetch failed");
  }
  state.counters["longest_frame_ms"] = std::chrono::duration<double, std::milli>(longest).count();
  state.counters["frames"] = frames;
}
BENCHMARK(BM_LongestFrameWhileFetching)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
