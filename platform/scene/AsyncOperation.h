#pragma once
#include <string>

namespace tf {

// A background scene load. Progress runs from 0 to 0.9 while the scene is prepared and holds
// at 0.9, not done, while activation is forbidden; once allowed, the scene replaces the
// current one at step 2 of the next frame, and the operation is done.
class AsyncOperation {
 public:
  explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool allowActivation_ = true;
  bool done_ = false;
};

}  // namespace tf
