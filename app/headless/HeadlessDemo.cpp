/*
 * Takes a game session without a window through splash, menu and game scene, then hands the board
 * to Autoplay. Play keeps the order, and each stage relies on the one before: the menu must be
 * open before its play button can be found, and the game scene needs a frame before its tiles are
 * counted. Progress text goes to a stream chosen by mode, while Autoplay's level lines go to the
 * real output in both. A screen that fails to come throws DemoStop, which RunHeadlessDemo turns
 * into an exit code.
 */
#include "app/headless/HeadlessDemo.h"

#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/GameSession.h"
#include "app/headless/Autoplay.h"
#include "app/headless/HeadlessRunner.h"
#include "core/LevelFile.h"
#include "navigation/SceneNames.h"
#include "platform/base/MessageLine.h"
#include "platform/data/Resources.h"
#include "platform/data/Store.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

// Compared with the clock's own reading, not with the time since a wait began, so both waits share
// it: a menu that opens at 28 s leaves about 2 s for the game scene.
constexpr double kGiveUpSeconds = 30.0;

// A screen that did not come as a player's would: the one line for stderr.
struct DemoStop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void RunUntilScene(Engine& engine, const std::string& scene, const std::string& failure) {
  while (engine.scenes().activeSceneName() != scene) {
    if (engine.clock().time() > kGiveUpSeconds) throw DemoStop(failure);
    engine.RunFrame();
  }
}

// Looks at root objects only and matches the start of the name, so TileWithGem2 would count as a
// TileWithGem, but a piece under a parent would not.
int CountBoardPieces(Engine& engine, std::string_view prefix) {
  int count = 0;
  for (GameObject* root : engine.world().Roots())
    if (root->name.starts_with(prefix)) ++count;
  return count;
}

// A label that is missing or has no Text gives a question mark, so the report goes on instead of
// ending the run.
std::string LabelText(const char* name) {
  const GameObject* label = GameObject::Find(name);
  return label && label->GetComponent<Text>() ? label->GetComponent<Text>()->text : std::string("?");
}

std::unique_ptr<GameSession> StartSession(const DemoOptions& options) {
  SessionOptions session;
  session.assetsFolder = options.assetsFolder;
  session.storeFile = options.storeFile;
  session.seed = options.seed;
  session.echoLogToStderr = false;
  auto game = std::make_unique<GameSession>(session);
  // Played as on a phone, its moves come in as a swipe's would.
  game->engine().input().SetKind(InputKind::Touch);
  return game;
}

void ShowSplash(GameSession& game, const DemoOptions& options, std::ostream& say) {
  Engine& engine = game.engine();
  say << "Tilefall " << engine.services().application.version
      << ", headless: no display and no terminal here, so it plays by itself.\n";
  if (options.storeFile.empty()) {
    say << "Store: a fresh one for this run, so your saved game stays as it is (--store FILE names one).\n";
  } else {
    say << "Store: " << game.storeFile().string() << '\n';
  }
  game.Begin(SceneNames::kSplash);
  engine.RunFrame();
  say << "Splash: sound " << Store::GetFloat("Sound") << ", vibration "
      << (Store::GetInt("Vibration") > 0 ? "on" : "off") << "; loading the menu for "
      << game.config().screens.splashTime << " s.\n";
}

void ReachMenu(Engine& engine, std::ostream& say) {
  RunUntilScene(engine, SceneNames::kMenu, "The menu did not open within 30 s of game time.");
  // A first start asks about ads before the menu opens; a player says yes to get going.
  if (GameObject* accept = GameObject::Find("m_AcceptButton"); accept && accept->GetComponent<Button>()) {
    accept->GetComponent<Button>()->Click();
    say << "Answered the ads question: accepted.\n";
  }
  say << "Menu after " << engine.clock().time() << " s (" << engine.clock().frameCount() << " frames): \""
      << LabelText("m_LevelNumber") << "\".\n";
}

// The demo is a look at the game, so a player who has played past the last level file sees
// level 1 again rather than nothing.
void FromTheFirstLevelWhenPastTheLast(std::ostream& say) {
  const std::string name = LevelFile::ResourceName(LevelFile::StoredLevel());
  if (Resources::Load(name)) return;
  say << name << " has no level file, so the demo plays from level 1.\n";
  // Stored levels count from 0, so this is level 1. It replaces the level in whichever store the
  // session uses, a named one included, and must happen before Autoplay reads the same key.
  Store::SetInt("Level", 0);
}

void PressPlay(Engine& engine, std::ostream& say) {
  GameObject* play = GameObject::Find("m_PlayButton");
  // The order checks each pointer before it is used. A Click that returns false stops the demo
  // just as a missing button does.
  if (!play || !play->GetComponent<Button>() || !play->GetComponent<Button>()->Click())
    throw DemoStop("The menu has no play button to press.");
  RunUntilScene(engine, SceneNames::kGame, "The game scene did not open.");
  engine.RunFrame();  // the board is built when the scene starts
  say << "Pressed Play: level " << static_cast<long long>(Store::GetInt("Level")) + 1 << " stands with "
      << CountBoardPieces(engine, "TileWithGem") << " gem tiles and " << CountBoardPieces(engine, "TileWithPlayer")
      << " start tile.\n";
}

int Play(GameSession& game, const DemoOptions& options, std::ostream& out, std::ostream& err) {
  // In Autoplay mode the same stages run, but their text lands in this buffer and is dropped,
  // leaving the output to the level lines.
  std::ostringstream quiet;
  const bool demo = options.mode == DemoOptions::Mode::Demo;
  std::ostream& say = demo ? out : quiet;
  say << std::fixed << std::setprecision(2);
  ShowSplash(game, options, say);
  ReachMenu(game.engine(), say);
  if (demo) FromTheFirstLevelWhenPastTheLast(say);
  PressPlay(game.engine(), say);
  if (options.levels <= 0) return kScenarioRan;
  say << "Playing " << options.levels << (options.levels == 1 ? " level" : " levels")
      << " by itself, as a player would:\n";
  // Autoplay's 1 cannot be passed on as it is, because among these exit codes 1 means the game
  // cannot start; it becomes 3.
  return Autoplay(game, options.levels, out, err) == 0 ? kScenarioRan : kStepFailed;
}

}  // namespace

int RunHeadlessDemo(const DemoOptions& options, std::ostream& out, std::ostream& err) {
  std::unique_ptr<GameSession> game;
  try {
    game = StartSession(options);
  } catch (const std::exception& error) {
    err << MessageLine(error.what()) << '\n';
    return kGameCannotStart;
  }
  try {
    // Only DemoStop is caught around this call and other exceptions reach the caller, whereas
    // during the start above any std::exception becomes exit code 1.
    return Play(*game, options, out, err);
  } catch (const DemoStop& stop) {
    err << MessageLine(stop.what()) << '\n';
    return kStepFailed;
  }
}

}  // namespace tf
