#include "platform/services/stand-ins/AdOverlays.h"

#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/services/stand-ins/AdCountdown.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Modal.h"
#include "platform/ui/OverlayRoot.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

constexpr float kMargin = 40.0f;
constexpr Vector2 kCloseSize{320.0f, 120.0f};
constexpr Vector2 kTagSize{110.0f, 64.0f};

// At once, not at the end of the frame: a closed ad's timer must not run on and pay for the
// next one, nor its picture stay up under it. Its memory stays until step 10, so this is safe
// from the ad's own click or timer.
void Take(Ref<GameObject>& overlay) {
  if (GameObject* object = overlay.get()) GameObject::DestroyImmediate(object);
  overlay = nullptr;
}

// The "AD" mark every ad carries, on the accent colour so it reads on light and dark alike.
void Tag(const UiKit& kit, GameObject& parent, const RectTransform::Placement& place) {
  kit.MakeLabel(parent, "AdTag", {.text = "AD", .place = place, .fontSize = 38, .color = kit.style().caption, .bold = true,
                                  .backdrop = kit.style().check});
}

// In the top right corner, where players look for it.
Button& CloseControl(const UiKit& kit, GameObject& ad) {
  return kit.MakeButton(ad, "AdClose", {.caption = "Close", .place = Anchor::Pin(Anchor::kTopRight, kCloseSize, {-kMargin, 48})});
}

Text& Caption(Button& button) { return *button.gameObject().GetComponentInChildren<Text>(); }

// A countdown's tick that writes "<counting><seconds left>" on `label`, and `finished` at zero.
std::function<void(int)> Counts(Text& label, std::string counting, std::string finished) {
  return [label = Ref<Text>(&label), counting = std::move(counting), finished = std::move(finished)](int left) {
    if (Text* text = label.get()) text->text = left > 0 ? counting + std::to_string(left) : finished;
  };
}

}  // namespace

AdOverlays::~AdOverlays() {
  HideBanner();
  HideShown();
}

void AdOverlays::ShowBanner(AdsSdk::BannerPosition position) {
  HideBanner();
  const bool top = position == AdsSdk::BannerPosition::Top;
  const Vector2 edge = top ? Anchor::kTop : Anchor::kBottom;
  const Vector2 size{Canvas::kReferenceWidth, kBannerHeight};
  GameObject& strip = kit_.MakePanel(OverlayRoot::Get(), "AdBanner", {.place = Anchor::Pin(edge, size), .color = kit_.style().card});
  Tag(kit_, strip, Anchor::Pin(Anchor::kLeft, kTagSize, {kMargin, 0}));
  const Vector2 pastTag{kMargin + kTagSize.x + 30, 0};
  kit_.MakeLabel(strip, "Message", {.text = "Banner ad (stand-in)", .place = Anchor::Fill(pastTag, {kMargin, 0}), .fontSize = 44,
                                    .color = kit_.style().cardTitle, .alignment = TextAnchor::MiddleLeft});
  banner_ = &strip;
}

void AdOverlays::HideBanner() { Take(banner_); }

void AdOverlays::HideShown() { Take(shown_); }

GameObject& AdOverlays::FullScreen(const char* name, Color face) {
  HideShown();
  GameObject& ad = kit_.MakePanel(OverlayRoot::Get(), name, {.color = face});
  ad.AddComponent<Modal>();  // a player's press goes to the ad, not to the game beneath
  Tag(kit_, ad, Anchor::Pin(Anchor::kTopLeft, kTagSize, {kMargin, 48 + (kCloseSize.y - kTagSize.y) / 2}));
  shown_ = &ad;
  return ad;
}

// A light page with a picture in the middle, as a network's full-screen ad looks.
void AdOverlays::ShowInterstitial(Calls calls) {
  const UiStyle& style = kit_.style();
  GameObject& ad = FullScreen("AdInterstitial", style.card);
  GameObject& picture =
      kit_.MakePanel(ad, "Picture", {.place = Anchor::Centre({900, 900}), .color = style.face, .cornerRadius = style.cardRadius});
  kit_.MakeLabel(picture, "Title", {.text = "Interstitial ad", .place = Anchor::At({0.5f, 0.4f}, {820, 160}), .fontSize = 88,
                                    .color = style.cardTitle, .bold = true});
  kit_.MakeLabel(picture, "Body", {.text = "A full-screen ad (stand-in)", .place = Anchor::At({0.5f, 0.6f}, {820, 120}),
                                   .fontSize = 48, .color = style.cardTitle});
  Button& close = CloseControl(kit_, ad);
  close.interactable = false;
  close.onClick.AddListener(std::move(calls.close));
  ad.AddComponent<AdCountdown>(AdCountdown::Options{.seconds = kInterstitialCloseDelay,
                                                    .tick = Counts(Caption(close), "Close in ", "Close"),
                                                    .done = [button = Ref<Button>(&close)] {
                                                      if (Button* usable = button.get()) usable->interactable = true;
                                                    }});
}

// A dark screen that plays for a while, its time left in words and on a bar.
void AdOverlays::ShowRewardedVideo(Calls calls) {
  const UiStyle& style = kit_.style();
  GameObject& ad = FullScreen("AdRewardedVideo", style.cardTitle);
  kit_.MakeLabel(ad, "Title", {.text = "Rewarded video (stand-in)", .place = Anchor::At({0.5f, 0.4f}, {960, 160}), .fontSize = 76,
                               .bold = true});
  Text& countdown = kit_.MakeLabel(ad, "Countdown", {.place = Anchor::At({0.5f, 0.5f}, {900, 100}), .fontSize = 56});
  Scrollbar& bar = kit_.MakeBar(ad, "Progress", {.place = Anchor::At({0.5f, 0.56f}, {760, 36})});
  Text& hint = kit_.MakeLabel(ad, "Hint", {.text = "Close it early and there is no reward",
                                           .place = Anchor::At({0.5f, 0.64f}, {900, 100}), .fontSize = 40});
  CloseControl(kit_, ad).onClick.AddListener(std::move(calls.close));
  ad.AddComponent<AdCountdown>(AdCountdown::Options{.seconds = kRewardedVideoLength,
                                                    .tick = Counts(countdown, "Reward in ", "Reward earned"),
                                                    .bar = &bar,
                                                    .done = [hint = Ref<Text>(&hint), pay = std::move(calls.pay)] {
                                                      if (Text* text = hint.get()) text->text = "Close it to go on";
                                                      if (pay) pay();
                                                    }});
}

}  // namespace tf
