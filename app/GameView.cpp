/*
 * Ties a screen to the engine for the lifetime of the view: the constructor installs the painter,
 * the draw step and the screen pointer, and the destructor withdraws the latter two so the engine
 * keeps no reference to a dead view. Painting prepares the scene and the UI once, then draws them
 * in parallel bands.
 */
#include "app/GameView.h"

#include "platform/Engine.h"
#include "platform/data/Settings.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/ui/UiDrawListBuilder.h"

namespace tf {

GameView::GameView(Engine& engine, int width, int height, bool drawOnRead)
    : engine_(engine), screen_(width, height), input_(engine.world()) {
  screen_.SetPainter([this](Framebuffer& frame) { Paint(frame); });
  screen_.SetDrawOnRead(drawOnRead);
  engine_.SetDrawStep([this] { screen_.DrawStep(); });
  engine_.services().screen = &screen_;
}

GameView::~GameView() {
  engine_.SetDrawStep({});
  engine_.services().screen = nullptr;
}

UiRasterizer& GameView::Ui() {
  if (!ui_) ui_ = std::make_unique<UiRasterizer>();
  return *ui_;
}

Renderer& GameView::renderer() {
  if (!render_) {
    render_ = RenderSettings::Read(Settings::Current());
    renderer_.SetSmoothEdges(render_->smoothEdges);
  }
  return renderer_;
}

void GameView::Paint(Framebuffer& frame) {
  // Called for its side effect: it fills render_, which the next line dereferences for the thread
  // count.
  renderer();
  if (!workers_) workers_ = std::make_unique<BandWorkers>(BandWorkers::ThreadsFor(render_->threads));
  renderer_.Prepare(engine_.world(), frame);
  UiRasterizer& ui = Ui();
  ui.Prepare(UiDrawListBuilder::Build(engine_.world(), &input_), frame);
  // Each band gets its UI while its pixels are still in the core's cache.
  workers_->Run(renderer_.bandCount(), [&](int band, BandScratch& scratch) {
    // The 3D band comes first because the UI rows are laid over it.
    renderer_.DrawBand(band, frame, scratch);
    ui.DrawRows(frame, renderer_.BandTop(band), renderer_.BandBottom(band));
  });
}

}  // namespace tf
