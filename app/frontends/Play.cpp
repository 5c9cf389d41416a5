#include "app/frontends/Play.h"

#include <cstdio>
#include <memory>

#include "app/GameSession.h"
#include "app/GameView.h"
#include "app/frontends/SdlLibrary.h"
#include "app/frontends/ShareOverlay.h"
#include "app/frontends/SoundDevice.h"
#include "app/frontends/StderrRedirect.h"
#include "app/frontends/TerminalClipboard.h"
#include "app/frontends/TerminalFrontend.h"
#include "app/frontends/ViewHooks.h"
#include "app/frontends/WindowFrontend.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/base/MessageLine.h"
#include "platform/input/Input.h"
#include "platform/services/Debug.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"
#include "platform/services/stand-ins/StandInAds.h"
#include "scenes/ui/Palette.h"

namespace tf {
namespace {

// The terminal's picture before it learns the terminal's size.
constexpr int kTerminalViewWidth = 80;
constexpr int kTerminalViewHeight = 48;

std::unique_ptr<GameSession> StartSession(const PlayOptions& play) {
  SessionOptions options;
  options.assetsFolder = play.assetsFolder;
  options.storeFile = play.storeFile;
  options.seed = play.seed;
  options.realClock = true;
  options.echoLogToStderr = false;  // stderr is the player's terminal; the log has its own file
  try {
    return std::make_unique<GameSession>(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", MessageLine(error.what()).c_str());
    return nullptr;
  }
}

// The browser: SDL hands the address to xdg-open as one argument, never through a shell.
void OpenInBrowser(const std::string& url) {
  std::string why;
  const SdlLibrary* sdl = SdlLibrary::Load(&why);
  if (sdl && sdl->OpenURL(url.c_str()) == 0) return;
  Debug::Log("Browser: cannot open " + url + ": " + (sdl ? sdl->GetError() : why));
}

void UseDevices(Engine& engine) {
  engine.services().application.urlOpener = OpenInBrowser;
  OpenSoundDevice(engine);
  InstallShareOverlay();
  StandInAds::ShowOverlays(Palette::Style());
}

int PlayTerminalSession(GameSession& game) {
  Engine& engine = game.engine();
  GameView view(engine, kTerminalViewWidth, kTerminalViewHeight, /*drawOnRead=*/true);
  // The terminal's SDL is there for the sound device only; its keys and signals are the terminal's.
  if (const SdlLibrary* sdl = SdlLibrary::Load()) sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  UseDevices(engine);
  engine.services().application.clipboardWriter = TerminalClipboard::Set;
  engine.input().SetKind(InputKind::Keyboard);  // a terminal has its keys, whatever its mouse reports
  TerminalFrontend::Hooks hooks = TerminalHooksFor(view);
  hooks.pollDevices = [&engine] { PumpAudioEvents(engine); };
  game.Begin(SceneNames::kSplash);
  return TerminalFrontend::Run(engine, hooks);
}

}  // namespace

std::optional<int> PlayInWindow(const PlayOptions& options, std::string& refusal) {
  std::unique_ptr<GameSession> game = StartSession(options);
  if (!game) return 1;
  WindowFrontend window;
  if (!window.Open({.placeFile = game->storeFile().parent_path() / "window.json", .maxFrames = options.maxFrames})) {
    refusal = window.refusal();
    return std::nullopt;
  }
  Engine& engine = game->engine();
  GameView view(engine, window.frameWidth(), window.frameHeight(), /*drawOnRead=*/false);
  engine.services().application.clipboardWriter = [](const std::string& text) { Sdl().SetClipboardText(text.c_str()); };
  UseDevices(engine);
  const WindowFrontend::Hooks hooks = ConnectWindow(view, window);
  game->Begin(SceneNames::kSplash);
  window.Run(engine, hooks);
  return 0;
}

int PlayInTerminal(const PlayOptions& options) {
  std::unique_ptr<GameSession> game = StartSession(options);
  if (!game) return 1;
  int code = 0;
  {
    // Whatever a library would print goes to the log file, from the first sound probe until the
    // game and its devices are gone.
    const StderrRedirect toLog(game->engine().services().log->file());
    code = PlayTerminalSession(*game);
    game.reset();
  }
  if (code == TerminalFrontend::kNoRawMode) std::fprintf(stderr, "tilefall: this terminal cannot be put in raw mode\n");
  return code;
}

}  // namespace tf
