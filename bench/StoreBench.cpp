// The store's write path against bare SQLite doing the same work: same file settings, same
// table, one prepared upsert. The store should stay within 1.5x of the raw figure.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/SqliteDurability.h"
#include "platform/data/SqliteFile.h"

namespace {

namespace fs = std::filesystem;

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

void Check(int rc, sqlite3* db, benchmark::State& state) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) state.SkipWithError(sqlite3_errmsg(db));
}

void BM_StoreSetInt(benchmark::State& state) {
  TempDir dir("store");
  tf::KeyValueStore store(dir.path() / "store.db", [&](const std::string& line) { state.SkipWithError(line.c_str()); });
  int value = 0;
  for (auto _ : state) store.SetInt("score", ++value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreSetInt);

void BM_RawSqliteUpsert(benchmark::State& state) {
  TempDir dir("raw");
  sqlite3* db = nullptr;
  Check(sqlite3_open_v2((dir.path() / "raw.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
        db, state);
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
    sqlite3_bind_text(upsert, 1, "score", 5, SQLITE_STATIC);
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

}  // namespace

// A headless run's fresh store, as the game wires it: the key-value table and the outbox in one
// file that lasts the run, opened and closed again.
void BM_OpenFreshStoreOfOneRun(benchmark::State& state) {
  TempDir dir("fresh");
  const fs::path file = dir.path() / "store.db";
  for (auto _ : state) {
    {
      auto database = std::make_shared<tf::SqliteFile>(file, "KeyValueStore");
      database->SetDurability(tf::SqliteDurability::ThisRunOnly);
      tf::KeyValueStore store(database);
      tf::Outbox outbox(database);
      database->Open();
      benchmark::DoNotOptimize(store.GetInt("Level", 0));
    }
    state.PauseTiming();
    fs::remove(file);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFreshStoreOfOneRun)->Unit(benchmark::kMicrosecond);
