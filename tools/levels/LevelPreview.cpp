/*
 * Runs the game without a window for a moment and saves what it shows. A temporary folder holds
 * the player's store, the given rows stand in for the level's resource, and the Game scene runs
 * for a fixed number of frames before the world and then the HUD are drawn into one framebuffer.
 * Services must be wired before the scenes are registered and the store and resources are used.
 */
#include "tools/levels/LevelPreview.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/DataPaths.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Resources.h"
#include "platform/data/Settings.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiRasterizer.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"

namespace tf::levels {
namespace {

// Long enough for the board to be built, framed and for the HUD's first tweens to settle.
constexpr int kSettleFrames = 45;

}  // namespace

std::string LevelPreview::Write(const std::vector<std::string>& rows, int number, const std::filesystem::path& assets,
                                const std::filesystem::path& png, int width, int height) {
  const std::filesystem::path folder = DataPaths::MakeTempFolder("tf_preview_");
  std::string problem;
  {
    // The inner scope destroys the engine, and with it its hold on prefs.db, before the folder is
    // removed below.
    Engine engine{Clock::Fixed()};
    auto settings = std::make_shared<Settings>(Settings::Load(assets / "settings.json"));
    // A store of its own, so the preview never meets a player's progress or tutorial marks.
    WireServices(engine, {.storeFile = folder / "prefs.db",
                          .assetsFolder = assets,
                          .resourcesRoot = assets / "Game" / "Resources",
                          .echoLogToStderr = false,
                          .seed = 1,
                          .settings = settings,
                          .scriptRemoteConfig = true,
                          .recordFormPosts = true});
    RegisterGameScenes(engine.scenes(), GameConfig::FromSettings(*settings));
    // The store counts levels from zero and the resource names from one: for level 12 this saves
    // 11 and overrides "Level12". Both are set before the scene is requested, so its loading
    // already meets them.
    engine.services().store->SetInt("Level", number - 1);
    engine.services().resources->Override("Level" + std::to_string(number), nlohmann::json{{"level", rows}}.dump());
    engine.scenes().RequestLoad(SceneNames::kGame);
    for (int i = 0; i < kSettleFrames; ++i) engine.RunFrame();

    Framebuffer frame(width, height);
    Renderer().Draw(engine.world(), frame);
    // Drawn second into the same frame, so the HUD lies over the board.
    UiRasterizer().Draw(UiDrawListBuilder::Build(engine.world(), nullptr), frame);
    if (!Png::Write(frame, png)) problem = "cannot write " + png.string();
  }
  // A failed clean-up is dropped on purpose: the result tells only whether the picture was
  // written.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return problem;
}

}  // namespace tf::levels
