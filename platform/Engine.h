#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/services/Application.h"
#include "platform/audio/Audio.h"
#include "platform/time/Clock.h"
#include "platform/input/Input.h"
#include "platform/services/OutsideEvents.h"
#include "platform/physics/Physics.h"
#include "platform/base/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "platform/time/Tweens.h"
#include "platform/scene/World.h"

namespace tf {

class Analytics;
class DebugLog;
class KeyValueStore;
class Resources;

// The running engine: the world, the frame loop and the services the game reaches through
// static calls (GameObject::Find, SceneManager::LoadScene, Engine::Store() ...). One engine
// runs at a time; constructing one makes it current until it is destroyed.
class Engine {
 public:
  explicit Engine(Clock clock = Clock::Fixed());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame, in the order every "next frame" and "end of frame" of the game rests on.
  void RunFrame();

  // Services. The app gives the engine a store, resources and a log before the first frame.
  void SetStore(std::unique_ptr<KeyValueStore> store);
  void SetResources(std::unique_ptr<Resources> resources);
  void SetLog(std::unique_ptr<DebugLog> log);
  void SetAnalytics(std::unique_ptr<Analytics> analytics);
  // Hook of a later subsystem (drawing at step 8).
  void SetDrawStep(std::function<void()> step) { drawStep_ = std::move(step); }

  static KeyValueStore& Store();
  static Resources& Assets();
  static void Log(std::string_view line);

  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Physics& physics() { return physics_; }
  Audio& audio() { return audio_; }
  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  OutsideEvents& events() { return events_; }
  Application& application() { return application_; }
  static const Application& App() { return Current().application_; }
  KeyValueStore* store() { return store_.get(); }
  DebugLog* log() { return log_.get(); }
  Analytics* analytics() { return analytics_.get(); }

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

 private:
  Clock clock_;
  Scheduler scheduler_;
  Tweens tweens_;
  Input input_;
  Random random_;
  OutsideEvents events_;
  Application application_;
  Physics physics_;  // before the world: the world's colliders leave it as they go
  Audio audio_;      // before the world: its sources leave it as they go
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<DebugLog> log_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::function<void()> drawStep_;
  float listenerVolume_ = 1.0f;
  Engine* previous_ = nullptr;
};

}  // namespace tf
