// Form posts: queuing one (the store write that pays for it and the queued row, one transaction)
// against one bare SQLite upsert on the same kind of file (it should stay within 1.5x), and the
// sender draining 1,000 queued posts to a server on this machine: posts per second, and the
// longest frame meanwhile (it should stay under 2 ms).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/Settings.h"
#include "platform/data/SqliteFile.h"
#include "platform/services/FormPosts.h"
#include "platform/services/WireServices.h"
#include "platform/services/http/FormBody.h"
#include "tests/support/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPosts = 1000;

// A fresh folder per run, removed afterwards.
class TempDir {
 public:
  explicit TempDir(const char* tag) {
    static int counter = 0;
    path_ = fs::temp_directory_path() /
            ("tf-bench-" + std::string(tag) + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A withdrawal request's size: eleven fields, an e-mail address among them.
std::string WithdrawalBody() {
  tf::FormBody form;
  form.Add("entry.1", "23.12.2026 10:00:00").Add("entry.2", "ada@example.com").Add("entry.3", "+380 50 123 4567");
  for (int field = 4; field <= 11; ++field)
    form.Add("entry." + std::to_string(field), "value " + std::to_string(field * 1000));
  return form.text();
}

void Check(int rc, sqlite3* db, benchmark::State& state) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) state.SkipWithError(sqlite3_errmsg(db));
}

void BM_QueueWithStoreWrite(benchmark::State& state) {
  TempDir dir("outbox");
  auto file = std::make_shared<tf::SqliteFile>(dir.path() / "store.db", "KeyValueStore",
                                               [&](const std::string& line) { state.SkipWithError(line.c_str()); });
  tf::KeyValueStore store(file);
  tf::Outbox outbox(file);
  file->Open();
  const std::string url = "https://forms.example/withdrawal";
  const std::string body = WithdrawalBody();
  int coins = 0;
  for (auto _ : state) outbox.Queue(url, body, [&] { store.SetInt("coins", ++coins); });
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueWithStoreWrite);

// What queuing is measured against: the store's own upsert in bare SQLite, as StoreBench has it.
void BM_RawSqliteUpsert(benchmark::State& state) {
  TempDir dir("raw");
  sqlite3* db = nullptr;
  Check(sqlite3_open_v2((dir.path() / "raw.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), db,
        state);
  Check(sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr), db, state);
  Check(sqlite3_exec(db, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)", nullptr,
                     nullptr, nullptr),
        db, state);
  sqlite3_stmt* upsert = nullptr;
  Check(sqlite3_prepare_v3(db,
                           "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr),
        db, state);
  int value = 0;
  for (auto _ : state) {
    sqlite3_bind_text(upsert, 1, "coins", 5, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, 0);
    sqlite3_bind_int(upsert, 3, ++value);
    Check(sqlite3_step(upsert), db, state);
    sqlite3_reset(upsert);
  }
  sqlite3_finalize(upsert);
  sqlite3_close_v2(db);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawSqliteUpsert);

// A running engine on the store's file and the real client, frames back to back as a headless
// run has them, while the sender delivers 1,000 posts queued at once.
void BM_SenderDrainsThousandPosts(benchmark::State& state) {
  tf::testing::LocalHttpServer server;
  server.server().Post("/form", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
  server.Start();
  TempDir dir("sender");
  tf::Engine engine;
  auto settings =
      std::make_shared<tf::Settings>(tf::Settings::Load(std::string(TILEFALL_ASSETS_DIR) + "/settings.json"));
  tf::WireServices(engine, {.storeFile = dir.path() / "store.db", .echoLogToStderr = false, .settings = settings});
  const std::string url = server.Url("/form");
  const std::string body = WithdrawalBody();
  Clock::duration longest{};
  Clock::duration draining{};
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int n = 0; n < kPosts; ++n) tf::FormPosts::Queue(url, body);
    state.ResumeTiming();
    const auto start = Clock::now();
    while (tf::FormPosts::Waiting() > 0) {
      const auto frameStart = Clock::now();
      engine.RunFrame();
      longest = std::max(longest, Clock::now() - frameStart);
      ++frames;
    }
    draining += Clock::now() - start;
  }
  const double posts = static_cast<double>(state.iterations()) * kPosts;
  state.counters["posts_per_second"] = posts / std::chrono::duration<double>(draining).count();
  state.counters["longest_frame_ms"] = std::chrono::duration<double, std::milli>(longest).count();
  state.counters["frames_per_post"] = frames / posts;
}
BENCHMARK(BM_SenderDrainsThousandPosts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
