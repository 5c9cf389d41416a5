/*
 * Forwards scene changes to SceneManager; a restart is a load of whichever scene is active at the
 * call.
 */
#include "navigation/ScenemanagerEvent.h"

#include "platform/scene/SceneManager.h"

namespace tf {

void ScenemanagerEvent::LoadScene(std::string_view _sceneName) { SceneManager::LoadScene(_sceneName); }

void ScenemanagerEvent::RestartSccene() { SceneManager::LoadScene(SceneManager::GetActiveSceneName()); }

void ScenemanagerEvent::LoadSceneAsync(std::string_view _sceneName) { (void)SceneManager::LoadSceneAsync(_sceneName); }

}  // namespace tf
