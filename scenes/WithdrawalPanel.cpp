/*
 * Builds the withdrawal request's controls and ties them to the PlayerManager. The options, the
 * methods and the address fields each sit in a group of their own on one card, the sent notice
 * lies directly on that card, and the objects the manager needs later are handed over as raw
 * pointers in its fields. A press on an option or method passes its number to the manager at once,
 * while the send button passes nothing. The control that opens the panel is built first, because
 * the panel's builder takes it as an argument.
 */
#include "scenes/WithdrawalPanel.h"

#include <array>

#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "rewards/PlayerManager.h"
#include "rewards/WaitingRequests.h"
#include "scenes/ui/Layout.h"
#include "scenes/ui/ModalCard.h"
#include "scenes/ui/Palette.h"
#include "scenes/ui/Wiring.h"

namespace tf {
namespace {

using wiring::Calls;
using wiring::Closes;
using wiring::Entry;
using wiring::Opens;

constexpr float kColumn = 320.0f;  // between the middles of three controls in a row
// At 300 wide and 320 between middles, neighbours are 20 apart and a row of three spans 2 × 320 +
// 300 = 940, which fits the 1000-wide card. Widening either number has to keep that sum below the
// card's width.
constexpr Vector2 kChoice{300, 110};

Text& Heading(const UiKit& kit, GameObject& parent, const char* text, float top) {
  return kit.MakeLabel(parent, "Heading", {.text = text, .place = Anchor::Pin(Anchor::kTop, {860, 56}, {0, top}), .fontSize = 36,
                                           .color = Palette::kInk, .bold = true});
}

// A group of the request form: a bare panel over the whole card, so its parts are placed
// from the card's top.
GameObject& Group(const UiKit& kit, GameObject& card, int entry, PlayerManager& programme) {
  // The object's name and its slot in mm1 come from the same number, so entry 2 is named "mm1[2]"
  // and stored in mm1[2]. Groups take 0 to 2 and the sent notice takes 3 and 4; reusing a number
  // would overwrite the pointer stored before.
  GameObject& group = kit.MakePanel(card, Entry("mm1", entry), {});
  programme.mm1[static_cast<size_t>(entry)] = &group;
  return group;
}

// The last pressed of a row of choices is drawn in the accent, the others plain.
void MarksTheChoice(const std::array<Button*, 3>& buttons, Color plain) {
  // All three faces are collected before the first listener is added, since each listener copies
  // the array as it stands at that moment. The copies are Refs, so they stay valid after this
  // function returns, and a face that is gone is skipped. The buttons themselves must be non-null
  // here.
  std::array<Ref<Image>, 3> faces;
  for (size_t i = 0; i < buttons.size(); ++i) faces[i] = buttons[i]->gameObject().GetComponent<Image>();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // A press repaints the whole row, so no record of the previous choice is needed: pressing the
    // second gives plain, accent, plain. Nothing is marked until the first press.
    buttons[i]->onClick.AddListener([faces, i, plain] {
      for (size_t j = 0; j < faces.size(); ++j)
        if (Image* face = faces[j].get()) face->color = j == i ? Palette::kAccent : plain;
    });
  }
}

void BuildOptions(const UiKit& kit, GameObject& card, PlayerManager& programme) {
  GameObject& group = Group(kit, card, 0, programme);
  Heading(kit, group, "Turn your coins into a payout", 250);
  // Captions and prices are paired by index, so a change to one array needs the matching entry in
  // the other.
  constexpr std::array<const char*, 3> kCaptions = {"Payout 10", "Payout 15", "Payout 20"};
  constexpr std::array<const char*, 3> kPrices = {"1,000,000 coins", "1,500,000 coins", "2,000,000 coins"};
  std::array<Button*, 3> options{};
  for (int i = 0; i < 3; ++i) {
    // The middle control sits on the card's centre line: i = 0, 1, 2 gives x = -320, 0, 320.
    const float x = kColumn * static_cast<float>(i - 1);
    Button& option = kit.MakeButton(group, "Opshak" + std::to_string(i + 1),
                                    {.caption = kCaptions[static_cast<size_t>(i)], .place = Anchor::Pin(Anchor::kTop, kChoice, {x, 316}),
                                     .fontSize = 40});
    options[static_cast<size_t>(i)] = &option;
    // The manager counts options from 1 while the arrays here count from 0: the button captioned
    // "Payout 10" is i = 0 and calls Opshak(1).
    Calls(option, programme, &PlayerManager::Opshak, i + 1);
    // White until a refused request turns it red for a moment.
    GameObject& marker = kit.MakeLabel(group, Entry("mem1", i),
                                       {.text = kPrices[static_cast<size_t>(i)],
                                        .place = Anchor::Pin(Anchor::kTop, {300, 56}, {x, 436}), .fontSize = 28,
                                        .color = Palette::kPaper, .bold = true, .backdrop = Palette::kInk}).gameObject();
    // The marker of option n is in mem1[n - 1]. It starts hidden, and this pointer lets the
    // manager reach it without a search by name.
    programme.mem1[static_cast<size_t>(i)] = &marker;
    marker.SetActive(false);
  }
  MarksTheChoice(options, kit.style().face);
}

// The request carries only the chosen method's number.
void BuildMethods(const UiKit& kit, GameObject& card, PlayerManager& programme) {
  GameObject& group = Group(kit, card, 1, programme);
  Heading(kit, group, "Pay me by", 520);
  constexpr std::array<const char*, 3> kMethods = {"PayPal", "Bank card", "Phone"};
  std::array<Button*, 3> buttons{};
  for (int i = 0; i < 3; ++i) {
    const float x = kColumn * static_cast<float>(i - 1);
    // As with the options, the name and the argument count from 1, so "Bank card" is "OpWhak2" and
    // calls OpWhak(2). The order of kMethods therefore decides which number a method has.
    buttons[static_cast<size_t>(i)] = &kit.MakeButton(group, "OpWhak" + std::to_string(i + 1),
                                                      {.caption = kMethods[static_cast<size_t>(i)],
                                                       .place = Anchor::Pin(Anchor::kTop, kChoice, {x, 586}), .fontSize = 40});
    Calls(*buttons[static_cast<size_t>(i)], programme, &PlayerManager::OpWhak, i + 1);
  }
  // A separate call with its own faces, so choosing a method leaves the accent on the chosen
  // payout alone.
  MarksTheChoice(buttons, kit.style().face);
}

void BuildAddress(const UiKit& kit, GameObject& card, PlayerManager& programme) {
  GameObject& group = Group(kit, card, 2, programme);
  // Both fields are left with the manager as pointers, because what the player types is not passed
  // along by any listener in this group.
  programme.shopk = &kit.MakeInputField(group, "shopk", {.placeholder = "Your e-mail address",
                                                          .place = Anchor::Pin(Anchor::kTop, {860, 100}, {0, 730}),
                                                          .face = Palette::kQuiet});
  programme.shupk = &kit.MakeInputField(group, "shupk", {.placeholder = "PayPal, card or phone number",
                                                          .place = Anchor::Pin(Anchor::kTop, {860, 100}, {0, 850}),
                                                          .face = Palette::kQuiet});
  Calls(kit.MakeButton(group, "chelShop", {.caption = "Send request", .place = Anchor::Pin(Anchor::kTop, {560, 120}, {0, 975}),
                                           .face = Palette::kAccent, .fontSize = 52}),
        programme, &PlayerManager::chelShop);
}

void BuildSentNotice(const UiKit& kit, GameObject& card, PlayerManager& programme) {
  // The two notice labels use mm1[3] and mm1[4] and lie directly on the card. Their places at 400
  // and 560 fall among the options and methods, so they start hidden and would be drawn over those
  // groups if both were shown together.
  programme.mm1[3] = &kit.MakeLabel(card, Entry("mm1", 3), {.text = "Request sent!", .place = Anchor::Pin(Anchor::kTop, {860, 140}, {0, 400}),
                                                           .fontSize = 72, .color = Palette::kInk, .bold = true}).gameObject();
  programme.mm1[4] = &kit.MakeLabel(card, Entry("mm1", 4),
                                    {.text = "Your coins are on their way to a payout. We will write to your e-mail address.",
                                     .place = Anchor::Pin(Anchor::kTop, {860, 200}, {0, 560}), .fontSize = 44,
                                     .color = Palette::kInk}).gameObject();
  programme.mm1[3]->SetActive(false);
  programme.mm1[4]->SetActive(false);
}

}  // namespace

// No listener is attached here; the returned button does nothing until it is passed to
// BuildWithdrawalPanel as `open`. The x offset is negative because it is counted from the right
// edge inwards.
Button& BuildWithdrawControl(const UiKit& kit, GameObject& canvas) {
  return kit.MakeButton(canvas, "Button_Withdraw", {.caption = "Withdraw",
                                                    .place = Anchor::Pin(Anchor::kTopRight, Layout::kCoinRowButton,
                                                                         {-Layout::kMargin, Layout::kCoinRowTop}),
                                                    .fontSize = 36});
}

void BuildWithdrawalPanel(const UiKit& kit, GameObject& canvas, PlayerManager& programme, Button& open) {
  const ModalCard sheet = ModalCard::Make(kit, canvas, "shapk", {.title = "Withdraw coins", .place = Anchor::Centre({1000, 1360}, {0, 125})});
  GameObject& card = sheet.card;
  BuildOptions(kit, card, programme);
  BuildMethods(kit, card, programme);
  BuildAddress(kit, card, programme);
  BuildSentNotice(kit, card, programme);
  // The label is made without a text, and WaitingRequests goes on the label's own object.
  kit.MakeLabel(card, "Waiting", {.place = Anchor::Pin(Anchor::kTop, {860, 90}, {0, 1110}), .fontSize = 28, .color = Palette::kInk})
      .gameObject()
      .AddComponent<WaitingRequests>();
  Closes(kit.MakeButton(card, "Closeshapk", {.caption = "Close", .place = Anchor::Pin(Anchor::kTop, {400, 110}, {0, 1215})}),
         sheet.sheet);
  Opens(open, sheet.sheet);
  // The manager gets the sheet and not the card, as the open and close controls do: hiding only
  // the card would leave the veil over the screen.
  programme.shapk = &sheet.sheet;
  sheet.sheet.SetActive(false);
}

}  // namespace tf
