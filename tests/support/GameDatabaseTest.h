#pragma once
// A fixture for tests of the game's database file: a fresh folder per test, and runs of the
// store and the outbox on one file, as the game wires them, with the file's log lines kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/SqliteFile.h"

namespace tf::testing {

class GameDatabaseTest : public ::testing::Test {
 protected:
  // `prefix` names the folder, so a leftover one says which test left it.
  explicit GameDatabaseTest(const std::string& prefix) {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~GameDatabaseTest() override { std::filesystem::remove_all(dir_); }

  // One run of the game's database: the store and the outbox on one file.
  struct Run {
    std::shared_ptr<SqliteFile> file;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Outbox> outbox;
  };
  Run Open() {
    Run run;
    run.file = std::make_shared<SqliteFile>(File(), "KeyValueStore", [this](const std::string& line) { logs_.push_back(line); });
    run.store = std::make_unique<KeyValueStore>(run.file);
    run.outbox = std::make_unique<Outbox>(run.file);
    run.file->Open();
    return run;
  }
  std::filesystem::path File() const { return dir_ / "store.db"; }

  std::filesystem::path dir_;
  std::vector<std::string> logs_;
};

}  // namespace tf::testing
