#include "app/frontends/ViewHooks.h"

#include <algorithm>
#include <cmath>

#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/base/Utf8.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiViewport.h"

namespace tf {
namespace {

TerminalCanvas::Rgb Bytes(const Color& color) {
  const auto bytes = color.ToBytes();
  return {bytes[0], bytes[1], bytes[2]};
}

size_t CodePointCount(const std::string& text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    Utf8::Next(text, at);
    ++count;
  }
  return count;
}

// Words laid into lines of at most `width` cells.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const size_t wanted = CodePointCount(line) + (line.empty() ? 0 : 1) + CodePointCount(word);
    if (!line.empty() && static_cast<int>(wanted) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line += (line.empty() ? "" : " ") + word;
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The pointer at a point of a width × height picture, in the UI's reference pixels.
void Point(UiInput& input, float x, float y, float width, float height, PointerPhase phase) {
  const Vector2 point = UiViewport::Fit(width, height).ToReference(x, y);
  switch (phase) {
    case PointerPhase::Down: input.PointerDown(point); break;
    case PointerPhase::Move: input.PointerMove(point); break;
    case PointerPhase::Up: input.PointerUp(point); break;
  }
}

// A text that an opaque panel drawn after it covers whole is hidden in the window, so the
// terminal must not write it over that panel's picture either (an ad over the game).
bool Covered(const std::vector<UiDrawCommand>& commands, size_t text) {
  const UiRect& r = commands[text].rect;
  for (size_t i = text + 1; i < commands.size(); ++i) {
    const UiDrawCommand& c = commands[i];
    if (c.kind == UiDrawCommand::Kind::Rect && c.color.a >= 1.0f && c.rect.x <= r.x && c.rect.y <= r.y &&
        c.rect.right() >= r.right() && c.rect.bottom() >= r.bottom())
      return true;
  }
  return false;
}

}  // namespace

std::vector<TerminalCanvas::TextRun> PaintForTerminal(GameView& view, Framebuffer& frame, int columns, int rows) {
  view.renderer().Draw(view.engine().world(), frame);
  // One draw list per frame: its panels go into the picture, its texts become cells.
  UiDrawList list = UiDrawListBuilder::Build(view.engine().world(), &view.input());
  std::vector<TerminalCanvas::TextRun> runs;
  // A cell is one pixel wide and two high in the terminal's picture.
  const UiViewport viewport = UiViewport::Fit(static_cast<float>(columns), static_cast<float>(rows * 2));
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const UiDrawCommand& command = list.commands[i];
    if (command.kind != UiDrawCommand::Kind::Text || Covered(list.commands, i)) continue;
    std::string text = command.text + (command.caret ? "_" : "");
    if (text.empty()) continue;
    if (command.focused) text = "> " + text + " <";
    const UiRect rect = viewport.ToScreen(command.rect);
    const int width = std::max(1, static_cast<int>(std::floor(rect.width)));
    const std::vector<std::string> lines = command.singleLine ? std::vector<std::string>{text} : Wrap(text, width);
    const int middleRow = static_cast<int>(std::floor((rect.y + rect.height * 0.5f) / 2.0f));
    const int firstRow = middleRow - static_cast<int>(lines.size()) / 2;
    const auto column = static_cast<int>(command.alignment);  // 0 left, 1 centre, 2 right in each row
    for (size_t i = 0; i < lines.size(); ++i) {
      const int length = static_cast<int>(CodePointCount(lines[i]));
      int start = static_cast<int>(std::floor(rect.x));
      if (column % 3 == 1) start = static_cast<int>(std::floor(rect.x + (rect.width - static_cast<float>(length)) * 0.5f));
      if (column % 3 == 2) start = static_cast<int>(std::floor(rect.right())) - length;
      runs.push_back({std::max(start, 0), firstRow + static_cast<int>(i), lines[i], Bytes(command.color)});
    }
  }
  std::erase_if(list.commands, [](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Text; });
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
  hooks.back = [&view] {
    if (view.input().modalShown()) return;  // an ad or a sheet is closed by its own controls
    // Back from the game to the menu; the menu itself has nowhere further back to go.
    if (SceneManager::GetActiveSceneName() == SceneNames::kGame) SceneManager::LoadScene(SceneNames::kMenu);
  };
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
  return hooks;
}

}  // namespace tf
