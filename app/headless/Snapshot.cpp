/*
 * Records the engine's state as a JSON object and writes it as a single line. TakeSnapshot walks
 * down from the world's root objects through AddObject, which adds each object before its children
 * and asks its living components what their UI shows. The ordered JSON type keeps keys in the
 * order they are inserted, so the order of the assignments here is the order of the output. Taking
 * a snapshot changes the engine: the pending events are removed from it.
 */
#include "app/headless/Snapshot.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/base/ShortestFloat.h"
#include "platform/data/KeyValueStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "platform/ui/Describable.h"
#include "platform/ui/UiDescription.h"

namespace tf {
namespace {

using ordered_json = nlohmann::ordered_json;

ordered_json ColorBytes(const Color& color) {
  const auto bytes = color.ToBytes();
  return ordered_json::array({bytes[0], bytes[1], bytes[2], bytes[3]});
}

// Writes entries in the one-member form that a scenario's "store" accepts, such as {"int": 5}. A
// null store gives an empty object.
ordered_json Store(const KeyValueStore* store) {
  ordered_json entries = ordered_json::object();
  if (!store) return entries;
  for (const KeyValueStore::Entry& entry : store->All()) {
    switch (entry.kind) {
      case KeyValueStore::Kind::Int: entries[entry.key] = {{"int", entry.intValue}}; break;
      case KeyValueStore::Kind::Float: entries[entry.key] = {{"float", ShortestFloat(entry.floatValue)}}; break;
      case KeyValueStore::Kind::String: entries[entry.key] = {{"string", entry.stringValue}}; break;
    }
  }
  return entries;
}

// All living components of the object write into one shared description, in component order; those
// that are not Describable are passed over.
UiDescription Describe(const GameObject& object) {
  UiDescription description;
  for (const auto& component : object.components()) {
    if (!component->IsAlive()) continue;
    if (const auto* describable = dynamic_cast<const Describable*>(component.get())) describable->Describe(description);
  }
  return description;
}

// The keys of what the object's UI shows, always in this order.
void AddUiFacts(const UiDescription& ui, ordered_json& entry) {
  // Each test asks whether the fact is present, not whether it is true: a toggle that is off still
  // gives "isOn": false, while a missing fact gives no key.
  if (ui.text()) entry["text"] = *ui.text();
  if (ui.placeholderColor()) entry["placeholderColor"] = ColorBytes(*ui.placeholderColor());
  if (ui.color()) entry["color"] = ColorBytes(*ui.color());
  if (ui.isOn()) entry["isOn"] = *ui.isOn();
  if (ui.size()) entry["size"] = ShortestFloat(*ui.size());
}

// Recurses depth first, building paths such as "Menu/Title" from the parent's path. Siblings with
// equal names get equal paths, so a path is not a unique key.
void AddObject(GameObject& object, const std::string& parentPath, ordered_json& objects) {
  const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  const Vector3 position = object.transform().position();
  ordered_json entry = ordered_json::object();
  entry["path"] = path;
  entry["name"] = object.name;
  entry["active"] = object.activeInHierarchy();
  entry["position"] = ordered_json::array({ShortestFloat(position.x), ShortestFloat(position.y), ShortestFloat(position.z)});
  AddUiFacts(Describe(object), entry);
  objects.push_back(std::move(entry));
  for (Transform* child : object.transform().children()) AddObject(child->gameObject(), path, objects);
}

}  // namespace

ordered_json TakeSnapshot(Engine& engine, const std::string& label) {
  ordered_json objects = ordered_json::array();
  for (GameObject* root : engine.world().Roots()) AddObject(*root, "", objects);
  ordered_json events = ordered_json::array();
  for (ordered_json& event : engine.services().events.TakeAll()) events.push_back(std::move(event));
  // Time is rounded to four decimals: 1.23456 becomes 12346 after scaling and rounding, then
  // 1.2346.
  return ordered_json{{"label", label},
                      {"frame", engine.clock().frameCount()},
                      {"time", std::round(engine.clock().time() * 10000.0) / 10000.0},
                      {"scene", engine.scenes().activeSceneName()},
                      {"store", Store(engine.services().store.get())},
                      {"objects", std::move(objects)},
                      {"events", std::move(events)}};
}

// An indent of -1 puts everything on one line, and line breaks inside texts are escaped. The
// library's default error handler would throw on invalid UTF-8.
std::string SnapshotLine(const ordered_json& snapshot) {
  return snapshot.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace tf
