/*
 * Forwards each static call to the KeyValueStore held by the running game's Services. The store is
 * looked up afresh on every call and nothing is kept here, so the services must hold a store
 * before the first call.
 */
#include "platform/data/Store.h"

#include <cassert>

#include "platform/data/KeyValueStore.h"
#include "platform/services/Services.h"

namespace tf {
namespace {
KeyValueStore& Current() {
  // Borrowed for one call only: no pointer outlives it, so a store replaced between calls is
  // picked up by the next.
  KeyValueStore* store = Services::Current().store.get();
  assert(store && "The game has no KeyValueStore: WireServices makes one from ServicesOptions::storeFile");
  return *store;
}
}  // namespace

int Store::GetInt(std::string_view key, int defaultValue) { return Current().GetInt(key, defaultValue); }
float Store::GetFloat(std::string_view key, float defaultValue) { return Current().GetFloat(key, defaultValue); }
std::string Store::GetString(std::string_view key, std::string_view defaultValue) {
  return Current().GetString(key, defaultValue);
}
void Store::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
void Store::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
bool Store::HasKey(std::string_view key) { return Current().HasKey(key); }
void Store::DeleteKey(std::string_view key) { Current().DeleteKey(key); }

}  // namespace tf
