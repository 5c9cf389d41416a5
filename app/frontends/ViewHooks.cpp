#include "app/frontends/ViewHooks.h"

#include <algorithm>

#include "app/frontends/TerminalTexts.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiViewport.h"

namespace tf {
namespace {

// The pointer at a point of a width × height picture, in the UI's reference pixels.
void Point(UiInput& input, float x, float y, float width, float height, PointerPhase phase) {
  const Vector2 point = UiViewport::Fit(width, height).ToReference(x, y);
  switch (phase) {
    case PointerPhase::Down: input.PointerDown(point); break;
    case PointerPhase::Move: input.PointerMove(point); break;
    case PointerPhase::Up: input.PointerUp(point); break;
  }
}

// The Back key, in the window and the terminal alike: the open panel closes first; an ad or the
// all-done card, which only its own controls close, takes it and nothing happens; in the game
// it goes back to the menu. False at the menu, which has nowhere further back to go.
bool GoBack(GameView& view) {
  if (view.input().PressClose()) return true;
  if (view.input().modalShown()) return true;
  if (SceneManager::GetActiveSceneName() != SceneNames::kGame) return false;
  SceneManager::LoadScene(SceneNames::kMenu);
  return true;
}

// A backdrop over the whole reference screen goes on over the bands beside it, so they show
// the scene's own colour (its gradient under its veil) rather than the bare 3D view.
void WidenBackdrops(UiDrawList& list, const Framebuffer& frame) {
  const UiViewport viewport = UiViewport::Fit(static_cast<float>(frame.width), static_cast<float>(frame.height));
  const Vector2 topLeft = viewport.ToReference(0.0f, 0.0f);
  const Vector2 bottomRight = viewport.ToReference(static_cast<float>(frame.width), static_cast<float>(frame.height));
  for (UiDrawCommand& command : list.commands) {
    const UiRect& r = command.rect;
    if (command.kind != UiDrawCommand::Kind::Rect || r.x > 0.0f || r.y > 0.0f || r.right() < UiDrawList::kWidth ||
        r.bottom() < UiDrawList::kHeight)
      continue;
    command.rect = {std::min(r.x, topLeft.x), std::min(r.y, topLeft.y), 0.0f, 0.0f};
    command.rect.width = std::max(r.right(), bottomRight.x) - command.rect.x;
    command.rect.height = std::max(r.bottom(), bottomRight.y) - command.rect.y;
  }
}

}  // namespace

std::vector<TerminalCanvas::TextRun> PaintForTerminal(GameView& view, Framebuffer& frame, int columns, int rows) {
  view.renderer().Draw(view.engine().world(), frame);
  // One draw list per frame: its panels go into the picture, its texts become cells.
  UiDrawList list = UiDrawListBuilder::Build(view.engine().world(), &view.input());
  std::vector<TerminalCanvas::TextRun> runs;
  for (TerminalTexts::Line& line : TerminalTexts::Lay(list, columns, rows)) runs.push_back(std::move(line.run));
  std::erase_if(list.commands, [](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Text; });
  WidenBackdrops(list, frame);
  view.Ui().Draw(list, frame);
  return runs;
}

WindowFrontend::Hooks ConnectWindow(GameView& view, WindowFrontend& window) {
  view.screen().SetResolutionObserver(
      [&window](int width, int height, bool fullScreen) { window.SetFrameSize(width, height, fullScreen); });
  WindowFrontend::Hooks hooks;
  // The screen's own frame is presented as it is, never copied.
  hooks.drawFrame = [&view](int width, int height) -> const Framebuffer& {
    if (width != view.screen().width() || height != view.screen().height()) view.screen().SetSize(width, height);
    return view.screen().frame();
  };
  hooks.pointer = [&view](int x, int y, int width, int height, PointerPhase phase) {
    Point(view.input(), static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(width),
          static_cast<float>(height), phase);
  };
  hooks.type = [&view](const std::string& text) { view.input().Type(text); };
  hooks.backspace = [&view] { view.input().Backspace(); };
  hooks.moveFocus = [&view](int step) { view.input().MoveFocus(step); };
  hooks.activate = [&view] { view.input().Activate(); };
  hooks.typing = [&view] { return view.input().typing(); };
  hooks.modal = [&view] { return view.input().modalShown(); };
  hooks.back = [&view] { GoBack(view); };
  hooks.pause = [&view](bool paused) {
    if (paused) {
      view.input().FocusLost();
      view.engine().audio().PauseAll();
    } else {
      view.engine().audio().UnPauseAll();
    }
  };
  return hooks;
}

TerminalFrontend::Hooks TerminalHooksFor(GameView& view) {
  TerminalFrontend::Hooks hooks;
  hooks.draw = [&view](Framebuffer& frame, int columns, int rows) { return PaintForTerminal(view, frame, columns, rows); };
  hooks.moveFocus = [&view](int step) { view.input().MoveFocus(step); };
  hooks.activate = [&view] { view.input().Activate(); };
  hooks.pointer = [&view](int column, int row, int columns, int rows, PointerPhase phase) {
    // A cell is one pixel wide and two high; its middle is where the pointer is.
    Point(view.input(), static_cast<float>(column) + 0.5f, static_cast<float>(row * 2) + 1.0f, static_cast<float>(columns),
          static_cast<float>(rows * 2), phase);
  };
  hooks.type = [&view](const std::string& text) { view.input().Type(text); };
  hooks.backspace = [&view] { view.input().Backspace(); };
  hooks.typing = [&view] { return view.input().typing(); };
  hooks.modal = [&view] { return view.input().modalShown(); };
  hooks.back = [&view] { return GoBack(view); };  // false: the terminal leaves
  return hooks;
}

}  // namespace tf
