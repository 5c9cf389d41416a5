#include "app/frontends/Play.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "app/GameSession.h"
#include "app/GameView.h"
#include "app/frontends/SdlAudioOutput.h"
#include "app/frontends/ViewHooks.h"
#include "app/frontends/ShareOverlay.h"
#include "app/frontends/TerminalFrontend.h"
#include "app/frontends/WindowFrontend.h"
#include "platform/Engine.h"
#include "navigation/SceneNames.h"
#include "platform/audio/Audio.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Debug.h"
#include "platform/services/Services.h"
#include "platform/services/stand-ins/StandInAds.h"
#include "scenes/ui/Palette.h"

namespace tf {
namespace {

std::unique_ptr<GameSession> StartSession(const std::filesystem::path& assetsFolder,
                                          const std::filesystem::path& storeFile, bool echoLog) {
  SessionOptions options;
  options.assetsFolder = assetsFolder;
  options.storeFile = storeFile;
  options.realClock = true;
  options.echoLogToStderr = echoLog;
  try {
    return std::make_unique<GameSession>(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return nullptr;
  }
}

// The browser: SDL hands the address to xdg-open as one argument, never through a shell.
void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Debug::Log("Browser: cannot open " + url + ": " + SDL_GetError());
}

// Sound goes to the null sink until a device opens; when none does, one log line says so.
bool OpenAudioDevice(GameSession& game) {
  auto device = std::make_unique<SdlAudioOutput>();
  if (!device->Open()) return false;
  game.engine().audio().SetOutput(std::move(device));
  return true;
}

}  // namespace

int PlayInWindow(const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile, int maxFrames) {
  std::unique_ptr<GameSession> game = StartSession(assetsFolder, storeFile, true);
  if (!game) return 1;
  Engine& engine = game->engine();
  WindowFrontend::Options options;
  options.placeFile = game->storeFile().parent_path() / "window.json";
  options.maxFrames = maxFrames;
  GameView view(engine, options.width, options.height, /*drawOnRead=*/false);
  engine.services().application.urlOpener = OpenInBrowser;
  engine.services().application.clipboardWriter = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  OpenAudioDevice(*game);
  InstallShareOverlay();
  StandInAds::ShowOverlays(Palette::Style());

  WindowFrontend::Hooks hooks = WindowHooksFor(view);
  const auto uiPause = hooks.pause;
  hooks.pause = [&engine, uiPause](bool paused) {
    if (uiPause) uiPause(paused);
    if (paused) {
      engine.audio().PauseAll();
    } else {
      engine.audio().UnPauseAll();
    }
  };
  hooks.back = [] {
    // Back from the game to the menu; the menu itself has nowhere further back to go.
    if (SceneManager::GetActiveSceneName() == SceneNames::kGame) SceneManager::LoadScene(SceneNames::kMenu);
  };
  game->Begin(SceneNames::kSplash);
  return WindowFrontend::Run(*game, options, hooks);
}

int PlayInTerminal(const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile) {
  // Log lines would tear the picture: they go to the log file only.
  std::unique_ptr<GameSession> game = StartSession(assetsFolder, storeFile, false);
  if (!game) return 1;
  Engine& engine = game->engine();
  GameView view(engine, 80, 48, /*drawOnRead=*/true);
  engine.services().application.urlOpener = OpenInBrowser;
  {
    // Sound libraries complain on stderr while they look for a device; in a terminal that
    // would tear the picture, so they say it to nobody. Our own log line still goes to the file.
    const int saved = ::dup(STDERR_FILENO);
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (saved >= 0 && quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    OpenAudioDevice(*game);
    if (saved >= 0) ::dup2(saved, STDERR_FILENO);
    if (saved >= 0) ::close(saved);
    if (quiet >= 0) ::close(quiet);
  }
  InstallShareOverlay();
  StandInAds::ShowOverlays(Palette::Style());
  game->Begin(SceneNames::kSplash);
  const int code = TerminalFrontend::Run(*game, TerminalHooksFor(view));
  if (code != 0) std::fprintf(stderr, "tilefall: this terminal cannot be put in raw mode\n");
  return code;
}

}  // namespace tf
