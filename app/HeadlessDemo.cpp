/*
 * Drives a session through splash, menu and first board, printing a line or two at each stage.
 * Scene changes are awaited by running frames until the active scene's name matches. A failed wait
 * or a missing button ends the run with a message on the error stream and kStepFailed.
 */
#include "app/HeadlessDemo.h"

#include <iomanip>
#include <ostream>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneNames.h"

namespace tf {
namespace {

// Measured against the clock's total time, so both waits draw on the same 30 s; at the default 60
// fps that is about 1800 frames.
constexpr double kGiveUpSeconds = 30.0;

// Runs no frame if the scene is already active, and returns false once the time is used up.
bool RunUntilScene(Engine& engine, const std::string& scene) {
  while (engine.scenes().activeSceneName() != scene) {
    if (engine.clock().time() > kGiveUpSeconds) return false;
    engine.RunFrame();
  }
  return true;
}

// Looks at root objects only, and matches by prefix so that a suffix after the name does not
// matter.
int CountBoardPieces(Engine& engine, std::string_view prefix) {
  int count = 0;
  for (GameObject* root : engine.world().Roots())
    if (root->name.starts_with(prefix)) ++count;
  return count;
}

}  // namespace

int RunHeadlessDemo(const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile,
                    std::ostream& out, std::ostream& err) {
  SessionOptions options;
  options.assetsFolder = assetsFolder;
  options.storeFile = storeFile;
  // Keeps log lines out of the error stream, which carries the demo's own messages.
  options.echoLogToStderr = false;
  std::unique_ptr<GameSession> game;
  try {
    game = std::make_unique<GameSession>(options);
  } catch (const std::exception& error) {
    err << error.what() << '\n';
    return kGameCannotStart;
  }
  Engine& engine = game->engine();
  out << std::fixed << std::setprecision(2);
  out << "Tilefall " << engine.application().version << ", headless demo (this build has no window or terminal play yet).\n";
  out << "Store: " << game->storeFile().string() << '\n';

  game->Begin(scenes::kSplash);
  // Begin only requests the splash; this frame builds it before the store values below are read.
  engine.RunFrame();
  out << "Splash: sound " << Engine::Store().GetFloat("Sound") << ", vibration "
      << (Engine::Store().GetInt("Vibration") > 0 ? "on" : "off") << "; loading the menu for "
      << game->config().splashTime << " s.\n";

  if (!RunUntilScene(engine, scenes::kMenu)) {
    err << "The menu did not open within " << kGiveUpSeconds << " s of game time.\n";
    return kStepFailed;
  }
  const GameObject* label = GameObject::Find("m_LevelNumber");
  // A missing label or text component prints as "?" and does not stop the demo.
  out << "Menu after " << engine.clock().time() << " s (" << engine.clock().frameCount() << " frames): \""
      << (label && label->GetComponent<Text>() ? label->GetComponent<Text>()->text : std::string("?")) << "\".\n";

  GameObject* play = GameObject::Find("m_PlayButton");
  // The checks run left to right, so Click is reached only on an existing button, and a refused
  // click counts as a failure too.
  if (!play || !play->GetComponent<Button>() || !play->GetComponent<Button>()->Click()) {
    err << "The menu has no play button to press.\n";
    return kStepFailed;
  }
  if (!RunUntilScene(engine, scenes::kGame)) {
    err << "The game scene did not open.\n";
    return kStepFailed;
  }
  engine.RunFrame();  // the board is built when the scene starts
  // The stored level counts from zero: a stored 0 is shown as level 1.
  const int level = Engine::Store().GetInt("Level") + 1;
  out << "Pressed Play: level " << level << " stands with " << CountBoardPieces(engine, "TileWithGem")
      << " gem tiles and " << CountBoardPieces(engine, "TileWithPlayer") << " start tile.\n";
  return kScenarioRan;
}

}  // namespace tf
