#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AsyncOperation.h"

namespace tf {

class World;

// Scenes are named builders, registered once by the game. Loads are single-scene: at step 2
// of the frame after the request, every object of the old scene that does not survive loads
// is destroyed, then the new scene is built and its objects wake in creation order.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  using Observer = std::function<void(const std::string&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;

  // The game's side, on the running engine.
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::string GetActiveSceneName();

  void RequestLoad(std::string_view name);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);
  void ApplyPending();  // step 2
  const std::string& activeSceneName() const { return activeName_; }
  // How many scenes have become active so far: a restart of the same scene counts too.
  unsigned long long activationCount() const { return activations_; }

  // Told the name of each scene that becomes active, before its objects wake.
  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  // Told about a load of a name that no builder carries.
  void SetErrorLog(Observer log) { errorLog_ = std::move(log); }

 private:
  void Activate(const std::string& name);

  World& world_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::string pending_;
  bool hasPending_ = false;
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
  std::string activeName_;
  unsigned long long activations_ = 0;
  int activeHandle_ = 0;
  int nextHandle_ = 1;
  Observer observer_;
  Observer errorLog_;
};

}  // namespace tf
