// The form posts' outbox as it reads back what an earlier run left in its table: rows of any
// shape (ids, states, counts and texts another program or a damaged disk could leave). Then a
// post is queued and a few are answered, as the sender would, and a reopen must show all of it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/SqliteFile.h"
#include "platform/services/http/HttpAddress.h"
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzExpect.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzRows.h"

namespace {

using namespace tf;
namespace fs = std::filesystem;
using State = Outbox::State;

constexpr const char* kInsert =
    "INSERT INTO outbox(id, key, url, body, state, attempts, last_status, queued_at) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";

// The store's file with both its tables, as the game wires them.
struct Database {
  explicit Database(const fs::path& path)
      : file(std::make_shared<SqliteFile>(path, "KeyValueStore", [this](const std::string& line) {
          if (line.find("in memory") != std::string::npos) inMemory = true;
        })),
        store(file),
        outbox(file) {
    file->Open();
  }

  bool inMemory = false;  // the file was let go: writes are not expected to last
  std::shared_ptr<SqliteFile> file;
  KeyValueStore store;
  Outbox outbox;
};

std::vector<std::int64_t> Ids(const Outbox& outbox) {
  std::vector<std::int64_t> ids;
  for (const auto& entry : outbox.queued()) ids.push_back(entry.id);
  return ids;
}

// Queues one post and answers the three oldest: delivered, refused, to be tried again.
// Returns the ids expected queued afterwards.
std::vector<std::int64_t> QueueAndAnswer(Outbox& outbox) {
  std::vector<std::int64_t> ids = Ids(outbox);
  FuzzExpect(std::is_sorted(ids.begin(), ids.end()) && std::adjacent_find(ids.begin(), ids.end()) == ids.end(),
             "queued entries come oldest first, each once");
  for (const auto& entry : outbox.queued()) (void)HttpAddress::Allowed(entry.url);
  const std::int64_t id = outbox.Queue("https://forms.example/post", "email=a%40b.example");
  FuzzExpect(ids.empty() || id > ids.back(), "a new post's id comes after every queued one");
  ids.push_back(id);
  const State answers[] = {State::Delivered, State::Refused, State::Queued};
  const int statuses[] = {200, 400, 503};
  const std::vector<std::int64_t> oldest(ids.begin(), ids.begin() + std::min<std::size_t>(3, ids.size()));
  const int refused = outbox.refusedCount();
  for (std::size_t i = 0; i < oldest.size(); ++i) outbox.Answered(oldest[i], answers[i], statuses[i]);
  FuzzExpect(outbox.refusedCount() == refused + (oldest.size() > 1 ? 1 : 0), "a refused post is counted");
  std::erase_if(ids, [&](std::int64_t queued) {
    return (oldest.size() > 0 && queued == oldest[0]) || (oldest.size() > 1 && queued == oldest[1]);
  });
  FuzzExpect(Ids(outbox) == ids, "answered posts leave the queue, others stay in order");
  return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder("tilefall-fuzz-outbox-");
  const fs::path file = folder.Fresh() / "store.db";
  { Database make(file); }  // the tables as the game makes them
  FuzzBytes bytes(data, size);
  FuzzRows::Write(file, kInsert, 8, bytes);

  std::vector<std::int64_t> expected;
  int refused = 0;
  {
    Database first(file);
    expected = QueueAndAnswer(first.outbox);
    refused = first.outbox.refusedCount();
    if (first.inMemory) return 0;
  }
  Database again(file);
  FuzzExpect(Ids(again.outbox) == expected, "the queue after a reopen is the queue before it");
  FuzzExpect(again.outbox.refusedCount() == refused, "refused posts are counted after a reopen");
  return 0;
}
