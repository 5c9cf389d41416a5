#include "app/frontends/WindowFrontend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/frontends/MovePulse.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

constexpr Uint32 kFrameMs = 16;
// A drag this long (in window pixels) is a swipe rather than a click.
constexpr int kSwipePixels = 40;

struct Place {
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int width = 0;
  int height = 0;
};

Place LoadPlace(const std::filesystem::path& file, const WindowFrontend::Options& options) {
  Place place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  if (file.empty()) return place;
  std::ifstream in(file);
  const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
  if (!saved.is_object()) return place;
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
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.width, &place.height);
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream(file) << nlohmann::json{{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}}.dump()
                      << '\n';
}

// Axes from the keys held now: arrows and WASD, raw values.
void HeldAxes(Input& input) {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const float right = (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D]) ? 1.0f : 0.0f;
  const float left = (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A]) ? 1.0f : 0.0f;
  const float up = (keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W]) ? 1.0f : 0.0f;
  const float down = (keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S]) ? 1.0f : 0.0f;
  input.SetAxis("Horizontal", right - left);
  input.SetAxis("Vertical", up - down);
}

}  // namespace

int WindowFrontend::Run(GameSession& game, const Options& options, const Hooks& hooks) {
  // Only what the game uses: no joystick, haptics or game controller start-up.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "tilefall: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  const Place place = LoadPlace(options.placeFile, options);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "tilefall: cannot open a window: %s\n", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }

  Engine& engine = game.engine();
  const int width = options.width;
  const int height = options.height;
  SDL_Texture* texture = nullptr;
  // The frame keeps the portrait shape; the renderer letterboxes it into the window.
  SDL_RenderSetLogicalSize(renderer, width, height);
  SDL_StartTextInput();

  MovePulse swipe;
  bool pointerDown = false;
  int downX = 0, downY = 0;
  bool paused = false;
  bool quit = false;
  for (int frames = 0; !quit && (options.maxFrames == 0 || frames < options.maxFrames); ++frames) {
    const Uint32 frameStart = SDL_GetTicks();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !paused) {
            paused = true;
            if (hooks.pause) hooks.pause(true);
          } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && paused) {
            paused = false;
            engine.clock().Resync();
            if (hooks.pause) hooks.pause(false);
          }
          break;
        case SDL_KEYDOWN:
          switch (event.key.keysym.sym) {
            case SDLK_ESCAPE: if (hooks.back) hooks.back(); break;
            case SDLK_TAB:
              if (hooks.moveFocus) hooks.moveFocus((event.key.keysym.mod & KMOD_SHIFT) ? -1 : 1);
              break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: if (hooks.activate) hooks.activate(); break;
            case SDLK_BACKSPACE: if (hooks.backspace) hooks.backspace(); break;
            default: break;
          }
          break;
        case SDL_TEXTINPUT:
          if (hooks.typing && hooks.typing() && hooks.type) hooks.type(event.text.text);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (event.button.button != SDL_BUTTON_LEFT) break;
          pointerDown = true;
          downX = event.button.x;
          downY = event.button.y;
          if (hooks.pointer) hooks.pointer(downX, downY, width, height, true);
          break;
        case SDL_MOUSEBUTTONUP: {
          if (event.button.button != SDL_BUTTON_LEFT || !pointerDown) break;
          pointerDown = false;
          const int dx = event.button.x - downX;
          const int dy = event.button.y - downY;
          if (std::max(std::abs(dx), std::abs(dy)) >= kSwipePixels) {
            // Screen y grows downwards; a swipe up moves the cube up the board.
            if (std::abs(dx) > std::abs(dy)) swipe.Press(dx > 0 ? 1.0f : -1.0f, 0.0f);
            else swipe.Press(0.0f, dy < 0 ? 1.0f : -1.0f);
          }
          if (hooks.pointer) hooks.pointer(event.button.x, event.button.y, width, height, false);
          break;
        }
        default: break;
      }
    }
    if (paused) {
      SDL_Delay(kFrameMs);
      continue;
    }
    if (!(hooks.typing && hooks.typing())) HeldAxes(engine.input());
    swipe.Apply(engine.input());
    engine.RunFrame();

    if (!texture) {
      texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (texture && hooks.drawFrame) {
      const Framebuffer& frame = hooks.drawFrame(width, height);
      if (frame.width == width && frame.height == height) SDL_UpdateTexture(texture, nullptr, frame.rgb.data(), width * 3);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (texture) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);

    const Uint32 spent = SDL_GetTicks() - frameStart;
    if (spent < kFrameMs) SDL_Delay(kFrameMs - spent);
  }
  SavePlace(options.placeFile, window);
  SDL_StopTextInput();
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace tf
