#pragma once
#include <memory>
#include <vector>

#include "app/TerminalCanvas.h"
#include "app/TerminalFrontend.h"
#include "app/WindowFrontend.h"
#include "platform/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRasterizer.h"

namespace tf {

class Engine;

// What the player sees and touches, shared by every front-end: the screen the engine draws
// into at step 8 (3D view, then UI), the UI's pointer and keyboard input, and the hooks that
// connect a window or a terminal to them.
class GameView {
 public:
  // `drawOnRead`: headless, a frame is only drawn when something reads it.
  GameView(Engine& engine, int width, int height, bool drawOnRead);
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  Screen& screen() { return screen_; }
  UiInput& input() { return input_; }

  // The whole frame at the frame's size.
  void Paint(Framebuffer& frame);
  // The terminal's picture (columns × rows * 2): the 3D view and the UI's panels; the UI's
  // texts come back as runs of characters for those cells.
  std::vector<TerminalCanvas::TextRun> PaintForTerminal(Framebuffer& frame, int columns, int rows);

  WindowFrontend::Hooks WindowHooks();
  TerminalFrontend::Hooks TerminalHooks();

 private:
  Engine& engine_;
  Screen screen_;
  Renderer renderer_;
  UiInput input_;
  std::unique_ptr<UiRasterizer> ui_;  // its fonts are opened when a first frame is drawn
  UiRasterizer& Ui();
};

}  // namespace tf
