#include "scenes/RewardPanels.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "rewards/PlayerManager.h"
#include "scenes/PromoPanels.h"
#include "scenes/TaskPanels.h"
#include "scenes/WithdrawalPanel.h"
#include "scenes/ui/Layout.h"
#include "scenes/ui/ModalCard.h"
#include "scenes/ui/Palette.h"
#include "scenes/ui/Wiring.h"

namespace tf {
namespace {

using wiring::Calls;
using wiring::Closes;
using wiring::Entry;

// Under the gem bar (which sits at Layout::kTopRow + 150), clear of the board below.
constexpr float kBarCaptionTop = Layout::kTopRow + 196;
// The claim stands just above the bottom row of buttons, below the largest board: the board
// fills the middle of the screen, and the first level's tutorial, which shares the place, comes
// before any bar is full.
constexpr float kClaimBottom = -Layout::kBottomRow - 150;
// The notice takes the task row's place under the coins: the task shows only once the
// programme has answered, the notice only while it has not.

// The balance; tapping it is the bonus mode's hidden control, so a control without a face
// lies over it.
void BuildBalance(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  GameObject& balance = kit.MakePanel(canvas, "Balance", {.place = Anchor::Pin(Anchor::kTop, {520, 90}, {0, Layout::kCoinRowTop}),
                                                         .color = Palette::kShade, .cornerRadius = 45});
  kit.MakeLabel(balance, "Caption", {.text = "Coins", .place = Anchor::Pin(Anchor::kLeft, {200, 90}, {28, 0}), .fontSize = 40,
                                     .color = Palette::kGold, .bold = true, .alignment = TextAnchor::MiddleLeft});
  programme.Blka = &kit.MakeLabel(balance, "Blka", {.text = "0", .place = Anchor::Pin(Anchor::kRight, {300, 90}, {-28, 0}),
                                                    .fontSize = 48, .bold = true, .alignment = TextAnchor::MiddleRight});
  Button& secret = kit.MakeButton(canvas, "OpSeng", {.place = Anchor::Pin(Anchor::kTop, {520, 90}, {0, Layout::kCoinRowTop}),
                                                     .face = Color{0.0f, 0.0f, 0.0f, 0.0f}});
  secret.tabStop = false;
  Calls(secret, programme, &PlayerManager::OpSeng);
}

// Idle: what the bar is for. Full: the claim and why.
void BuildClaim(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  programme.Blaika[0] = &kit.MakeLabel(canvas, Entry("Blaika", 0),
                                       {.text = "Fill the bar with 50 gems to win coins",
                                        .place = Anchor::Pin(Anchor::kTop, {760, 52}, {0, kBarCaptionTop}), .fontSize = 32,
                                        .backdrop = Palette::kShade}).gameObject();
  programme.Blaika[1] = &kit.MakePanel(canvas, Entry("Blaika", 1),
                                       {.place = Anchor::Pin(Anchor::kTop, {48, 48}, {-322, Layout::kTopRow + 144}),
                                        .color = Palette::kGold, .cornerRadius = 24});
  GameObject& why = kit.MakeLabel(canvas, "butsund2",
                                  {.text = "Your gem bar is full! Watch a short video to turn your gems into coins.",
                                   .place = Anchor::Pin(Anchor::kBottom, {900, 110}, {0, kClaimBottom - 140}), .fontSize = 36,
                                   .backdrop = Palette::kShade}).gameObject();
  programme.butsund2 = &why;
  Button& claim = kit.MakeButton(canvas, "butsund1", {.caption = "Claim coins",
                                                      .place = Anchor::Pin(Anchor::kBottom, {560, 130}, {0, kClaimBottom}),
                                                      .face = Palette::kAccent, .fontSize = 56});
  Calls(claim, programme, &PlayerManager::Retwii);
  programme.butsund1 = &claim.gameObject();
  why.SetActive(false);
  claim.gameObject().SetActive(false);
}

// The payout waiting: the card with the amount, what it is, and the take control.
void BuildPayout(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  // The card's middle is 60 above the screen's; the amount, its caption and the take control
  // stand one under the other in its lower half.
  GameObject& card = kit.MakeCard(canvas, Entry("Blaika", 2), {.title = "Your reward", .place = Anchor::Centre({820, 760}, {0, -60})});
  programme.ProminBlka = &kit.MakeLabel(card, "ProminBlka", {.text = "0", .place = Anchor::Centre({700, 160}, {0, -20}),
                                                             .fontSize = 130, .color = Palette::kInk, .bold = true});
  programme.Blaika[2] = &card;
  programme.Blaika[4] = &kit.MakeLabel(canvas, Entry("Blaika", 4),
                                       {.text = "coins for watching the video", .place = Anchor::Centre({700, 70}, {0, 95}),
                                        .fontSize = 40, .color = Palette::kInk}).gameObject();
  Button& take = kit.MakeButton(canvas, Entry("Blaika", 3), {.caption = "Take the coins",
                                                             .place = Anchor::Centre({600, 120}, {0, 220}),
                                                             .face = Palette::kAccent, .fontSize = 56});
  Calls(take, programme, &PlayerManager::ComeSun);
  programme.Blaika[3] = &take.gameObject();
  for (int i : {2, 3, 4}) programme.Blaika[static_cast<size_t>(i)]->SetActive(false);
}

void BuildNotices(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  GameObject& offline = kit.MakeLabel(canvas, "NoEnth",
                                      {.text = "No connection to the coin programme. Trying again...",
                                       .place = Anchor::Pin(Anchor::kTop, {900, 100}, {0, Layout::kTaskRowTop}), .fontSize = 36,
                                       .backdrop = Palette::kVeil}).gameObject();
  programme.NoEnth = &offline;
  offline.SetActive(false);

  // The cards wait for an answer over a dimmed screen, their middle on the screen's, so their
  // tops stay clear of the social task's row above them.
  const ModalCard update = ModalCard::Make(kit, canvas, "IpThe", {.title = "Update available", .place = Anchor::Centre({880, 820}, {0, 0})});
  kit.MakeLabel(update.card, "Text", {.text = "A newer Tilefall is in the store.",
                                      .place = Anchor::Pin(Anchor::kTop, {780, 120}, {0, 230}), .fontSize = 44, .color = Palette::kInk});
  Calls(kit.MakeButton(update.card, "uiUp", {.caption = "Update", .place = Anchor::Pin(Anchor::kTop, {620, 140}, {0, 370}),
                                             .face = Palette::kAccent, .fontSize = 56}),
        programme, &PlayerManager::uiUp);
  Calls(kit.MakeButton(update.card, "uiUpth", {.caption = "What is new", .place = Anchor::Pin(Anchor::kTop, {620, 110}, {0, 535})}),
        programme, &PlayerManager::uiUpth);
  Closes(kit.MakeButton(update.card, "Later", {.caption = "Later", .place = Anchor::Pin(Anchor::kTop, {400, 90}, {0, 680})}),
         update.sheet);
  programme.IpThe = &update.sheet;
  update.sheet.SetActive(false);

  const ModalCard firstRun = ModalCard::Make(kit, canvas, "rolo", {.title = "Win coins", .place = Anchor::Centre({880, 820}, {0, 0})});
  kit.MakeLabel(firstRun.card, "Text",
                {.text = "Every gem you take fills the bar. At 50 gems, watch a short video and the gems become coins. "
                         "Save up 1,000,000 coins to ask for a payout.",
                 .place = Anchor::Pin(Anchor::kTop, {780, 420}, {0, 200}), .fontSize = 42, .color = Palette::kInk});
  Closes(kit.MakeButton(firstRun.card, "Close", {.caption = "Got it", .place = Anchor::Pin(Anchor::kTop, {520, 130}, {0, 650}),
                                                 .face = Palette::kAccent, .fontSize = 56}),
         firstRun.sheet);
  programme.rolo = &firstRun.sheet;
  firstRun.sheet.SetActive(false);
}

}  // namespace

void BuildRewardPanels(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  // What stays on the screen first, then the panels over it; later panels draw over earlier
  // ones, the first-run card and the update prompt on top.
  BuildBalance(kit, canvas, programme);
  Button& gifts = BuildGiftsControls(kit, canvas, programme);
  Button& withdraw = BuildWithdrawControl(kit, canvas);
  BuildTaskEntry(kit, canvas, programme);
  BuildClaim(kit, canvas, programme);
  BuildPayout(kit, canvas, programme);
  BuildPromoPanels(kit, canvas, programme, gifts);
  BuildTaskPanel(kit, canvas, programme);
  BuildWithdrawalPanel(kit, canvas, programme, withdraw);
  BuildNotices(kit, canvas, programme);
}

}  // namespace tf
