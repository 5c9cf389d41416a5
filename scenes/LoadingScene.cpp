/*
 * Builds a plain screen of a title, a line of text and a bar stacked down the middle, then hands
 * the bar to a Shpelk component that lives on an object of its own.
 */
#include "scenes/LoadingScene.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiKit.h"
#include "rewards/Shpelk.h"
#include "scenes/GameConfig.h"
#include "scenes/ui/Palette.h"

namespace tf {

// The configuration is unnamed because nothing here reads it; the parameter keeps the signature
// alike for all scene builders.
void BuildLoadingScene(const GameConfig&) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<Image>().color = Palette::kNight;
  const UiKit kit(Palette::Style());
  kit.MakeLabel(canvas, "Title", {.text = "Coins", .place = Anchor::At({0.5f, 0.36f}, {1000, 200}), .fontSize = 150,
                                  .color = Palette::kGold, .bold = true});
  kit.MakeLabel(canvas, "Text", {.text = "Getting your coins ready...", .place = Anchor::At({0.5f, 0.47f}, {1000, 120}),
                                 .fontSize = 56, .color = Palette::kQuiet});
  Shpelk& loading = GameObject::Create("Shpelk").AddComponent<Shpelk>();
  // Set right after the component is added, since Shpelk has no bar until this line.
  loading.Scrollbars = &kit.MakeBar(canvas, "Scrollbars", {.place = Anchor::At({0.5f, 0.56f}, {760, 44})});
}

}  // namespace tf
