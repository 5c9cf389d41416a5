// Which UI texts the terminal writes as characters: those the window would show, so a text
// under an opaque panel drawn over it (a full-screen ad) does not show through.
#include "app/frontends/ViewHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameView.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiKit.h"

namespace tf {
namespace {

TEST(TerminalTextsTest, ATextUnderAnOpaquePanelDrawnOverItIsNotWritten) {
  struct Case {
    const char* name;
    RectTransform::Placement cover;
    float alpha;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"opaque over all of it", Anchor::Fill(), 1.0f, {"Over"}},
      {"a veil over it", Anchor::Fill(), 0.82f, {"Beneath", "Over"}},
      {"opaque over part of it", Anchor::Pin(Anchor::kTopLeft, {540, 1920}), 1.0f, {"Beneath", "Over"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    GameView view(engine, 80, 48, /*drawOnRead=*/true);
    const UiKit kit{UiStyle{}};
    GameObject& scene = GameObject::Create("Canvas");
    scene.AddComponent<Canvas>();
    kit.MakeLabel(scene, "Beneath", {.text = "Beneath", .place = Anchor::Centre({600, 100})});
    GameObject& top = GameObject::Create("Top");
    top.AddComponent<Canvas>().sortingOrder = 1;
    GameObject& cover = kit.MakePanel(top, "Cover", {.place = c.cover, .color = Color{0.1f, 0.1f, 0.2f, c.alpha}});
    kit.MakeLabel(cover, "Over", {.text = "Over", .place = Anchor::Pin(Anchor::kTop, {300, 100}, {0, 100})});
    engine.RunFrame();

    Framebuffer frame(80, 96);
    std::vector<std::string> written;
    for (const TerminalCanvas::TextRun& run : PaintForTerminal(view, frame, 80, 48)) written.push_back(run.utf8);
    EXPECT_EQ(written, c.written);
  }
}

}  // namespace
}  // namespace tf
