#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace tf {

class Engine;

// The state a scenario prints: frame, time, scene, the whole store, every object in hierarchy
// order with what its controls show, and the outside events since the previous snapshot
// (which this call takes from the engine).
nlohmann::ordered_json TakeSnapshot(Engine& engine, const std::string& label);

// The snapshot as the one line the runner prints, without its newline. A store text or key, or
// a path in a log line, may hold bytes that are not UTF-8: each such byte shows as U+FFFD, so
// the line is always valid JSON.
std::string SnapshotLine(const nlohmann::ordered_json& snapshot);

}  // namespace tf
