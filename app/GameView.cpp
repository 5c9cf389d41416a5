#include "app/GameView.h"

#include "platform/Engine.h"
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

void GameView::Paint(Framebuffer& frame) {
  renderer_.Draw(engine_.world(), frame);
  Ui().Draw(UiDrawListBuilder::Build(engine_.world(), &input_), frame);
}

}  // namespace tf
