// The saved game as the store reads it back at open. The first byte picks what the input is:
// even, rows of any shape in the store's own table (keys, kinds and values another program or a
// damaged disk could leave), each value then written back as read; odd, the bytes of the whole
// store file. Either way what the store reads must be what it hands out, and what it writes
// must be there after a reopen.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/KeyValueStore.h"
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzExpect.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzRows.h"

namespace {

using namespace tf;
namespace fs = std::filesystem;
using Kind = KeyValueStore::Kind;

constexpr const char* kInsert = "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)";

// Bit for bit, except that any NaN matches any other (the store keeps no NaN's payload).
bool SameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

bool Same(const KeyValueStore::Entry& a, const KeyValueStore::Entry& b) {
  if (a.key != b.key || a.kind != b.kind) return false;
  switch (a.kind) {
    case Kind::Int: return a.intValue == b.intValue;
    case Kind::Float: return SameFloat(a.floatValue, b.floatValue);
    default: return a.stringValue == b.stringValue;
  }
}

// Every key answers its own kind and gives the default for the others.
void CheckReads(const KeyValueStore& store, const std::vector<KeyValueStore::Entry>& entries) {
  for (const auto& entry : entries) {
    FuzzExpect(store.HasKey(entry.key), "a listed key is there");
    const bool isInt = entry.kind == Kind::Int, isFloat = entry.kind == Kind::Float;
    FuzzExpect(store.GetInt(entry.key, -7) == (isInt ? entry.intValue : -7), "an int reads as listed");
    FuzzExpect(SameFloat(store.GetFloat(entry.key, -7.5f), isFloat ? entry.floatValue : -7.5f), "a float reads as listed");
    FuzzExpect(store.GetString(entry.key, "none") == (isInt || isFloat ? "none" : entry.stringValue),
               "a text reads as listed");
  }
}

void WriteBack(KeyValueStore& store, const std::vector<KeyValueStore::Entry>& entries) {
  for (const auto& entry : entries) {
    if (entry.kind == Kind::Int) store.SetInt(entry.key, entry.intValue);
    if (entry.kind == Kind::Float) store.SetFloat(entry.key, entry.floatValue);
    if (entry.kind == Kind::String) store.SetString(entry.key, entry.stringValue);
  }
}

struct Opened {
  std::vector<KeyValueStore::Entry> entries;
  bool inMemory = false;  // the store let go of its file: its writes are not expected to last
};

// Opens the store, checks its reads, writes every value back plus one of its own, and closes it.
Opened OpenAndWrite(const fs::path& file) {
  Opened opened;
  KeyValueStore store(file, [&opened](const std::string& line) {
    if (line.find("in memory") != std::string::npos) opened.inMemory = true;
  });
  opened.entries = store.All();
  CheckReads(store, opened.entries);
  WriteBack(store, opened.entries);
  store.SetString("fuzz.written", "kept");
  return opened;
}

void ReadBack(const fs::path& file) {
  const Opened first = OpenAndWrite(file);
  if (first.inMemory) return;
  KeyValueStore again(file);
  FuzzExpect(again.GetString("fuzz.written") == "kept", "a write that returned is there after a reopen");
  const auto all = again.All();
  for (const auto& entry : first.entries) {
    if (entry.key == "fuzz.written") continue;
    bool found = false;
    for (const auto& other : all) found = found || Same(entry, other);
    FuzzExpect(found, "a value written back reads the same after a reopen");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder("tilefall-fuzz-store-");
  const fs::path file = folder.Fresh() / "store.db";
  FuzzBytes bytes(data, size);
  if (bytes.Byte() % 2 == 0) {
    { KeyValueStore make(file); }  // the table as the game makes it
    FuzzRows::Write(file, kInsert, 3, bytes);
  } else {
    const std::string contents = bytes.Rest();
    std::ofstream(file, std::ios::binary).write(contents.data(), static_cast<std::streamsize>(contents.size()));
  }
  ReadBack(file);
  return 0;
}
