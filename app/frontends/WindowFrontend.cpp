/*
 * Opens an SDL window, runs the engine's frames in it and shows each picture through one streaming
 * texture. Open starts SDL's video, then creates the window and renderer; a failure on the way
 * goes through Refuse, which undoes what was already started. Run then alternates between passing
 * events to WindowInput and letting the engine step and Present draw. The frame size is shared
 * state: SetFrameSize changes it and drops the texture, and Present makes a new one to match.
 * Close writes the window's place to a small JSON file, which the next Open reads back.
 */
#include "app/frontends/WindowFrontend.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "app/frontends/FramePacer.h"
#include "app/frontends/SdlLibrary.h"
#include "app/frontends/StderrRedirect.h"
#include "app/frontends/WindowInput.h"
#include "platform/Engine.h"
#include "platform/data/JsonReader.h"

namespace tf {
namespace {

constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

struct Place {
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int width = 0;
  int height = 0;
};

// Starts from the centred position and the size in the options, and keeps those for an empty path,
// an unreadable file or JSON that is not an object. Each key is judged separately, so one bad
// value does not discard the others.
Place LoadPlace(const std::filesystem::path& file, const WindowFrontend::Options& options) {
  Place place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  if (file.empty()) return place;
  std::ifstream in(file);
  const std::optional<nlohmann::json> read = JsonReader::TryParse(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  if (!read || !read->is_object()) return place;
  const nlohmann::json& saved = *read;
  // A saved width of 100 becomes 180, while "600" in quotes is no integer and gives the fallback.
  // The fallback is not clamped, which matters for x and y: SDL's centred marker lies far above
  // 8192 and would turn into a real coordinate.
  const auto whole = [&](const char* key, int fallback, int low, int high) {
    const nlohmann::json& value = saved.value(key, nlohmann::json());
    return value.is_number_integer() ? std::clamp(value.get<int>(), low, high) : fallback;
  };
  place.width = whole("width", place.width, 180, 4096);
  place.height = whole("height", place.height, 320, 4096);
  place.x = whole("x", place.x, -8192, 8192);
  place.y = whole("y", place.y, -8192, 8192);
  return place;
}

void SavePlace(const std::filesystem::path& file, SDL_Window* window) {
  if (file.empty()) return;
  Place place;
  Sdl().GetWindowPosition(window, &place.x, &place.y);
  Sdl().GetWindowSize(window, &place.width, &place.height);
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream(file) << nlohmann::json{{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}}.dump()
                      << '\n';
}

// SDL falls back to a driver that shows nothing when there is no display; a player who did not
// ask for one would be left with a game running out of sight.
bool ShowsNothing(const std::string& driver) {
  return (driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr;
}

}  // namespace

WindowFrontend::~WindowFrontend() { Close(); }

bool WindowFrontend::Open(const Options& options) {
  options_ = options;
  frameWidth_ = options.width;
  frameHeight_ = options.height;
  return StartVideo() && CreateWindow();
}

// The reason arrives as a string copied before Close runs, so further SDL calls cannot overwrite
// the error text. The constant false lets callers return the result directly.
bool WindowFrontend::Refuse(const std::string& why) {
  refusal_ = "tilefall: cannot open a window: " + why;
  Close();
  return false;
}

// Only what the game uses: no joystick, haptics or game controller start-up.
bool WindowFrontend::StartVideo() {
  std::string missing;
  if (!SdlLibrary::Load(&missing)) return Refuse(missing);
  {
    const StderrRedirect quiet("/dev/null");  // each video driver SDL tries says why it cannot
    videoUp_ = Sdl().InitSubSystem(kVideo) == 0;
  }
  if (!videoUp_) return Refuse(Sdl().GetError());
  const std::string driver = Sdl().GetCurrentVideoDriver() ? Sdl().GetCurrentVideoDriver() : "";
  if (ShowsNothing(driver)) return Refuse("no display (SDL found only its \"" + driver + "\" video driver)");
  return true;
}

bool WindowFrontend::CreateWindow() {
  const Place place = LoadPlace(options_.placeFile, options_);
  window_ = Sdl().CreateWindow(options_.title.c_str(), place.x, place.y, place.width, place.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return Refuse(Sdl().GetError());
  renderer_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer that can sync to the display, software drawing still gives a
  // usable window.
  if (!renderer_) renderer_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return Refuse(Sdl().GetError());
  // The frame keeps the portrait shape; the renderer letterboxes it into the window.
  Sdl().RenderSetLogicalSize(renderer_, frameWidth_, frameHeight_);
  Sdl().StartTextInput();
  return true;
}

// Each step checks its own handle, so this works after a partial start, and a second call does
// nothing. The place must be read while the window still exists, and the texture goes before the
// renderer that owns it.
void WindowFrontend::Close() {
  if (window_) SavePlace(options_.placeFile, window_);
  if (renderer_) Sdl().StopTextInput();
  if (texture_) Sdl().DestroyTexture(texture_);
  if (renderer_) Sdl().DestroyRenderer(renderer_);
  if (window_) Sdl().DestroyWindow(window_);
  if (videoUp_) Sdl().QuitSubSystem(kVideo);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  videoUp_ = false;
}

void WindowFrontend::Run(Engine& engine, const Hooks& hooks) {
  WindowInput input(engine, hooks);
  FramePacer pacer;
  for (int frames = 0; !input.quit() && (options_.maxFrames == 0 || frames < options_.maxFrames); ++frames) {
    // Repeated on each pass because the game may have changed the size during the last frame, and
    // pointer positions are reported against it.
    input.SetFrameSize(frameWidth_, frameHeight_);
    for (SDL_Event event; Sdl().PollEvent(&event) != 0;) input.Handle(event);
    // While paused, events are still polled, or the regained focus would never be noticed. Such
    // passes count towards maxFrames too.
    if (!input.paused()) {
      input.BeginFrame();
      engine.RunFrame();
      Present(hooks);
    }
    pacer.WaitForNext();
  }
}

void WindowFrontend::SetFrameSize(int width, int height, bool fullScreen) {
  if (!renderer_ || width <= 0 || height <= 0) return;
  frameWidth_ = width;
  frameHeight_ = height;
  Sdl().RenderSetLogicalSize(renderer_, width, height);
  if (texture_) Sdl().DestroyTexture(texture_);
  texture_ = nullptr;
  Sdl().SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowFrontend::Present(const Hooks& hooks) {
  if (!texture_) {
    texture_ = Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, frameWidth_, frameHeight_);
  }
  if (texture_ && hooks.drawFrame) {
    const Framebuffer& frame = hooks.drawFrame(frameWidth_, frameHeight_);
    // Rows are read at three bytes a pixel, 1620 bytes for a width of 540, so a frame of another
    // size would be read askew or past its end.
    if (frame.width == frameWidth_ && frame.height == frameHeight_)
      Sdl().UpdateTexture(texture_, nullptr, frame.rgb.data(), frameWidth_ * 3);
  }
  Sdl().SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  Sdl().RenderClear(renderer_);
  if (texture_) Sdl().RenderCopy(renderer_, texture_, nullptr, nullptr);
  Sdl().RenderPresent(renderer_);
}

}  // namespace tf
