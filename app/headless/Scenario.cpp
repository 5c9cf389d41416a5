/*
 * Turns the JSON text of a scenario into a Scenario, or throws a ScenarioError at the first fault
 * found, so a caller gets a complete value or none. Load checks the file's kind and size, reads it
 * whole and passes the text to Parse. Parse refuses unknown members, then reads the known ones
 * through a Reader, which checks type and range and words the messages. Each element of "steps"
 * goes to ReadStep, which picks a reading function from kStepReaders by the step's member name.
 * Operations is consulted for "call" steps alone.
 */
#include "app/headless/Scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/data/JsonReader.h"
#include "platform/scene/Operations.h"
#include "platform/services/Application.h"

namespace tf {
namespace {

using json = nlohmann::json;

// Long enough for any play session, short enough that a typo cannot run for ever.
constexpr double kMaxWaitSeconds = 24.0 * 60.0 * 60.0;
constexpr long long kMaxFrames = 10'000'000;
// Far more than a scenario with a whole level set among its resources.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;

// A real wait: long enough for a slow server, short enough that a typo does not hang a test run.
constexpr double kMaxRealtimeSeconds = 10.0 * 60.0;

// Checks JSON values and throws with the file name in front. Each check returns the value once it
// has passed, so callers can use the result without testing it again.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  // Callers count on this not returning: ReadStep, for instance, uses its map iterator right after
  // the call that reports a missing kind.
  [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
    throw ScenarioError(file_ + ": " + where + ": " + problem);
  }
  static std::string Field(const std::string& name) { return "field \"" + name + "\""; }
  static std::string Step(size_t index, const std::string& name) {
    return "step " + std::to_string(index) + ", " + Field(name);
  }

  // Both bounds are inclusive. The type test comes first because get<double>() on a text would
  // throw the JSON library's own exception instead of a ScenarioError.
  double Number(const json& value, const std::string& where, double min, double max) const {
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < min ||
        value.get<double>() > max) {
      std::ostringstream range;
      // The stream's default precision is six significant digits, so a limit of 10000000 reads as
      // 1e+07 in the message.
      range << "must be a number from " << min << " to " << max;
      Fail(where, range.str());
    }
    return value.get<double>();
  }
  // Goes through a double, so 3.0 is accepted as 3 and 3.5 is refused. A double is exact for whole
  // numbers up to 2^53, and the limits passed in this code stay far below that; a wider range
  // would need another way.
  long long Integer(const json& value, const std::string& where, long long min, long long max) const {
    const double number = Number(value, where, static_cast<double>(min), static_cast<double>(max));
    if (number != std::floor(number)) Fail(where, "must be a whole number");
    return static_cast<long long>(number);
  }
  std::string Text(const json& value, const std::string& where, bool allowEmpty = false) const {
    if (!value.is_string()) Fail(where, "must be a text");
    if (!allowEmpty && value.get<std::string>().empty()) Fail(where, "must not be empty");
    return value.get<std::string>();
  }
  // Returns the same reference it was given, so a caller can loop over it for as long as the
  // parsed document lives.
  const json& Object(const json& value, const std::string& where) const {
    if (!value.is_object()) Fail(where, "must be an object");
    return value;
  }

 private:
  std::string file_;
};

// Reads one store entry such as {"int": 5}: the single member's name selects the kind, its value
// fills the matching field, and the other fields keep their defaults.
StoredValue ReadStored(const Reader& reader, const std::string& key, const json& value) {
  const std::string where = "field \"store\", key \"" + key + "\"";
  // Exactly one member is required, which also makes begin() below valid to read.
  if (!value.is_object() || value.size() != 1)
    reader.Fail(where, "must be one of {\"int\": N}, {\"float\": X}, {\"string\": \"text\"}");
  StoredValue stored;
  const std::string kind = value.begin().key();
  const json& content = value.begin().value();
  if (kind == "int") {
    stored.kind = StoredValue::Kind::Int;
    stored.intValue = static_cast<int>(reader.Integer(content, where, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
  } else if (kind == "float") {
    stored.kind = StoredValue::Kind::Float;
    // The limits are those of float, since converting a larger double would be undefined
    // behaviour. Precision may still be lost: the value is rounded to a float.
    stored.floatValue = static_cast<float>(reader.Number(content, where, -std::numeric_limits<float>::max(),
                                                         std::numeric_limits<float>::max()));
  } else if (kind == "string") {
    stored.kind = StoredValue::Kind::String;
    stored.stringValue = reader.Text(content, where, true);
  } else {
    reader.Fail(where, "has unknown kind \"" + kind + "\" (int, float or string)");
  }
  return stored;
}

// What a step reader sees: the step's own member, where it stands for messages, and the
// whole step object (a call's "arg" sits beside its member).
struct StepSource {
  // The references point into ReadStep's arguments, so a StepSource must not outlive that call.
  const Reader& reader;
  const Operations& operations;
  size_t index;
  const json& step;
  const json& content;
  std::string where;
};

using StepReader = void (*)(const StepSource&, ScenarioStep&);

void ReadWait(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Wait;
  step.seconds = s.reader.Number(s.content, s.where, 0.0, kMaxWaitSeconds);
}

// Seconds of wall time: a run against a real server waits for it as a player would.
void ReadRealtime(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Realtime;
  step.seconds = s.reader.Number(s.content, s.where, 0.0, kMaxRealtimeSeconds);
}

// Zero is accepted, and a fraction such as 1.5 is refused by Integer.
void ReadFrames(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Frames;
  step.frames = s.reader.Integer(s.content, s.where, 0, kMaxFrames);
}

// One or both axes may be given; an axis left out gets no entry in step.axes, and an empty object
// passes with none.
void ReadAxis(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Axis;
  s.reader.Object(s.content, s.where);
  for (const auto& [axis, number] : s.content.items()) {
    if (axis != "Horizontal" && axis != "Vertical")
      s.reader.Fail(s.where, "has unknown axis \"" + axis + "\" (Horizontal or Vertical)");
    step.axes[axis] = static_cast<float>(s.reader.Number(number, s.where + ", axis \"" + axis + "\"", -1.0, 1.0));
  }
}

void ReadKey(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Key;
  step.name = s.reader.Text(s.content, s.where);
}

void ReadClick(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Click;
  step.name = s.reader.Text(s.content, s.where);
}

void ReadType(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Type;
  s.reader.Object(s.content, s.where);
  // Both members are tested before use because operator[] on a const JSON object is undefined for
  // a missing key.
  if (!s.content.contains("into")) s.reader.Fail(s.where, "needs \"into\"");
  if (!s.content.contains("text")) s.reader.Fail(s.where, "needs \"text\"");
  step.name = s.reader.Text(s.content["into"], s.where + ", \"into\"");
  step.text = s.reader.Text(s.content["text"], s.where + ", \"text\"", true);
}

// Looks the operation up at load time. Without "arg" the step is accepted whatever the operation
// takes, and step.arg stays empty.
void ReadCall(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Call;
  step.name = s.reader.Text(s.content, s.where);
  const auto argument = s.operations.ArgumentOf(step.name);
  if (!argument) s.reader.Fail(s.where, "names no operation the game offers: \"" + step.name + "\"");
  if (!s.step.contains("arg")) return;
  const std::string where = Reader::Step(s.index, "arg");
  if (*argument != Operations::Argument::Integer) s.reader.Fail(where, "is not taken by " + step.name);
  step.arg = static_cast<int>(
      s.reader.Integer(s.step["arg"], where, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ReadRemote(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Remote;
  s.reader.Object(s.content, s.where);
  // A missing "status" becomes a null value here, so the one check below covers both a missing and
  // a wrong status.
  const json& status = s.content.contains("status") ? s.content["status"] : json();
  if (!status.is_string() || (status != "success" && status != "failure"))
    s.reader.Fail(s.where, "needs \"status\": \"success\" or \"failure\"");
  if (s.content.contains("values")) s.reader.Object(s.content["values"], s.where + ", \"values\"");
  // The whole object is kept, including members that were not checked above.
  step.remote = s.content;
}

void ReadAd(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Ad;
  step.name = s.reader.Text(s.content, s.where);
  if (step.name != "reward" && step.name != "close") s.reader.Fail(s.where, "must be \"reward\" or \"close\"");
}

// An empty label is allowed here, unlike the names in the other steps.
void ReadDump(const StepSource& s, ScenarioStep& step) {
  step.kind = ScenarioStep::Kind::Dump;
  step.name = s.reader.Text(s.content, s.where, true);
}

// One reader per step kind, by the step's member name.
const std::map<std::string, StepReader, std::less<>> kStepReaders = {
    {"wait", ReadWait},   {"frames", ReadFrames}, {"axis", ReadAxis},     {"key", ReadKey},
    {"click", ReadClick}, {"type", ReadType},     {"call", ReadCall},     {"remote", ReadRemote},
    {"ad", ReadAd},       {"realtime", ReadRealtime},       {"dump", ReadDump},
};

// The step's own member: the only one, except that a call may carry "arg" beside it.
std::string StepKind(const Reader& reader, size_t index, const json& value) {
  if (!value.is_object() || value.empty())
    reader.Fail("step " + std::to_string(index), "must be an object with one member");
  // Members are sorted, so "arg" may come before the step's own member.
  auto first = value.begin();
  // For {"arg": 3, "call": "X"} the first key is "arg", so the next one, "call", becomes the kind.
  // A lone "arg" is not skipped; it is returned as the kind and ReadStep refuses it as unknown.
  if (first.key() == "arg" && value.size() > 1) ++first;
  const std::string kind = first.key();
  // With {"key": "a", "wait": 1} the kind is "key" and "wait" is reported. An "arg" beside
  // anything but a call is reported the same way.
  for (const auto& [member, unused] : value.items())
    if (member != kind && !(kind == "call" && member == "arg"))
      reader.Fail(Reader::Step(index, member), "is not expected here");
  return kind;
}

ScenarioStep ReadStep(const Reader& reader, size_t index, const json& value, const Operations& operations) {
  const std::string kind = StepKind(reader, index, value);
  const auto found = kStepReaders.find(kind);
  if (found == kStepReaders.end()) reader.Fail("step " + std::to_string(index), "has unknown kind \"" + kind + "\"");
  ScenarioStep step;
  // The kind was taken from this very object, so value[kind] exists. The temporary StepSource
  // lives until the reader returns.
  found->second({reader, operations, index, value, value[kind], Reader::Step(index, kind)}, step);
  return step;
}

}  // namespace

Scenario Scenario::Load(const std::filesystem::path& file, const Operations& operations) {
  // A FIFO would block the run for ever and /dev/zero would fill the memory: only a regular
  // file of a bounded size is read.
  std::error_code error;
  // The error_code form does not throw. A missing file passes both checks below and is reported as
  // unreadable when the open fails.
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw ScenarioError(file.string() + ": not a regular file");
  }
  // On failure file_size returns the largest possible value, which would count as too large;
  // testing the error after the call prevents that. A file of exactly 64 MiB is accepted.
  if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, error) > kLargestFile && !error) {
    throw ScenarioError(file.string() + ": larger than " + std::to_string(kLargestFile >> 20) + " MiB");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScenarioError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), operations);
}

Scenario Scenario::Parse(const std::string& text, const std::string& fileName, const Operations& operations) {
  const Reader reader(fileName);
  json root;
  // Turns the two expected parsing failures into ScenarioError, so callers need to handle one type
  // for them.
  try {
    root = JsonReader::Parse(text);
  } catch (const json::parse_error& error) {
    throw ScenarioError(fileName + ": not valid JSON (byte " + std::to_string(error.byte) + ")");
  } catch (const JsonLimitError& error) {
    throw ScenarioError(fileName + ": " + (error.path.empty() ? "" : Reader::Field(error.path) + ": ") + error.problem);
  }
  if (!root.is_object()) throw ScenarioError(fileName + ": must hold a JSON object");

  // A new scenario member must be added here as well as read below, otherwise the loop refuses it.
  static const char* const kMembers[] = {"seed",  "fps",       "language", "version", "now",
                                         "store", "resources", "settings", "scene",   "steps"};
  // Refusing unknown names makes a misspelling such as "sed" an error instead of a setting that is
  // quietly ignored.
  for (const auto& [member, unused] : root.items()) {
    if (std::find(std::begin(kMembers), std::end(kMembers), member) == std::end(kMembers))
      reader.Fail(Reader::Field(member), "is not a scenario member");
  }

  Scenario scenario;
  // The upper limit is the largest 32-bit unsigned value, so the cast loses nothing.
  if (root.contains("seed"))
    scenario.seed = static_cast<std::uint32_t>(reader.Integer(root["seed"], Reader::Field("seed"), 0, 4294967295LL));
  if (root.contains("fps")) scenario.fps = reader.Number(root["fps"], Reader::Field("fps"), 1.0, 1000.0);
  if (root.contains("language")) scenario.language = reader.Text(root["language"], Reader::Field("language"));
  if (root.contains("version")) scenario.version = reader.Text(root["version"], Reader::Field("version"));
  if (root.contains("now")) {
    // An empty result means the text was not understood, and is turned into an error on the next
    // line.
    scenario.now = Application::ParseLocalTime(reader.Text(root["now"], Reader::Field("now")));
    if (!scenario.now) reader.Fail(Reader::Field("now"), "must be a local date and time such as \"2026-12-23T10:00:00\"");
  }
  if (root.contains("store")) {
    for (const auto& [key, value] : reader.Object(root["store"], Reader::Field("store")).items()) {
      if (key.empty()) reader.Fail(Reader::Field("store"), "has an empty key");
      scenario.store[key] = ReadStored(reader, key, value);
    }
  }
  if (root.contains("resources")) {
    // A text is taken as it is; any other value is written back as compact JSON, so {"level":
    // ["10"]} is stored as {"level":["10"]}.
    for (const auto& [name, value] : reader.Object(root["resources"], Reader::Field("resources")).items())
      scenario.resources[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  if (root.contains("settings")) scenario.settings = reader.Object(root["settings"], Reader::Field("settings"));
  if (root.contains("scene")) scenario.scene = reader.Text(root["scene"], Reader::Field("scene"));
  if (root.contains("steps")) {
    const json& steps = root["steps"];
    if (!steps.is_array()) reader.Fail(Reader::Field("steps"), "must be an array");
    // Steps count from 0 in messages: "step 0" is the first. File order is kept.
    for (size_t i = 0; i < steps.size(); ++i) scenario.steps.push_back(ReadStep(reader, i, steps[i], operations));
  }
  return scenario;
}

}  // namespace tf
