#pragma once
#include <functional>
#include <memory>

namespace tf {

class Audio;
class Clock;
class Input;
class Physics;
class SceneManager;
class Scheduler;
class Tweens;
class World;
struct Services;

// The running engine: the world, the frame loop and the subsystems the frame drives, plus the
// device services (Services). One engine runs at a time; constructing one makes it current
// until it is destroyed. Game code reaches it only through the static facades of each concern
// (GameObject::Find, SceneManager::LoadScene, Time, Input, Store, Debug ...), never through
// Engine::Current().
class Engine {
 public:
  Engine();  // on the fixed 1/60 s clock
  explicit Engine(const Clock& clock);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame, in the order every "next frame" and "end of frame" of the game rests on.
  void RunFrame();

  // Step 8, set by the app's view: draws the 3D view, then the UI.
  void SetDrawStep(std::function<void()> step);

  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  Scheduler& scheduler() { return *scheduler_; }
  Tweens& tweens() { return *tweens_; }
  Physics& physics() { return *physics_; }
  Audio& audio() { return *audio_; }
  Clock& clock() { return *clock_; }
  Input& input() { return *input_; }
  Services& services() { return *services_; }

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

 private:
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Services> services_;  // before the world: OnDestroy hooks still store and log
  std::unique_ptr<Physics> physics_;    // before the world: its colliders leave it as they go
  std::unique_ptr<Audio> audio_;        // before the world: its sources leave it as they go
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::function<void()> drawStep_;
  float listenerVolume_ = 1.0f;
  Engine* previous_ = nullptr;
};

}  // namespace tf
