// The outbox as a table of the store's file: what it keeps across runs, and that a post and the
// store writes that pay for it reach the file together or not at all.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/SqliteFile.h"
#include "tests/support/GameDatabaseTest.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using State = Outbox::State;

// The rows as they stand on disk: "id state attempts last_status body".
std::vector<std::string> RowsOnDisk(const fs::path& file) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(
      db, "SELECT id, state, attempts, last_status, coalesce(body, 'NULL') FROM outbox ORDER BY id",
      [](void* out, int columns, char** values, char**) {
        std::string row;
        for (int i = 0; i < columns; ++i) row += (i ? " " : "") + std::string(values[i]);
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

class OutboxTest : public testing::GameDatabaseTest {
 protected:
  OutboxTest() : GameDatabaseTest("tf-outbox") {}
};

TEST_F(OutboxTest, QueuedPostsAndTheirFateSurviveARestart) {
  std::string firstKey;
  {
    Run run = Open();
    int coins = 100;
    for (const char* body : {"n=1", "n=2", "n=3"})
      run.outbox->Queue("https://forms.example/post", body, [&] { run.store->SetInt("coins", --coins); });
    firstKey = run.outbox->queued().front().key;
    const std::int64_t first = run.outbox->queued()[0].id, second = run.outbox->queued()[1].id;
    run.outbox->Answered(first, State::Queued, 503);
    run.outbox->Answered(first, State::Delivered, 200);
    run.outbox->Answered(second, State::Refused, 400);
  }
  EXPECT_EQ(RowsOnDisk(File()), (std::vector<std::string>{"1 1 2 200 NULL", "2 2 1 400 n=2", "3 0 0 0 n=3"}))
      << "delivered: no body left; refused: kept with its body; states are the numbers written to disk";

  Run again = Open();
  EXPECT_EQ(again.store->GetInt("coins"), 97);
  ASSERT_EQ(again.outbox->queued().size(), 1u);
  const Outbox::Entry& left = again.outbox->queued().front();
  EXPECT_EQ(left.id, 3);
  EXPECT_EQ(left.url, "https://forms.example/post");
  EXPECT_EQ(left.body, "n=3");
  EXPECT_EQ(left.key.size(), 32u);
  EXPECT_EQ(left.key.find_first_not_of("0123456789abcdef"), std::string::npos) << left.key;
  EXPECT_NE(left.key, firstKey);
  EXPECT_EQ(again.outbox->refusedCount(), 1);
  EXPECT_EQ(again.outbox->Queue("https://forms.example/post", "n=4"), 4) << "ids go on where the last run stopped";
  EXPECT_TRUE(logs_.empty());
}

// A damaged or hostile file whose ids reach the end of the range: the rows are numbered again
// in their order, so a new post still goes after them, and a count at the largest int stays.
TEST_F(OutboxTest, IdsAtTheEndOfTheRangeAreNumberedAgainInOrder) {
  {
    Run run = Open();
    run.outbox->Queue("https://forms.example/post", "first");
    run.outbox->Queue("https://forms.example/post", "second");
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE outbox SET id = 9223372036854775806 WHERE id = 1; "
                             "UPDATE outbox SET id = 9223372036854775807, attempts = 2147483647 WHERE id = 2;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  Run run = Open();
  ASSERT_EQ(run.outbox->queued().size(), 2u);
  EXPECT_EQ(run.outbox->queued()[0].id, 1);
  EXPECT_EQ(run.outbox->queued()[0].body, "first");
  EXPECT_EQ(run.outbox->queued()[1].id, 2);
  EXPECT_EQ(run.outbox->Queue("https://forms.example/post", "third"), 3);
  run.outbox->Answered(2, State::Queued, 503);
  EXPECT_EQ(run.outbox->queued()[1].attempts, 2147483647);
  EXPECT_TRUE(logs_.empty()) << logs_.front();
}

// The three ways the one transaction can fail: it cannot begin (another process holds the write
// lock past the busy timeout), a statement inside it fails (the disk is full), or its commit fails.
TEST_F(OutboxTest, APostAndWhatPaysForItReachTheFileTogetherOrNeither) {
  enum class Failure { None, Begin, Statement, Commit };
  struct Case {
    const char* name;
    Failure failure;
  };
  const Case cases[] = {{"commits", Failure::None},
                        {"cannot begin", Failure::Begin},
                        {"a statement fails", Failure::Statement},
                        {"the commit fails", Failure::Commit}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    logs_.clear();
    const std::string body = c.failure == Failure::Statement ? std::string(64 * 1024, 'x') : "n=1";
    {
      Run run = Open();
      run.store->SetInt("coins", 1000);
      sqlite3* other = nullptr;
      if (c.failure == Failure::Begin) {
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
      }
      if (c.failure == Failure::Statement)
        sqlite3_exec(run.file->db(), "PRAGMA max_page_count = 8", nullptr, nullptr, nullptr);
      if (c.failure == Failure::Commit)
        sqlite3_commit_hook(
            run.file->db(), [](void*) { return 1; }, nullptr);

      run.outbox->Queue("https://forms.example/post", body, [&] { run.store->SetInt("coins", 0); });
      if (other) sqlite3_close(other);  // rolls its transaction back

      EXPECT_EQ(run.store->GetInt("coins"), 0) << "memory holds the payment";
      ASSERT_EQ(run.outbox->queued().size(), 1u) << "memory holds the post";
      EXPECT_EQ(run.outbox->queued().front().body, body);
      EXPECT_EQ(logs_.size(), c.failure == Failure::None ? 0u : 1u);
      EXPECT_EQ(run.file->db() == nullptr, c.failure != Failure::None)
          << "after a failure the rest of the run is in memory";
    }
    Run again = Open();
    const bool committed = c.failure == Failure::None;
    EXPECT_EQ(again.store->GetInt("coins"), committed ? 0 : 1000);
    EXPECT_EQ(again.outbox->queued().size(), committed ? 1u : 0u);
  }
}

}  // namespace
}  // namespace tf
