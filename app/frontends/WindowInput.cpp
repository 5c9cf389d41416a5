#include "app/frontends/WindowInput.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/frontends/SdlLibrary.h"
#include "app/frontends/SoundDevice.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

// A drag this long (in frame pixels) is a swipe rather than a click.
constexpr int kSwipePixels = 40;

struct Axes {
  float horizontal = 0.0f;
  float vertical = 0.0f;
};

// Arrows and WASD, by where the key is rather than what it types.
Axes DirectionOf(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D: return {1.0f, 0.0f};
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A: return {-1.0f, 0.0f};
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W: return {0.0f, 1.0f};
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S: return {0.0f, -1.0f};
    default: return {};
  }
}

bool IsDirection(SDL_Scancode key) {
  const Axes axes = DirectionOf(key);
  return axes.horizontal != 0.0f || axes.vertical != 0.0f;
}

// Raw values, as a stick would give them: opposite keys cancel out.
Axes Combined(const std::set<SDL_Scancode>& keys) {
  bool right = false, left = false, up = false, down = false;
  for (SDL_Scancode key : keys) {
    const Axes axes = DirectionOf(key);
    right |= axes.horizontal > 0.0f;
    left |= axes.horizontal < 0.0f;
    up |= axes.vertical > 0.0f;
    down |= axes.vertical < 0.0f;
  }
  return {static_cast<float>(right) - static_cast<float>(left), static_cast<float>(up) - static_cast<float>(down)};
}

// A phone's window is driven by touch from the start; a desktop's by its keys until a finger
// touches the screen.
InputKind StartingKind() {
  const std::string platform = Sdl().GetPlatform();
  return platform == "Android" || platform == "iOS" ? InputKind::Touch : InputKind::Keyboard;
}

}  // namespace

WindowInput::WindowInput(Engine& engine, const WindowFrontend::Hooks& hooks) : engine_(engine), hooks_(hooks) {
  engine_.input().SetKind(StartingKind());
}

void WindowInput::SetFrameSize(int width, int height) {
  frameWidth_ = width;
  frameHeight_ = height;
}

bool WindowInput::Typing() const { return hooks_.typing && hooks_.typing(); }

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT: FocusChanged(event.window.event); break;
    case SDL_KEYDOWN: KeyDown(event.key); break;
    case SDL_KEYUP: held_.erase(event.key.keysym.scancode); break;
    case SDL_TEXTINPUT:
      if (Typing() && hooks_.type) hooks_.type(event.text.text);
      break;
    case SDL_FINGERDOWN: engine_.input().SetKind(InputKind::Touch); break;
    case SDL_MOUSEBUTTONDOWN: PointerDown(event.button); break;
    case SDL_MOUSEMOTION: PointerMove(event.motion); break;
    case SDL_MOUSEBUTTONUP: PointerUp(event.button); break;
    case SDL_AUDIODEVICEREMOVED: ForwardAudioEvent(engine_, event); break;
    default: break;
  }
}

void WindowInput::KeyDown(const SDL_KeyboardEvent& key) {
  // Asked before the key acts: Enter on a control may itself move the focus into a field.
  const bool typing = Typing();
  ControlKey(key.keysym);
  if (typing || key.repeat != 0) return;
  // Space works the focused control, as Enter does, except in a field, where it is a space.
  if (key.keysym.sym == SDLK_SPACE && hooks_.activate) hooks_.activate();
  // SDL names a letter key by its capital, the name the headless `key` step uses.
  const std::string name = Sdl().GetKeyName(key.keysym.sym);
  if (!name.empty()) engine_.input().QueueKey(name);
  if (IsDirection(key.keysym.scancode) && !(hooks_.modal && hooks_.modal())) {
    engine_.input().SetKind(InputKind::Keyboard);
    held_.insert(key.keysym.scancode);
    pressed_.insert(key.keysym.scancode);
  }
}

void WindowInput::ControlKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
      if (hooks_.back) hooks_.back();
      break;
    case SDLK_TAB:
      if (hooks_.moveFocus) hooks_.moveFocus((key.mod & KMOD_SHIFT) ? -1 : 1);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (hooks_.activate) hooks_.activate();
      break;
    case SDLK_BACKSPACE:
      if (hooks_.backspace) hooks_.backspace();
      break;
    default: break;
  }
}

void WindowInput::FocusChanged(Uint8 windowEvent) {
  if (windowEvent == SDL_WINDOWEVENT_FOCUS_LOST && !paused_) {
    paused_ = true;
    held_.clear();  // their releases go to whichever window has the focus now
    if (hooks_.pause) hooks_.pause(true);
  } else if (windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED && paused_) {
    paused_ = false;
    engine_.clock().Resync();
    if (hooks_.pause) hooks_.pause(false);
  }
}

void WindowInput::PointerDown(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;
  // SDL also reports a finger as the mouse, marked as such.
  if (button.which == SDL_TOUCH_MOUSEID) engine_.input().SetKind(InputKind::Touch);
  pointerDown_ = true;
  downX_ = button.x;
  downY_ = button.y;
  Pointer(button.x, button.y, PointerPhase::Down);
}

void WindowInput::PointerMove(const SDL_MouseMotionEvent& motion) {
  if (pointerDown_) Pointer(motion.x, motion.y, PointerPhase::Move);
}

void WindowInput::PointerUp(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT || !pointerDown_) return;
  pointerDown_ = false;
  const int dx = button.x - downX_;
  const int dy = button.y - downY_;
  if (std::max(std::abs(dx), std::abs(dy)) >= kSwipePixels) {
    // Screen y grows downwards; a swipe up moves the cube up the board.
    if (std::abs(dx) > std::abs(dy)) {
      swipe_.Press(dx > 0 ? 1.0f : -1.0f, 0.0f);
    } else {
      swipe_.Press(0.0f, dy < 0 ? 1.0f : -1.0f);
    }
  }
  Pointer(button.x, button.y, PointerPhase::Up);
}

void WindowInput::Pointer(int x, int y, PointerPhase phase) {
  if (hooks_.pointer) hooks_.pointer(x, y, frameWidth_, frameHeight_, phase);
}

void WindowInput::BeginFrame() {
  Input& input = engine_.input();
  std::set<SDL_Scancode> keys = held_;
  keys.insert(pressed_.begin(), pressed_.end());
  pressed_.clear();
  const Axes axes = Typing() ? Axes{} : Combined(keys);
  input.SetAxis("Horizontal", axes.horizontal);
  input.SetAxis("Vertical", axes.vertical);
  swipe_.Apply(input);
}

}  // namespace tf
