/*
 * Keeps scene builders by name and swaps the current scene for another. The static calls forward
 * to the current engine's manager, where a load request is only recorded. ApplyPending carries
 * requests out later, the plain one first and then the background loads in the order they were
 * made. Both paths end in Activate, which destroys the old scene before running the new one's
 * builder.
 */
#include "platform/scene/SceneManager.h"

#include "platform/Engine.h"
#include "platform/scene/World.h"

namespace tf {

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void SceneManager::LoadScene(std::string_view name) { Engine::Current().scenes().RequestLoad(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Engine::Current().scenes().RequestLoadAsync(name);
}

std::string SceneManager::GetActiveSceneName() { return Engine::Current().scenes().activeSceneName(); }

void SceneManager::RequestLoad(std::string_view name) {
  if (!Has(name)) {
    if (errorLog_) errorLog_("SceneManager: no scene is named \"" + std::string(name) + "\"; load ignored");
    return;
  }
  // The last request of a frame wins, as with a single scene slot.
  pending_ = std::string(name);
  hasPending_ = true;
}

std::shared_ptr<AsyncOperation> SceneManager::RequestLoadAsync(std::string_view name) {
  auto load = std::make_shared<AsyncOperation>(std::string(name));
  if (!Has(name)) {
    if (errorLog_) errorLog_("SceneManager: no scene is named \"" + std::string(name) + "\"; load ignored");
    return load;  // never progresses, never done: the caller's polling just waits
  }
  loads_.push_back(load);
  return load;
}

void SceneManager::ApplyPending() {
  if (hasPending_) {
    // Cleared before activating, so a load requested by the builder itself stays pending for the
    // next call instead of being lost.
    hasPending_ = false;
    Activate(pending_);
  }
  // Scenes are code, so preparing one takes a single frame; a load then waits at 0.9 until
  // it may activate.
  for (size_t i = 0; i < loads_.size();) {
    AsyncOperation& load = *loads_[i];
    if (load.progress_ < 0.9f) load.progress_ = 0.9f;
    if (load.allowActivation_) {
      // Holds the operation alive past the erase, which drops the list's own reference. The index
      // stays put because the next load moves into this slot.
      auto keep = loads_[i];
      loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
      Activate(keep->sceneName_);
      keep->progress_ = 1.0f;
      keep->done_ = true;
      continue;
    }
    ++i;
  }
}

void SceneManager::Activate(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) return;
  world_.DestroyScene(activeHandle_);
  activeHandle_ = nextHandle_++;
  activeName_ = name;
  ++activations_;
  world_.SetActiveScene(activeHandle_);
  world_.SetBuildingScene(activeHandle_);
  world_.BeginConstruction();
  // Runs between BeginConstruction and EndConstruction; the observer is told after the build but
  // before construction ends.
  it->second();
  world_.SetBuildingScene(0);
  if (observer_) observer_(name);
  world_.EndConstruction();
}

}  // namespace tf
