#pragma once
#include <vector>

#include "app/GameView.h"
#include "app/frontends/TerminalCanvas.h"
#include "app/frontends/TerminalFrontend.h"
#include "app/frontends/WindowFrontend.h"

namespace tf {

// What connects a window to the game: the view's drawing, pointer and keyboard; Escape back
// from the game to the menu; focus loss pausing the UI's press and every sound; and the screen's
// resolution requests, which size the window's frame. The window must outlive the view.
WindowFrontend::Hooks ConnectWindow(GameView& view, WindowFrontend& window);
// What connects a terminal to the game's view: its pointer, keyboard and drawing; Escape back
// from the game to the menu as in the window, and out of the game from the menu.
TerminalFrontend::Hooks TerminalHooksFor(GameView& view);

// The terminal's picture (columns × rows * 2): the 3D view and the UI's panels; the UI's texts
// come back as runs of characters for those cells.
std::vector<TerminalCanvas::TextRun> PaintForTerminal(GameView& view, Framebuffer& frame, int columns, int rows);

}  // namespace tf
