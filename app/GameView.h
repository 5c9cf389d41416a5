#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/BandWorkers.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRasterizer.h"

namespace tf {

class Engine;

// What the player sees and touches, shared by every front-end: the screen the engine draws
// into at step 8 (3D view, then UI), the UI's pointer and keyboard input, and the hooks that
// that connect a window or a terminal to them (app/frontends/ViewHooks.h).
class GameView {
 public:
  // `drawOnRead`: headless, a frame is only drawn when something reads it.
  GameView(Engine& engine, int width, int height, bool drawOnRead);
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  Screen& screen() { return screen_; }
  UiInput& input() { return input_; }

  // The whole frame at the frame's size: the 3D view and the UI band by band, the bands shared
  // out to the drawing threads (started at the first frame, as many as the settings' "render"
  // section allows).
  void Paint(Framebuffer& frame);
  Engine& engine() { return engine_; }
  // The 3D view's renderer, set up by the settings' "render" section.
  Renderer& renderer();
  // Its fonts are opened when a first frame is drawn.
  UiRasterizer& Ui();

 private:
  Engine& engine_;
  Screen screen_;
  Renderer renderer_;
  UiInput input_;
  std::unique_ptr<UiRasterizer> ui_;
  std::unique_ptr<BandWorkers> workers_;
  std::optional<RenderSettings> render_;  // read when first drawn
};

}  // namespace tf
