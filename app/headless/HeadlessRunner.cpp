#include "app/headless/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "app/GameSession.h"
#include "app/GameView.h"
#include "app/headless/GameOperations.h"
#include "app/headless/Scenario.h"
#include "app/headless/Snapshot.h"
#include "navigation/SceneNames.h"
#include "platform/audio/Audio.h"
#include "platform/base/MessageLine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Resources.h"
#include "platform/data/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Png.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/services/stand-ins/ScriptedConfigSource.h"
#include "platform/services/stand-ins/StandInAds.h"
#include "platform/time/Clock.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextEntry.h"

namespace tf {
namespace {

// A frame's time is frame * step; this keeps 150 frames of 1/60 s equal to 2.5 s.
constexpr double kTimeSlack = 1e-9;

struct StepFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Visit(GameObject& object, const std::function<bool(GameObject&)>& visit, bool& stop) {
  if (stop) return;
  if (visit(object)) {
    stop = true;
    return;
  }
  for (Transform* child : object.transform().children()) Visit(child->gameObject(), visit, stop);
}

// The first object in hierarchy order that is active and satisfies `match`.
template <class Match>
GameObject* FindActive(Engine& engine, const std::string& name, Match match) {
  GameObject* found = nullptr;
  bool stop = false;
  for (GameObject* root : engine.world().Roots()) {
    Visit(*root, [&](GameObject& object) {
      if (object.name != name || !object.activeInHierarchy() || !match(object)) return false;
      found = &object;
      return true;
    }, stop);
  }
  return found;
}

// The usable control of the first active object named `name` whose control `fits`.
template <class Fits>
Control* FindControl(Engine& engine, const std::string& name, Fits fits) {
  GameObject* object = FindActive(engine, name, [&](GameObject& candidate) {
    const Control* control = candidate.GetComponent<Control>();
    return control && control->IsUsable() && fits(*control);
  });
  return object ? object->GetComponent<Control>() : nullptr;
}

void Click(Engine& engine, const std::string& name) {
  Control* control = FindControl(engine, name, [](const Control& c) { return c.IsPressable(); });
  if (!control) throw StepFailure("no active, interactable button or toggle named \"" + name + "\"");
  control->Press();
}

void Type(Engine& engine, const std::string& name, const std::string& text) {
  Control* control = FindControl(engine, name, [](const Control& c) { return c.textEntry() != nullptr; });
  if (!control) throw StepFailure("no active, editable input field named \"" + name + "\"");
  control->textEntry()->SetText(text);
}

// The next remote-configuration fetch, or the one in flight, answers so.
void AnswerRemote(Engine& engine, const nlohmann::json& remote) {
  ScriptedConfigSource* script = engine.services().remoteScript;
  if (script == nullptr) throw StepFailure("the remote configuration fetches from the settings' address, not from steps");
  const nlohmann::json values = remote.value("values", nlohmann::json::object());
  script->Answer(remote["status"] == "success", values);
}

// The advertising stand-in pays the shown rewarded video ("reward") or closes what is shown.
void FinishAd(const std::string& action) {
  StandInAds* ads = StandInAds::Running();
  if (ads == nullptr) throw StepFailure("the game's advertising SDK is not the stand-in the steps drive");
  const bool done = action == "reward" ? ads->Reward() : ads->Close();
  if (!done) throw StepFailure(action == "reward" ? "no rewarded video is shown" : "no advertisement is shown");
}

// Frames of the fixed step, each due at its place on the wall clock, so that game time and
// real time move together and services on other threads (a server's answer) keep up.
void RunRealtime(Engine& engine, double seconds) {
  const double step = engine.clock().fixedStep();
  const auto frames = static_cast<long long>(std::llround(seconds / step));
  const auto start = std::chrono::steady_clock::now();
  for (long long i = 1; i <= frames; ++i) {
    engine.RunFrame();
    std::this_thread::sleep_until(start + std::chrono::duration<double>(step * static_cast<double>(i)));
  }
}

void RunFrames(Engine& engine, long long frames) {
  for (long long i = 0; i < frames; ++i) engine.RunFrame();
}

void Wait(Engine& engine, double seconds) {
  const double until = engine.clock().time() + seconds;
  while (engine.clock().time() + kTimeSlack < until) engine.RunFrame();
}

void PrintSnapshot(Engine& engine, const std::string& label, std::ostream& out) {
  out << SnapshotLine(TakeSnapshot(engine, label)) << '\n' << std::flush;
}

void Perform(GameSession& session, const Operations& operations, const ScenarioStep& step, std::ostream& out) {
  Engine& engine = session.engine();
  switch (step.kind) {
    case ScenarioStep::Kind::Wait: Wait(engine, step.seconds); break;
    case ScenarioStep::Kind::Realtime: RunRealtime(engine, step.seconds); break;
    case ScenarioStep::Kind::Frames: RunFrames(engine, step.frames); break;
    case ScenarioStep::Kind::Axis:
      for (const auto& [axis, value] : step.axes) engine.input().SetAxis(axis, value);
      break;
    case ScenarioStep::Kind::Key: engine.input().QueueKey(step.name); break;
    case ScenarioStep::Kind::Click: Click(engine, step.name); break;
    case ScenarioStep::Kind::Type: Type(engine, step.name, step.text); break;
    case ScenarioStep::Kind::Call:
      if (std::string error = operations.Run(step.name, step.arg); !error.empty()) throw StepFailure(error);
      break;
    case ScenarioStep::Kind::Remote: AnswerRemote(engine, step.remote); break;
    case ScenarioStep::Kind::Ad: FinishAd(step.name); break;
    case ScenarioStep::Kind::Dump: PrintSnapshot(engine, step.name, out); break;
  }
}

void WriteStore(KeyValueStore& store, const std::map<std::string, StoredValue>& values) {
  for (const auto& [key, value] : values) {
    switch (value.kind) {
      case StoredValue::Kind::Int: store.SetInt(key, value.intValue); break;
      case StoredValue::Kind::Float: store.SetFloat(key, value.floatValue); break;
      case StoredValue::Kind::String: store.SetString(key, value.stringValue); break;
    }
  }
}

// Runs its work when the run ends, however it ends (a failed step included): the files of
// --frame-out and --audio-out are written then.
class AtRunEnd {
 public:
  explicit AtRunEnd(std::function<void()> work) : work_(std::move(work)) {}
  ~AtRunEnd() { work_(); }
  AtRunEnd(const AtRunEnd&) = delete;
  AtRunEnd& operator=(const AtRunEnd&) = delete;

 private:
  std::function<void()> work_;
};

// A run that cannot go on: the exit code and the one line for stderr.
struct RunStop {
  int exitCode;
  std::string line;
};

Scenario LoadScenario(const RunnerOptions& options, const Operations& operations) {
  try {
    return Scenario::Load(options.scenarioFile, operations);
  } catch (const ScenarioError& error) {
    throw RunStop{kScenarioUnusable, error.what()};
  }
}

SessionOptions SessionFor(const RunnerOptions& options, const Scenario& scenario) {
  SessionOptions session;
  session.assetsFolder = options.assetsFolder;
  session.storeFile = options.storeFile;
  session.seed = options.seed.value_or(scenario.seed.value_or(1));
  session.fps = scenario.fps;
  session.echoLogToStderr = false;  // log lines are events of the snapshot; stderr stays for the verdict
  session.recordEvents = true;
  session.recordAudio = !options.audioOut.empty();
  session.settingsOverrides = scenario.settings;
  session.language = scenario.language.value_or("English");
  session.version = scenario.version;
  session.now = scenario.now;
  // A scenario answers the remote configuration itself, unless its settings name a real address.
  session.scriptRemoteConfig = !scenario.settings.contains("remoteConfigUrl");
  // Form posts are recorded and answered 200; one to a loopback http:// address goes there.
  session.recordFormPosts = true;
  return session;
}

// The file's own settings are tried alone first, so a bad one is the file's fault and a bad
// packaged one the game's.
std::unique_ptr<GameSession> StartSession(const RunnerOptions& options, const Scenario& scenario) {
  const std::string file = options.scenarioFile.string();
  try {
    auto settings = std::make_shared<Settings>(Settings::Load(options.assetsFolder / "settings.json"));
    GameConfig config = GameConfig::FromSettings(*settings);
    if (!scenario.settings.empty()) {
      try {
        settings->Merge(scenario.settings);
        config = GameConfig::FromSettings(*settings);
      } catch (const SettingsError& error) {
        throw RunStop{kScenarioUnusable, file + ": field \"settings\": " + error.what()};
      }
    }
    SessionOptions session = SessionFor(options, scenario);
    session.settings = std::move(settings);
    session.config = std::move(config);
    return std::make_unique<GameSession>(session);
  } catch (const SettingsError& error) {
    throw RunStop{kGameCannotStart, error.what()};
  } catch (const std::exception& error) {
    throw RunStop{kGameCannotStart, std::string("tilefall: cannot start: ") + error.what()};
  }
}

// The first scene, the packaged resources and the store as the file sets them.
void PrepareGame(Engine& engine, const Scenario& scenario, const std::string& file) {
  const std::string firstScene = scenario.scene.value_or(SceneNames::kSplash);
  if (!engine.scenes().Has(firstScene))
    throw RunStop{kScenarioUnusable, file + ": field \"scene\": names no scene of the game: \"" + firstScene + "\""};
  for (const auto& [name, text] : scenario.resources) {
    if (!Resources::IsSafeName(name))
      throw RunStop{kScenarioUnusable, file + ": field \"resources\": \"" + name + "\" is not a plain resource name"};
    engine.services().resources->Override(name, text);
  }
  WriteStore(*engine.services().store, scenario.store);
}

std::optional<AtRunEnd> FrameWriter(GameView& view, const RunnerOptions& options, std::ostream& err) {
  if (options.frameOut.empty()) return std::nullopt;
  return std::optional<AtRunEnd>(std::in_place, [&view, &options, &err] {
    if (!Png::Write(view.screen().frame(), options.frameOut))
      err << MessageLine("tilefall: cannot write the frame to " + options.frameOut.string()) << '\n';
  });
}

std::optional<AtRunEnd> AudioWriter(Engine& engine, const RunnerOptions& options, std::ostream& err) {
  if (options.audioOut.empty()) return std::nullopt;
  return std::optional<AtRunEnd>(std::in_place, [&engine, &options, &err] {
    std::string error;
    if (!engine.audio().WriteRecording(options.audioOut, &error)) err << MessageLine("tilefall: --audio-out: " + error) << '\n';
  });
}

// The verdict of a failed step goes out before the end-of-run files are written.
int PlaySteps(GameSession& game, const Operations& operations, const Scenario& scenario, const std::string& file,
              std::ostream& out, std::ostream& err) {
  for (size_t i = 0; i < scenario.steps.size(); ++i) {
    try {
      Perform(game, operations, scenario.steps[i], out);
    } catch (const StepFailure& failure) {
      err << MessageLine(file + ": step " + std::to_string(i) + ": " + failure.what()) << '\n';
      return kStepFailed;
    }
  }
  PrintSnapshot(game.engine(), "end", out);
  return kScenarioRan;
}

int Play(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  const Operations operations = GameOperations();
  const Scenario scenario = LoadScenario(options, operations);
  const std::unique_ptr<GameSession> game = StartSession(options, scenario);
  Engine& engine = game->engine();
  const std::string file = options.scenarioFile.string();
  PrepareGame(engine, scenario, file);
  // A screen drawn only when something reads it: shares, captures and --frame-out.
  GameView view(engine, options.frameWidth, options.frameHeight, /*drawOnRead=*/true);
  // The headless screen stands for a phone's, so the texts name its touch controls.
  engine.input().SetKind(InputKind::Touch);
  game->Begin(scenario.scene.value_or(SceneNames::kSplash));
  // Declared after the view and the game, so they write before either goes.
  const std::optional<AtRunEnd> frameWriter = FrameWriter(view, options, err);
  const std::optional<AtRunEnd> audioWriter = AudioWriter(engine, options, err);
  return PlaySteps(*game, operations, scenario, file, out, err);
}

}  // namespace

int RunScenario(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  try {
    return Play(options, out, err);
  } catch (const RunStop& stop) {
    err << MessageLine(stop.line) << '\n';
    return stop.exitCode;
  }
}

}  // namespace tf
