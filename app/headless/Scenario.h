#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tf {

class Operations;

// A scenario file that cannot be used; what() is the one line for stderr.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ScenarioStep {
  enum class Kind { Wait, Frames, Axis, Key, Click, Type, Call, Remote, Ad, Realtime, Dump };
  Kind kind = Kind::Frames;
  double seconds = 0.0;
  long long frames = 0;
  std::map<std::string, float> axes;
  std::string name;  // key, object, operation, ad action or dump label
  std::string text;  // typed text
  std::optional<int> arg;
  nlohmann::json remote;
};

struct StoredValue {
  enum class Kind { Int, Float, String };
  Kind kind = Kind::Int;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

// A headless run as its file describes it. Every member is optional.
struct Scenario {
  std::optional<std::uint32_t> seed;
  double fps = 60.0;
  std::optional<std::string> language;
  std::optional<std::string> version;
  std::optional<std::tm> now;  // the local date and time at the start of the run
  std::map<std::string, StoredValue> store;
  std::map<std::string, std::string> resources;  // name -> text
  nlohmann::json settings = nlohmann::json::object();
  std::optional<std::string> scene;
  std::vector<ScenarioStep> steps;

  // Throws ScenarioError naming the file, the step index and the field at fault. Operations
  // are checked against `operations` so a misspelt call fails before the game starts.
  static Scenario Load(const std::filesystem::path& file, const Operations& operations);
  static Scenario Parse(const std::string& text, const std::string& fileName, const Operations& operations);
};

}  // namespace tf
