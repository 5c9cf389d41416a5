/*
 * Runs the key-value store against real SQLite files in a temp folder and checks what a later
 * store on the same file reads back. The usual path is write, reopen, read again; other tests
 * damage the file, lock it, edit its rows through SQLite or kill the writing process in between.
 * The fixture gathers the store's log lines in logs_, which outlives each reopen, so a test can
 * tell a quiet run from one that moved a file aside or fell back to memory.
 */
#include "platform/data/KeyValueStore.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace tf {
namespace {

namespace fs = std::filesystem;
using Kind = KeyValueStore::Kind;

using tf::testing::FileBytes;

// The stream is a temporary, so it is flushed and closed when the statement ends and the bytes are
// on disk for the next store to open.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Floats are shown by their bits, since decimal text could make two different values look alike:
// 0.0 and -0.0 differ here although they compare equal.
std::string Describe(const KeyValueStore::Entry& entry) {
  switch (entry.kind) {
    case Kind::Int:
      return entry.key + " int " + std::to_string(entry.intValue);
    case Kind::Float:
      return entry.key + " float bits " + std::to_string(std::bit_cast<std::uint32_t>(entry.floatValue));
    case Kind::String:
      return entry.key + " string [" + entry.stringValue + "]";
  }
  return entry.key + " unknown kind";
}

std::vector<std::string> DescribeAll(const KeyValueStore& store) {
  std::vector<std::string> lines;
  for (const auto& entry : store.All()) lines.push_back(Describe(entry));
  return lines;
}

// Each test gets a fresh folder and an empty log. Stores made by Open hold a pointer to the
// fixture in their log callback, so they must not outlive it.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test processes running at the same time apart, and the counter
    // separates tests within one process.
    dir_ = fs::temp_directory_path() / ("tf-kvs-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // SetUp does not create the saves folder. Tests that simply call Open rely on the store to make
  // it; tests that plant a file first must make it themselves.
  fs::path File() const { return dir_ / "saves" / "store.db"; }
  std::unique_ptr<KeyValueStore> Open(const fs::path& file) {
    return std::make_unique<KeyValueStore>(file, [this](const std::string& line) { logs_.push_back(line); });
  }
  std::unique_ptr<KeyValueStore> Open() { return Open(File()); }

  // The moved-aside path named by a move-aside log line, or empty if the line is not one.
  fs::path MovedPathIn(const std::string& line) const {
    // Head and tail must match exactly, and what lies between them is the suffix added to the file
    // name: .corrupt-, eight digits, T, six digits, and a number such as -1 if needed. The suffix
    // is checked by pattern because it changes from run to run.
    const std::string head =
        "KeyValueStore: " + File().string() + " is not a readable database; moved it to " + File().string();
    const std::string tail = " and started a fresh store";
    if (!line.starts_with(head) || !line.ends_with(tail)) return {};
    const std::string suffix = line.substr(head.size(), line.size() - head.size() - tail.size());
    if (!std::regex_match(suffix, std::regex(R"(\.corrupt-\d{8}T\d{6}(-\d+)?)"))) return {};
    return File().string() + suffix;
  }

  fs::path dir_;
  std::vector<std::string> logs_;
};

// Each key is read as all three kinds with a default its written value differs from, so a value
// leaking across kinds shows up. For "int" the reads give 5, then the defaults 2.5 and "d".
TEST_F(KeyValueStoreTest, ReadGivesTheValueOnlyForTheKindWritten) {
  struct Case {
    const char* key;
    std::function<void(KeyValueStore&, const char*)> write;
    int asInt;
    float asFloat;
    const char* asString;
    bool has;
  };
  const std::vector<Case> cases = {
      {"never", [](KeyValueStore&, const char*) {}, 7, 2.5f, "d", false},
      {"int", [](KeyValueStore& s, const char* k) { s.SetInt(k, 5); }, 5, 2.5f, "d", true},
      {"float", [](KeyValueStore& s, const char* k) { s.SetFloat(k, 1.25f); }, 7, 1.25f, "d", true},
      {"string", [](KeyValueStore& s, const char* k) { s.SetString(k, "x"); }, 7, 2.5f, "x", true},
      {"zero int", [](KeyValueStore& s, const char* k) { s.SetInt(k, 0); }, 0, 2.5f, "d", true},
  };
  auto store = Open();
  for (const auto& c : cases) c.write(*store, c.key);
  for (const char* when : {"live", "after reopen"}) {
    // The new store is built before the assignment destroys the old one, so for a moment both have
    // the file open.
    if (std::string(when) == "after reopen") store = Open();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.key) + ", " + when);
      EXPECT_EQ(store->GetInt(c.key, 7), c.asInt);
      EXPECT_EQ(store->GetFloat(c.key, 2.5f), c.asFloat);
      EXPECT_EQ(store->GetString(c.key, "d"), c.asString);
      EXPECT_EQ(store->HasKey(c.key), c.has);
    }
  }
  EXPECT_EQ(store->GetInt("never"), 0);
  EXPECT_EQ(store->GetFloat("never"), 0.0f);
  EXPECT_EQ(store->GetString("never"), "");
  EXPECT_TRUE(logs_.empty());
}

TEST_F(KeyValueStoreTest, FloatsComeBackBitForBitAfterReopen) {
  // Values that a trip through decimal text or a careless conversion could change: signed zero,
  // the extremes, the smallest denormal and the infinities. 16777217 is 2^24 + 1, which a float
  // cannot hold, so it is already rounded to 16777216 here.
  std::vector<float> values = {0.1f,
                               1.0f / 3.0f,
                               -0.0f,
                               16777217.0f,
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
  float sum = 0.0f;
  // The running sum gathers rounding errors, giving 40 values whose low bits are not those of a
  // tidy decimal.
  for (int i = 0; i < 40; ++i) values.push_back(sum += 0.06f);

  auto store = Open();
  for (size_t i = 0; i < values.size(); ++i) store->SetFloat("f" + std::to_string(i), values[i]);
  // NaN is kept out of the list because only its being NaN is checked, not its exact bits.
  store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store = Open();
  for (size_t i = 0; i < values.size(); ++i) {
    // Compared as bits because == would accept 0.0 for -0.0. The default 99 is not among the
    // values, so a lost key fails too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f" + std::to_string(i), 99.0f)),
              std::bit_cast<std::uint32_t>(values[i]))
        << "value " << i;
  }
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
}

// The order is that of unsigned bytes: B (0x42) comes before a (0x61), "a" before "a\x01" as its
// prefix, and ä last because its UTF-8 form starts with 0xC3.
TEST_F(KeyValueStoreTest, ReopenKeepsEveryKindSortedByBytes) {
  auto store = Open();
  store->SetString("b", "ünïcødé 🎲");
  store->SetInt("a", std::numeric_limits<int>::min());
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // at "nul". The same holds for the key "k\0ey" below.
  store->SetString("ä", std::string("nul\0inside", 10));
  store->SetFloat("B", -1.5f);
  store->SetInt("a\x01", std::numeric_limits<int>::max());
  store->SetString(std::string("k\0ey", 4), "");
  const std::vector<std::string> expected = {
      "B float bits " + std::to_string(std::bit_cast<std::uint32_t>(-1.5f)),
      "a int -2147483648",
      "a\x01 int 2147483647",
      "b string [ünïcødé 🎲]",
      std::string("k\0ey string []", 14),
      "ä string [" + std::string("nul\0inside", 10) + "]",
  };
  EXPECT_EQ(DescribeAll(*store), expected);
  store = Open();
  EXPECT_EQ(DescribeAll(*store), expected);
  EXPECT_EQ(store->GetString("ä"), std::string("nul\0inside", 10));
}

TEST_F(KeyValueStoreTest, WriteOfAnotherKindReplacesTheKind) {
  auto store = Open();
  store->SetInt("k", 5);
  store->SetString("k", "s");
  store->SetFloat("m", 2.0f);
  store->SetInt("m", 3);
  // The loop step reopens the store, so pass 0 looks at the live store and pass 1 at what the file
  // kept.
  for (int pass = 0; pass < 2; ++pass, store = Open()) {
    SCOPED_TRACE(pass == 0 ? "live" : "after reopen");
    EXPECT_EQ(DescribeAll(*store), (std::vector<std::string>{"k string [s]", "m int 3"}));
    EXPECT_EQ(store->GetInt("k", 9), 9);
    EXPECT_EQ(store->GetFloat("m", 9.0f), 9.0f);
  }
}

TEST_F(KeyValueStoreTest, EmptyTextIsAWrittenKeyUntilDeleted) {
  auto store = Open();
  store->SetString("empty", "");
  // A default string_view has a null data pointer. SQLite binds a null text pointer as NULL, so
  // this case checks that it still counts as written empty text.
  store->SetString("null view", std::string_view{});
  store = Open();
  for (const char* key : {"empty", "null view"}) {
    EXPECT_TRUE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetString(key, "d"), "") << key;
  }
  store->DeleteKey("empty");
  // Deleting an absent key must do nothing and log nothing; the count of 1 below is "null view"
  // alone.
  store->DeleteKey("never written");
  store = Open();
  EXPECT_FALSE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "d"), "d");
  EXPECT_EQ(store->All().size(), 1u);
  EXPECT_TRUE(logs_.empty());
}

// The fixed seed gives the same bytes on every call, which lets a test call this again to get the
// expected content. The path is unused and is there to fit UnreadableCase::bytes.
std::string GarbageBytes(const fs::path&) {
  std::mt19937 random(42);
  std::string bytes(4096, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::string TextFile(const fs::path&) { return "volume=0.8\nmusic=on\nlevel=12\n"; }

// A real store cut in half, as a full disk or a bad copy would leave it.
std::string TruncatedDatabase(const fs::path& scratch) {
  {
    // The block closes the store before its file is read. The 400 values of 200 bytes take at
    // least 80,000 bytes, so half the file still has a valid header but lacks many pages.
    KeyValueStore store(scratch);
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'x'));
  }
  const std::string bytes = FileBytes(scratch);
  return bytes.substr(0, bytes.size() / 2);
}

// A way to make a bad file. The scratch path is for makers that need a real database first, and
// the name becomes part of the test's name, so it must be letters and digits.
struct UnreadableCase {
  const char* name;
  std::string (*bytes)(const fs::path& scratch);
};

class UnreadableFileTest : public KeyValueStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, IsMovedAsideAndAFreshStoreStarts) {
  fs::create_directories(File().parent_path());
  const std::string old = GetParam().bytes(dir_ / "scratch.db");
  WriteBytes(File(), old);

  auto store = Open();
  ASSERT_EQ(logs_.size(), 1u);
  const fs::path moved = MovedPathIn(logs_[0]);
  ASSERT_FALSE(moved.empty()) << logs_[0];
  EXPECT_EQ(FileBytes(moved), old);
  EXPECT_TRUE(store->All().empty());

  store->SetInt("fresh", 1);
  store = Open();
  EXPECT_EQ(store->GetInt("fresh"), 1);
  // Still one line: the second Open found the fresh store readable and moved nothing.
  EXPECT_EQ(logs_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest,
                         ::testing::Values(UnreadableCase{"Garbage", GarbageBytes}, UnreadableCase{"Text", TextFile},
                                           UnreadableCase{"Truncated", TruncatedDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, UnreadableFileTakesItsCompanionsAndNeverOverwritesAnEarlierOne) {
  fs::create_directories(File().parent_path());
  WriteBytes(File(), GarbageBytes({}));
  WriteBytes(File().string() + "-wal", "old wal");
  WriteBytes(File().string() + "-shm", "old shm");
  // The reset closes the store at once, so no connection is open when the next lines replace the
  // file beneath it.
  Open().reset();
  WriteBytes(File(), "second bad file");
  // Leaves the second bad file without companions, whether or not the first store left any; remove
  // does not mind a missing file.
  fs::remove(File().string() + "-wal");
  fs::remove(File().string() + "-shm");
  Open().reset();

  ASSERT_EQ(logs_.size(), 2u);
  const fs::path first = MovedPathIn(logs_[0]);
  const fs::path second = MovedPathIn(logs_[1]);
  ASSERT_FALSE(first.empty()) << logs_[0];
  ASSERT_FALSE(second.empty()) << logs_[1];
  // Both moves can fall within the same second and so get the same time stamp; the names must
  // differ even then.
  EXPECT_NE(first, second);
  EXPECT_EQ(FileBytes(first), GarbageBytes({}));
  EXPECT_EQ(FileBytes(first.string() + "-wal"), "old wal");
  EXPECT_EQ(FileBytes(first.string() + "-shm"), "old shm");
  EXPECT_EQ(FileBytes(second), "second bad file");
}

// Rows another hand wrote: a value that does not fit its kind reads as the default, and the
// next write of the key replaces it.
TEST_F(KeyValueStoreTest, AValueThatDoesNotFitItsKindReadsAsTheDefault) {
  // The temporary store is closed at the end of the statement, before SQLite opens the file
  // directly.
  Open()->SetInt("Level", 1);  // the file and its table
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  // The columns are key, kind and value, with kind 0 for int and 1 for float. 99999999999 and
  // -2147483649 lie outside a 32-bit int, and 1e300 is past a float. Top and Low sit exactly on
  // the limits and must be read; Whole is an integer that a float can take.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT OR REPLACE INTO entries VALUES"
                         "('Gems', 0, 'lots'), ('Level', 0, 99999999999), ('Gm', 0, 2.5), ('number', 0, -2147483649),"
                         "('Big', 1, 1e300), ('Word', 1, 'x'), ('Top', 0, 2147483647), ('Low', 0, -2147483648),"
                         "('Whole', 1, 2)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  auto store = Open();
  for (const char* key : {"Gems", "Level", "Gm", "number"}) EXPECT_EQ(store->GetInt(key, -7), -7) << key;
  for (const char* key : {"Big", "Word"}) EXPECT_EQ(store->GetFloat(key, -7.0f), -7.0f) << key;
  EXPECT_EQ(store->GetInt("Top"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetInt("Low"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetFloat("Whole"), 2.0f);
  store->SetInt("Level", 4);
  EXPECT_EQ(Open()->GetInt("Level"), 4);
  EXPECT_TRUE(logs_.empty());
}

TEST_F(KeyValueStoreTest, UnusableFolderKeepsValuesInMemory) {
  // A plain file cannot have children, so creating the folder beneath it fails whatever rights the
  // test runs with.
  WriteBytes(dir_ / "blocker", "a file where the folder should be");
  auto store = Open(dir_ / "blocker" / "saves" / "store.db");
  store->SetInt("i", 4);
  store->SetString("s", "text");
  store->SetInt("s", 5);
  store->DeleteKey("i");
  EXPECT_EQ(DescribeAll(*store), (std::vector<std::string>{"s int 5"}));
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("in memory"), std::string::npos) << logs_[0];

  KeyValueStore silent(dir_ / "blocker" / "store.db");  // no log given: must not crash
  silent.SetInt("k", 1);
  EXPECT_EQ(silent.GetInt("k"), 1);
}

TEST_F(KeyValueStoreTest, FailedWriteSwitchesToMemoryOnceAndKeepsTheFile) {
  auto store = Open();
  store->SetInt("before", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // An exclusive transaction on a second connection keeps the store from writing until the
  // ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->SetInt("during", 2);  // gives up after the busy timeout
  store->SetString("later", "x");
  // The key is on disk but can no longer be deleted there, so it vanishes for this run only and is
  // back after the reopen.
  store->DeleteKey("before");
  EXPECT_EQ(store->GetInt("during"), 2);
  EXPECT_EQ(store->GetString("later"), "x");
  EXPECT_FALSE(store->HasKey("before"));
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("in memory"), std::string::npos) << logs_[0];

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store = Open();
  EXPECT_EQ(DescribeAll(*store), (std::vector<std::string>{"before int 1"}));
  EXPECT_EQ(logs_.size(), 1u);
}

// The kind goes by n % 3: 6 gives the int -778, 7 a float near 0.7, 8 the text "value 8".
// ExpectNth repeats the same formulas, so change both together; the float can be compared exactly
// because both sides round alike.
void WriteNth(KeyValueStore& store, int n) {
  const std::string key = "key" + std::to_string(n);
  if (n % 3 == 0) store.SetInt(key, n * 37 - 1000);
  if (n % 3 == 1) store.SetFloat(key, static_cast<float>(n) * 0.1f);
  if (n % 3 == 2) store.SetString(key, "value " + std::to_string(n));
}

void ExpectNth(const KeyValueStore& store, int n) {
  const std::string key = "key" + std::to_string(n);
  if (n % 3 == 0) {
    EXPECT_EQ(store.GetInt(key, -1), n * 37 - 1000) << key;
  } else if (n % 3 == 1) {
    EXPECT_EQ(store.GetFloat(key, -1.0f), static_cast<float>(n) * 0.1f) << key;
  } else {
    EXPECT_EQ(store.GetString(key), "value " + std::to_string(n)) << key;
  }
}

// The child reports each number through a pipe only after its write has returned, so every number
// the parent reads stands for a write that must survive the kill.
TEST_F(KeyValueStoreTest, KilledProcessKeepsEveryWriteThatReturned) {
  constexpr int kWrites = 200;
  constexpr size_t kKillAfter = 100;
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(pipeEnds[0]);
    KeyValueStore store(File());
    for (int n = 0; n < kWrites; ++n) {
      WriteNth(store, n);
      if (write(pipeEnds[1], &n, sizeof n) != sizeof n) _exit(2);
    }
    // If all 200 writes finish before the parent's signal lands, the child ends itself the same
    // way. Either way no destructor closes the store.
    raise(SIGKILL);
    _exit(3);
  }
  // The parent must drop its own write end, or read would never see the end of the pipe and the
  // loop would hang.
  close(pipeEnds[1]);
  std::vector<int> returned;
  int n = 0;
  while (read(pipeEnds[0], &n, sizeof n) == sizeof n) {
    returned.push_back(n);
    // Sent once, at the hundredth number. Reading goes on until the pipe is empty, since writes
    // reported before the child died count as well. The child is not yet waited for, so its
    // process id cannot have been reused.
    if (returned.size() == kKillAfter) kill(child, SIGKILL);
  }
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  ASSERT_GE(returned.size(), kKillAfter);

  auto store = Open();
  for (int written : returned) ExpectNth(*store, written);
  EXPECT_TRUE(logs_.empty());
}

}  // namespace
}  // namespace tf
