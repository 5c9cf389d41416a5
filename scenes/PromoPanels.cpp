/*
 * Builds the gift controls of the coin programme in two stages. BuildGiftsControls puts the Gifts
 * button and the task badge on the screen; BuildPromoPanels later lays the video, promo-code and
 * bonus cards over them and adds the notice for when nothing is on offer. The builders store their
 * objects in fields of PlayerManager, whose methods answer the buttons, and leave the badge and
 * the cards inactive until they are needed. The first stage must run before the second, because
 * the notice reads fields that both of them fill.
 */
#include "scenes/PromoPanels.h"

#include <array>

#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/AutoHide.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "rewards/PlayerManager.h"
#include "scenes/ui/Layout.h"
#include "scenes/ui/ModalCard.h"
#include "scenes/ui/Palette.h"
#include "scenes/ui/Wiring.h"

namespace tf {
namespace {

using wiring::Calls;
using wiring::Closes;

// The cards' middle on the screen's, as the other coin cards: their tops stay clear of the task row.
constexpr float kCardLift = 0.0f;

// Body text in a box 780 wide, with top measured down from the card's upper edge. The caller must
// leave room for height before the next control: text at 210 that is 140 high ends at 350.
Text& CardText(const UiKit& kit, GameObject& card, const char* name, const char* text, float top, float height) {
  return kit.MakeLabel(card, name, {.text = text, .place = Anchor::Pin(Anchor::kTop, {780, height}, {0, top}), .fontSize = 40,
                                    .color = Palette::kInk});
}

// Closes the sheet rather than the card on it, so the dimming behind the card goes away together
// with the card.
Button& CloseButton(const UiKit& kit, const ModalCard& card, const char* name, float top) {
  Button& close = kit.MakeButton(card.card, name, {.caption = "Close", .place = Anchor::Pin(Anchor::kTop, {400, 110}, {0, top})});
  Closes(close, card.sheet);
  return close;
}

// The badge that takes the task entry's place once the task was reported: a pill, its check
// and its words, each an object of its own.
void BuildTaskBadge(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  // The radius of 40 is half the height, which makes the ends round. The parts fit inside the
  // pill's -200 to 200: the check covers -190 to -110 and the words -110 to 190, so they meet
  // without overlapping.
  const Vector2 size{400, 80};
  programme.Tigj1 = &kit.MakePanel(canvas, "Tigj1", {.place = Anchor::Pin(Anchor::kTop, size, {0, Layout::kTaskRowTop}),
                                                     .color = Palette::kShade, .cornerRadius = 40});
  programme.Tigj2 = &kit.MakeLabel(canvas, "Tigj2", {.text = "✓", .place = Anchor::Pin(Anchor::kTop, {80, 80}, {-150, Layout::kTaskRowTop}),
                                                     .fontSize = 44, .color = Palette::kGold, .bold = true}).gameObject();
  programme.Tigj3 = &kit.MakeLabel(canvas, "Tigj3", {.text = "Social task done",
                                                     .place = Anchor::Pin(Anchor::kTop, {300, 80}, {40, Layout::kTaskRowTop}),
                                                     .fontSize = 34}).gameObject();
  // The parts are siblings on the canvas, not children of the pill, so hiding the pill alone would
  // leave the check and the words on the screen. Whoever shows or hides the badge has to switch
  // all three.
  for (const Ref<GameObject>& part : {programme.Tigj1, programme.Tigj2, programme.Tigj3}) part->SetActive(false);
}

// Drawn first, so the promo card covers it when both are offered: closing one shows the other.
void BuildVideoCard(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  // The heights add up within 640: the text runs from 220 to 440 and the close button from 480 to
  // 590, which leaves 50 below it.
  const ModalCard card = ModalCard::Make(kit, canvas, "Shploi1", {.title = "Thank you!", .place = Anchor::Centre({880, 640}, {0, kCardLift})});
  CardText(kit, card.card, "Text",
           "You have turned two full gem bars into coins. Every full bar is another short video and more coins.", 220, 220);
  CloseButton(kit, card, "CloseShploi1", 480);
  // The field holds the sheet, so activating it brings up the dimming and the card as one.
  programme.Shploi1 = &card.sheet;
  card.sheet.SetActive(false);
}

// The card where a code is typed. Its text, its input field and its sheet go into fields of the
// programme, and Redeem calls SmChe, so the fields must be filled before the button can be
// pressed.
void BuildPromoCard(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  const ModalCard card = ModalCard::Make(kit, canvas, "ShProm", {.title = "Promo code", .place = Anchor::Centre({880, 860}, {0, kCardLift})});
  programme.ShProm1 = &CardText(kit, card.card, "ShProm1", "Have a code? It is worth 100,000 or 200,000 coins. One code per player.",
                                210, 140).gameObject();
  // From 380 to 490; Redeem then takes 530 to 660 and Close 700 to 810 of the card's 860. A taller
  // field means moving both buttons and growing the card.
  programme.ShInp = &kit.MakeInputField(card.card, "ShInp", {.placeholder = "Type the code",
                                                             .place = Anchor::Pin(Anchor::kTop, {700, 110}, {0, 380}),
                                                             .face = Palette::kQuiet});
  Calls(kit.MakeButton(card.card, "SmChe", {.caption = "Redeem", .place = Anchor::Pin(Anchor::kTop, {520, 130}, {0, 530}),
                                            .face = Palette::kAccent, .fontSize = 56}),
        programme, &PlayerManager::SmChe);
  CloseButton(kit, card, "CloseShProm", 700);
  programme.ShProm = &card.sheet;
  card.sheet.SetActive(false);
}

// Laid out like the promo card but tighter: the field ends at 490, the main button runs from 520
// to 650 and Close from 680 to 790 of 820. It is made last of the three cards, so it draws over
// the other two.
void BuildBonusCard(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  const ModalCard card = ModalCard::Make(kit, canvas, "jek", {.title = "Bonus mode", .place = Anchor::Centre({880, 820}, {0, kCardLift})});
  CardText(kit, card.card, "Text", "You found the secret! Type the code word to turn the bonus mode on.", 210, 140);
  programme.kek = &kit.MakeInputField(card.card, "kek", {.placeholder = "Code word",
                                                         .place = Anchor::Pin(Anchor::kTop, {600, 110}, {0, 380}),
                                                         .face = Palette::kQuiet});
  Calls(kit.MakeButton(card.card, "kisal", {.caption = "Turn on", .place = Anchor::Pin(Anchor::kTop, {520, 130}, {0, 520}),
                                            .face = Palette::kAccent, .fontSize = 56}),
        programme, &PlayerManager::kisal);
  CloseButton(kit, card, "Closejek", 680);
  programme.jek = &card.sheet;
  card.sheet.SetActive(false);
}

// Gifts that the programme does not offer right now show nothing, so the control says so
// itself for a moment rather than seem broken.
void SaysWhenNothingShows(const UiKit& kit, GameObject& canvas, Button& gifts, const PlayerManager& programme) {
  // Placed on the canvas itself, in the middle of the screen, so it does not depend on a card
  // being open.
  GameObject& nothing = kit.MakeLabel(canvas, "NoGifts", {.text = "No gifts right now. Fill the gem bar to win coins!",
                                                          .place = Anchor::Centre({900, 100}, {0, 0}), .fontSize = 38,
                                                          .backdrop = Palette::kVeil}).gameObject();
  // Takes the notice away again by itself; nothing in this function hides it after it was shown.
  nothing.AddComponent<AutoHide>();
  nothing.SetActive(false);
  // The callback outlives this function, so it keeps references that can be tested for a missing
  // object instead of bare pointers.
  Ref<GameObject> notice(&nothing);
  // Copied once, at this moment: a field set later would not be noticed. That is why the two cards
  // and the badge must exist before this runs. The badge's first part stands for all three.
  const std::array<Ref<GameObject>, 3> offers = {programme.ShProm, programme.Shploi1, programme.Tigj1};
  // Added after OpenSetPm was wired to the same button, and it relies on that order: the programme
  // first opens what it has, then this looks at the result. If it ran first, the notice would
  // appear along with a card.
  gifts.onClick.AddListener([notice, offers] {
    // One visible offer is enough to keep quiet. With the badge up and both cards closed, for
    // example, the third entry ends the call and no notice appears.
    for (const Ref<GameObject>& offer : offers)
      if (offer && offer->activeInHierarchy()) return;
    if (GameObject* shown = notice.get()) shown->SetActive(true);
  });
}

}  // namespace

// Returns the button because the notice needs it later, once the cards exist; the programme's own
// handler is wired at once, so it stays the first listener.
Button& BuildGiftsControls(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  Button& gifts = kit.MakeButton(canvas, "OpenSetPm", {.caption = "Gifts",
                                                       .place = Anchor::Pin(Anchor::kTopLeft, Layout::kCoinRowButton,
                                                                            {Layout::kMargin, Layout::kCoinRowTop}),
                                                       .face = Palette::kGold, .fontSize = 38});
  Calls(gifts, programme, &PlayerManager::OpenSetPm);
  BuildTaskBadge(kit, canvas, programme);
  return gifts;
}

// The cards are built in drawing order, lowest first. The notice comes last, both to lie over the
// cards and because it copies the fields they set.
void BuildPromoPanels(const UiKit& kit, GameObject& canvas, PlayerManager& programme, Button& gifts) {
  BuildVideoCard(kit, canvas, programme);
  BuildPromoCard(kit, canvas, programme);
  BuildBonusCard(kit, canvas, programme);
  SaysWhenNothingShows(kit, canvas, gifts, programme);
}

}  // namespace tf
