#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace tf {

class Engine;

// The state a scenario prints: frame, time, scene, the whole store, every object in hierarchy
// order with what its controls show, and the outside events since the previous snapshot
// (which this call takes from the engine).
nlohmann::ordered_json TakeSnapshot(Engine& engine, const std::string& label);

}  // namespace tf
