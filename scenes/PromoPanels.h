#pragma once

namespace tf {

class GameObject;
class PlayerManager;
class UiKit;

class Button;

// The gifts of the coin programme. On the screen: the Gifts control beside the balance and the
// badge of a reported social task under it.
Button& BuildGiftsControls(const UiKit& kit, GameObject& canvas, PlayerManager& programme);
// Over it, once the screen's controls are built: the promo-code card, the card offered once two
// videos were paid, the hidden bonus-mode card, and the notice that there is nothing to give.
void BuildPromoPanels(const UiKit& kit, GameObject& canvas, PlayerManager& programme, Button& gifts);

}  // namespace tf
