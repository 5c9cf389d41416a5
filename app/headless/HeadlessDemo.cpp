#include "app/headless/HeadlessDemo.h"

#include <iomanip>
#include <sstream>
#include <ostream>

#include "app/headless/Autoplay.h"
#include "app/GameSession.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/data/Store.h"
#include "platform/scene/GameObject.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Settings.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "navigation/SceneNames.h"

namespace tf {
namespace {

constexpr double kGiveUpSeconds = 30.0;

bool RunUntilScene(Engine& engine, const std::string& scene) {
  while (engine.scenes().activeSceneName() != scene) {
    if (engine.clock().time() > kGiveUpSeconds) return false;
    engine.RunFrame();
  }
  return true;
}

int CountBoardPieces(Engine& engine, std::string_view prefix) {
  int count = 0;
  for (GameObject* root : engine.world().Roots())
    if (root->name.starts_with(prefix)) ++count;
  return count;
}

}  // namespace

int RunHeadlessDemo(const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile, int levels,
                    bool narrate, std::ostream& out, std::ostream& err) {
  std::ostringstream quiet;
  std::ostream& say = narrate ? out : quiet;
  SessionOptions options;
  options.assetsFolder = assetsFolder;
  options.storeFile = storeFile;
  options.echoLogToStderr = false;
  std::unique_ptr<GameSession> game;
  try {
    game = std::make_unique<GameSession>(options);
  } catch (const std::exception& error) {
    err << error.what() << '\n';
    return kGameCannotStart;
  }
  Engine& engine = game->engine();
  say << std::fixed << std::setprecision(2);
  say << "Tilefall " << engine.services().application.version << ", headless: no display and no terminal here, so it plays by itself.\n";
  say << "Store: " << game->storeFile().string() << '\n';

  game->Begin(SceneNames::kSplash);
  engine.RunFrame();
  say << "Splash: sound " << Store::GetFloat("Sound") << ", vibration "
      << (Store::GetInt("Vibration") > 0 ? "on" : "off") << "; loading the menu for "
      << game->config().screens.splashTime << " s.\n";

  if (!RunUntilScene(engine, SceneNames::kMenu)) {
    err << "The menu did not open within " << kGiveUpSeconds << " s of game time.\n";
    return kStepFailed;
  }
  // A first start asks about ads before the menu opens; a player says yes to get going.
  if (GameObject* accept = GameObject::Find("m_AcceptButton"); accept && accept->GetComponent<Button>()) {
    accept->GetComponent<Button>()->Click();
    say << "Answered the ads question: accepted.\n";
  }
  const GameObject* label = GameObject::Find("m_LevelNumber");
  say << "Menu after " << engine.clock().time() << " s (" << engine.clock().frameCount() << " frames): \""
      << (label && label->GetComponent<Text>() ? label->GetComponent<Text>()->text : std::string("?")) << "\".\n";

  GameObject* play = GameObject::Find("m_PlayButton");
  if (!play || !play->GetComponent<Button>() || !play->GetComponent<Button>()->Click()) {
    err << "The menu has no play button to press.\n";
    return kStepFailed;
  }
  if (!RunUntilScene(engine, SceneNames::kGame)) {
    err << "The game scene did not open.\n";
    return kStepFailed;
  }
  engine.RunFrame();  // the board is built when the scene starts
  const int level = Store::GetInt("Level") + 1;
  say << "Pressed Play: level " << level << " stands with " << CountBoardPieces(engine, "TileWithGem")
      << " gem tiles and " << CountBoardPieces(engine, "TileWithPlayer") << " start tile.\n";
  if (levels <= 0) return kScenarioRan;
  say << "Playing " << levels << (levels == 1 ? " level" : " levels") << " by itself, as a player would:\n";
  return Autoplay(*game, levels, out, err) == 0 ? kScenarioRan : kGameCannotStart;
}

}  // namespace tf
