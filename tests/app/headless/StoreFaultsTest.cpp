// The store under faults, through the real binary: a normal run saves first, then the fault is
// made, and the next run must end with its documented exit code and one line, with nothing lost
// that was saved before.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/FileBytes.h"
#include "tests/support/ReadOnlyFault.h"
#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Fault = testing::ReadOnlyFault;

// A withdrawal posted to a port where nothing listens, so it stays waiting for a connection.
constexpr const char* kWithdrawal = R"({
  "seed": 3, "now": "2026-12-23T10:00:00",
  "settings": {"withdrawalFormUrl": "http://127.0.0.1:9/form"},
  "steps": [
    {"remote": {"status": "success", "values": {"Mood": 1, "UpMik": 1, "Mood2": 1}}},
    {"wait": 1.5}, {"click": "m_PlayButton"}, {"wait": 2.5},
    {"click": "Button_Withdraw"}, {"click": "Opshak1"}, {"click": "OpWhak1"},
    {"type": {"into": "shopk", "text": "anna@example.com"}}, {"type": {"into": "shupk", "text": "+380 67 123 45 67"}},
    {"click": "chelShop"}, {"wait": 0.5}
  ]})";

// Two moves right take both gems of the level after the largest stored index.
constexpr const char* kWinAtTheTop = R"({
  "scene": "Game",
  "resources": {"Level2147483648": {"level": ["100"]}},
  "steps": [
    {"key": "G"}, {"frames": 1},
    {"axis": {"Horizontal": 1, "Vertical": 0}}, {"frames": 1}, {"axis": {"Horizontal": 0, "Vertical": 0}}, {"wait": 0.5},
    {"axis": {"Horizontal": 1, "Vertical": 0}}, {"frames": 1}, {"axis": {"Horizontal": 0, "Vertical": 0}}, {"wait": 2.6}
  ]})";

using tf::testing::FileBytes;

// Runs one or more SQL statements on the file, creating the database if it is missing but not its
// folder. A false result means that opening failed or that a statement did.
bool Exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  const bool done =
      sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  // Needed after a failed open too, since SQLite may still have handed out a connection; closing a
  // null one does nothing.
  sqlite3_close(db);
  return done;
}

// The helpers split the work: Run plays a scenario on a given store, Save makes the state that
// must survive, and the static ones pick values out of the printed snapshots.
class StoreFaultsTest : public ::testing::Test {
 protected:
  StoreFaultsTest() : home(testing::FreshHome("store-faults")) {}

  // A run of `scenario` on `store`; a watchdog turns a hang into a failure.
  testing::ProcessResult Run(const std::string& scenario, const fs::path& store) {
    // The scenario lies in home itself, outside the "saves" folder, so it can still be written
    // when that folder is read-only.
    std::ofstream(home / "scenario.json") << scenario;
    return testing::RunTilefall({"--headless", "--scenario", (home / "scenario.json").string(), "--store", store.string()},
                                home, "timeout 60");
  }
  // The normal run before the fault: what the player had saved.
  void Save(const fs::path& store) {
    const testing::ProcessResult saved =
        Run(R"({"store": {"Level": {"int": 4}, "Gems": {"int": 9}, "Blokin": {"int": 1000000},
                "Concent": {"string": "true"}, "ShPr2": {"int": 1}}})",
            store);
    // A failed ASSERT leaves only this function, not the row that called it; the row goes on,
    // though the test is already marked as failed.
    ASSERT_EQ(saved.exitCode, 0) << saved.stderrText;
  }

  // Gives a null json instead of throwing when the run printed nothing or its last line is not
  // JSON.
  static json End(const testing::ProcessResult& run) {
    if (run.stdoutLines.empty() || !json::accept(run.stdoutLines.back())) return json();
    return json::parse(run.stdoutLines.back());
  }
  // The events of `kind` from every snapshot of the run, and the store's lines in the log.
  static std::vector<json> Events(const testing::ProcessResult& run, const std::string& kind) {
    // Goes through every snapshot, not just the last, and keeps the order in which events were
    // printed. Lines that are not JSON are skipped.
    std::vector<json> events;
    for (const std::string& line : run.stdoutLines) {
      if (!json::accept(line)) continue;
      const json snapshot = json::parse(line);
      for (const json& event : snapshot["events"])
        if (event["kind"] == kind) events.push_back(event);
    }
    return events;
  }
  // Comparing this list as a whole, or its size, also catches a second message from the store,
  // which a search for one text would miss.
  static std::vector<std::string> StoreLines(const testing::ProcessResult& run) {
    std::vector<std::string> lines;
    for (const json& event : Events(run, "log")) {
      if (event["text"].get<std::string>().starts_with("KeyValueStore: ")) lines.push_back(event["text"]);
    }
    return lines;
  }
  // Returns the text of the first object that has both the name and a text. Otherwise the result
  // names what was not found, so a failed comparison explains itself: "(no Waiting)".
  static std::string Text(const json& snapshot, const std::string& name) {
    for (const json& object : snapshot["objects"])
      if (object["name"] == name && object.contains("text")) return object["text"];
    return "(no " + name + ")";
  }
  // Values in a snapshot's store are wrapped in their kind: Int(4) is {"int": 4}, which differs
  // from a string or float entry.
  static json Int(int value) { return json{{"int", value}}; }

  fs::path home;
};

TEST_F(StoreFaultsTest, EachFaultEndsWithItsExitCodeAndOneLineAndLosesNothingSaved) {
  struct Row {
    const char* name;
    // Stored as a function so that the body runs inside the loop below, after the folder has been
    // emptied, and not while the table is built.
    std::function<void()> check;
  };
  const fs::path folder = home / "saves";
  const fs::path store = folder / "store.db";
  std::string skipped;

  // Shared by both read-only rows: save, note the file's bytes, make the fault, run, compare, undo
  // the fault and run again. The argument why is the reason expected in the log line. An ASSERT in
  // here leaves only the lambda.
  const auto readOnly = [&](Fault::Kind kind, const char* why) {
    Fault fault(kind, folder, store);
    // A kind of fault that cannot be made on this machine is noted and left out, so the remaining
    // rows still run.
    if (!fault.unusable().empty()) {
      skipped += fault.unusable() + "; ";
      return;
    }
    Save(store);
    // Taken after the save and before the fault, so the comparison below covers just the faulty
    // run.
    const std::string saved = FileBytes(store);
    ASSERT_TRUE(fault.Apply());
    const testing::ProcessResult run = Run(kWithdrawal, store);
    EXPECT_EQ(FileBytes(store), saved) << "nothing on disk changed";
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    const json end = End(run);
    EXPECT_EQ(end["store"]["Level"], Int(4)) << "what was saved is read";
    // Save stored 1000000 and the withdrawal brings it to 0 in this snapshot, while the file's
    // bytes stay the same: the change lives in memory only.
    EXPECT_EQ(end["store"]["Blokin"], Int(0)) << "the run reads its own change";
    EXPECT_EQ(StoreLines(run), std::vector<std::string>{"KeyValueStore: cannot write to " + store.string() + " (" + why +
                                                        "); read what it holds, keeping changes in memory for this run"});
    EXPECT_FALSE(Events(run, "post").empty()) << "the request is still sent in this run";
    EXPECT_EQ(Text(end, "Waiting"),
              "1 request is waiting for a connection. This device could not save it: keep the game open until it is sent.");
    // Has to come before the next run, which checks the store under normal conditions, and before
    // the loop empties the folder for the next row.
    fault.Undo();
    const testing::ProcessResult after = Run("{}", store);
    // This scenario sets nothing, so 1000000 can only come from the file; 0 would mean that the
    // faulty run had written to it after all.
    EXPECT_EQ(End(after)["store"]["Blokin"], Int(1000000)) << "the run's changes were never saved";
    EXPECT_TRUE(StoreLines(after).empty());
  };

  const Row rows[] = {
      {"1. the data folder immutable", [&] { readOnly(Fault::Kind::ImmutableFolder, "its folder: Operation not permitted"); }},
      {"1. the data folder a read-only mount", [&] { readOnly(Fault::Kind::ReadOnlyMount, "Read-only file system"); }},
      {"2. another program's database", [&] {
         // The table has the name the store uses, entries, but other columns, so checking the name
         // alone would not be enough to tell the two apart.
         ASSERT_TRUE(Exec(store, "CREATE TABLE entries(a, b); INSERT INTO entries VALUES(1, 2)"));
         const std::string theirs = FileBytes(store);
         const testing::ProcessResult run = Run(R"({"store": {"Level": {"int": 4}}})", store);
         EXPECT_EQ(run.exitCode, 0) << run.stderrText;
         const std::vector<std::string> lines = StoreLines(run);
         // The line is indexed below, so the row must stop here if there is none.
         ASSERT_EQ(lines.size(), 1u);
         EXPECT_TRUE(lines[0].starts_with("KeyValueStore: " + store.string() +
                                          " is not a readable database (it holds tables of another shape); moved it to " +
                                          store.string() + ".corrupt-"))
             << lines[0];
         // 13 is the length of " moved it to ", so aside starts at the new path. The next line
         // cuts it off before " and started", leaving only the file name to read.
         const std::string aside = lines[0].substr(lines[0].find(" moved it to ") + 13);
         EXPECT_EQ(FileBytes(aside.substr(0, aside.find(" and started"))), theirs) << "kept as it was";
         // A second run without a "store" block shows that Level was written to the new file and
         // that the new file opens without any message.
         const testing::ProcessResult next = Run("{}", store);
         EXPECT_EQ(End(next)["store"]["Level"], Int(4)) << "the fresh store keeps what is written";
         EXPECT_TRUE(StoreLines(next).empty());
       }},
      {"2. a store of an older version", [&] {
         // The row has kind 0 and value 4 and must come back as the integer 4. No store line may
         // appear, so moving the file aside and starting afresh would fail here.
         ASSERT_TRUE(Exec(store,
                          "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                          "INSERT INTO entries VALUES('Level', 0, 4)"));
         const testing::ProcessResult run = Run("{}", store);
         EXPECT_EQ(run.exitCode, 0) << run.stderrText;
         EXPECT_EQ(End(run)["store"]["Level"], Int(4)) << "upgraded in place";
         EXPECT_TRUE(StoreLines(run).empty());
       }},
      {"3. a named pipe, /dev/zero and a folder as the store", [&] {
         // The link checked at the end of this row needs a real store behind it.
         Save(store);
         // The name contains the escape character, which starts a terminal control sequence;
         // printed raw, it could act on the terminal of whoever reads the error.
         const fs::path pipe = home / "pipe\x1b[2J";
         ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
         // Reading would not end on the first two: opening a pipe without a writer blocks, and
         // /dev/zero has no end. The refusal must therefore come from the kind of file and not
         // from its content.
         for (const fs::path& path : {pipe, fs::path("/dev/zero"), folder}) {
           SCOPED_TRACE(path.string());
           const testing::ProcessResult run = Run("{}", path);
           EXPECT_EQ(run.exitCode, 2);
           EXPECT_TRUE(run.stdoutLines.empty());
           EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
           EXPECT_NE(run.stderrText.find("--store"), std::string::npos) << run.stderrText;
           EXPECT_NE(run.stderrText.find(", not a regular file"), std::string::npos) << run.stderrText;
           EXPECT_EQ(run.stderrText.find('\x1b'), std::string::npos) << "control characters are escaped";
         }
         // The check for a regular file must follow links: the link itself is not a regular file,
         // but its target is.
         fs::create_symlink(store, home / "link.db");
         const testing::ProcessResult linked = Run("{}", home / "link.db");
         EXPECT_EQ(linked.exitCode, 0) << linked.stderrText;
         EXPECT_EQ(End(linked)["store"]["Level"], Int(4)) << "a link to the store is the store";
       }},
      {"4. bytes that are not UTF-8 in a store text, a key and a path", [&] {
         Save(store);
         // The hex literals put raw bytes into SQLite as text: a key of "Name" plus FF and a value
         // of "caf" plus E9. Neither is valid UTF-8, and each stray byte is expected back as one
         // U+FFFD.
         ASSERT_TRUE(Exec(store, "INSERT INTO entries VALUES(CAST(x'4e616d65ff' AS TEXT), 2, CAST(x'636166e9' AS TEXT))"));
         const testing::ProcessResult run = Run("{}", store);
         EXPECT_EQ(run.exitCode, 0) << run.stderrText;
         for (const std::string& line : run.stdoutLines) EXPECT_TRUE(json::accept(line)) << line;
         EXPECT_EQ(End(run)["store"]["Name\xEF\xBF\xBD"], json({{"string", "caf\xEF\xBF\xBD"}}));
         EXPECT_EQ(End(run)["store"]["Level"], Int(4));

         const fs::path strange = home / "caf\xe9" / "store.db";
         fs::create_directories(strange.parent_path());
         // A database with a foreign table makes the game report the file, and that brings the
         // path with its stray byte into the log.
         ASSERT_TRUE(Exec(strange, "CREATE TABLE other(x)"));
         const testing::ProcessResult shown = Run("{}", strange);
         EXPECT_EQ(shown.exitCode, 0) << shown.stderrText;
         const std::vector<std::string> lines = StoreLines(shown);
         ASSERT_EQ(lines.size(), 1u);
         EXPECT_NE(lines[0].find("caf\xEF\xBF\xBD/store.db is not a readable database"), std::string::npos) << lines[0];
       }},
      {"5. counters at the largest integer", [&] {
         // 2147483647 is the largest int. Gems starts one below it and the level holds two gems,
         // so plain adding would reach 2147483648; the expected result stops at the largest int.
         ASSERT_EQ(Run(R"({"store": {"Level": {"int": 2147483647}, "Gems": {"int": 2147483646},
                           "Gm": {"int": 2147483646}, "number": {"int": 2147483647}}})",
                       store).exitCode, 0);
         const testing::ProcessResult run = Run(kWinAtTheTop, store);
         EXPECT_EQ(run.exitCode, 0) << run.stderrText;
         const json end = End(run);
         for (const char* key : {"Level", "Gems", "Gm", "number"}) EXPECT_EQ(end["store"][key], Int(INT_MAX)) << key;
         // The level shown is one above the stored 2147483647, so the sum has to be made in a type
         // wider than int, or it would overflow.
         EXPECT_EQ(Text(end, "m_LevelNo"), "Level 2147483648");
         EXPECT_NE(run.stdoutLines.back().find("ScreenShot-540X960-2147483647.png"), std::string::npos);
       }},
      {"5. a text or a huge number where a counter is kept", [&] {
         Save(store);
         // 4294967301 is 2^32 + 5. Cut down to 32 bits it would be 5 and show as "Level 6"; the
         // expected "Level 1" is the default 0 plus one.
         ASSERT_TRUE(Exec(store, "UPDATE entries SET value = 4294967301 WHERE key = 'Level';"
                                 "UPDATE entries SET value = 'lots' WHERE key = 'Gems'"));
         const testing::ProcessResult run = Run(R"({"scene": "Game", "steps": [{"frames": 2}]})", store);
         EXPECT_EQ(run.exitCode, 0) << run.stderrText;
         const json end = End(run);
         EXPECT_EQ(Text(end, "m_LevelNo"), "Level 1") << "read as the default";
         // A text in an integer entry is left out of the snapshot altogether and does not appear
         // as 0.
         EXPECT_FALSE(end["store"].contains("Gems"));
         EXPECT_EQ(end["store"]["Blokin"], Int(1000000)) << "the rest is still read";
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts with an empty folder, so a store, or a file moved aside by one row, cannot
    // affect the next.
    fs::remove_all(folder);
    fs::create_directories(folder);
    row.check();
  }
  // Comes last because GTEST_SKIP returns from the test; used earlier, it would drop the rows
  // still to run.
  if (!skipped.empty()) GTEST_SKIP() << "rows left out: " << skipped;
}

}  // namespace
}  // namespace tf
