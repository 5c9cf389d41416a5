/*
 * Makes a full-screen dimming panel with a Modal on it and the card as its child, so hiding the
 * returned sheet hides the card as well.
 */
#include "scenes/ui/ModalCard.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Modal.h"
#include "scenes/ui/Palette.h"

namespace tf {

ModalCard ModalCard::Make(const UiKit& kit, GameObject& parent, std::string name, const UiKit::CardOptions& options) {
  GameObject& sheet = kit.MakePanel(parent, std::move(name), {.place = Anchor::Fill(), .color = Palette::kDim});
  sheet.AddComponent<Modal>();
  GameObject& card = kit.MakeCard(sheet, "Card", options);
  return {sheet, card};
}

}  // namespace tf
