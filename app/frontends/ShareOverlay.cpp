#include "app/frontends/ShareOverlay.h"

#include <functional>
#include <memory>
#include <string>

#include "app/frontends/ShareLink.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayRoot.h"
#include "platform/ui/UiKit.h"
#include "scenes/ui/ModalCard.h"
#include "scenes/ui/Palette.h"

namespace tf {
namespace {

using Answer = std::function<void(const char* result, const char* target)>;

// Characters of the link a line holds at the card's width and font.
constexpr size_t kLinkLineLength = 30;

Button& Choice(const UiKit& kit, GameObject& card, const char* name, const char* caption, float top, bool accent = false) {
  UiKit::ButtonOptions options{.caption = caption, .place = Anchor::Pin(Anchor::kTop, {640, 120}, {0, top}), .fontSize = 48};
  if (accent) options.face = Palette::kAccent;
  return kit.MakeButton(card, name, options);
}

std::string FileUrl(const std::string& file) {
  std::string url = "file://";
  for (char c : file) url += c == ' ' ? std::string("%20") : std::string(1, c);
  return url;
}

// Calls `finish` for the first answer only, then closes the sheet.
Answer AnswerOnce(GameObject& sheet, ShareSheet::ResultCallback finish) {
  auto done = std::make_shared<ShareSheet::ResultCallback>(std::move(finish));
  Ref<GameObject> open(&sheet);
  return [done, open](const char* result, const char* target) {
    if (*done) {
      ShareSheet::ResultCallback callback = std::move(*done);
      *done = nullptr;
      callback(result, target);
    }
    if (GameObject* object = open.get()) GameObject::Destroy(object);
  };
}

// The sheet hangs under the overlay root, so a scene change behind it leaves it open. The
// request's subject is for a mail or a post the player writes elsewhere, so the sheet says
// itself what is shared: the picture, and the link as the player will read it.
void Present(const ShareSheet& request, ShareSheet::ResultCallback finish) {
  const UiKit kit(Palette::Style());
  const ModalCard share = ModalCard::Make(kit, OverlayRoot::Get(), "ShareSheet", {.title = "Share", .place = Anchor::Centre({880, 1000})});
  GameObject& sheet = share.sheet;
  kit.MakeLabel(share.card, "What", {.text = "A picture of this screen, with the link:",
                                     .place = Anchor::Pin(Anchor::kTop, {780, 80}, {0, 230}), .fontSize = 38,
                                     .color = Palette::kInk});
  kit.MakeLabel(share.card, "Link", {.text = ShareLink::Shown(request.text(), kLinkLineLength),
                                     .place = Anchor::Pin(Anchor::kTop, {780, 150}, {0, 320}), .fontSize = 38,
                                     .color = Palette::kInk, .bold = true, .backdrop = Palette::kQuiet});
  const Answer answer = AnswerOnce(sheet, std::move(finish));
  Choice(kit, share.card, "CopyLink", "Copy link", 530, true).onClick.AddListener([answer, text = request.text()] {
    Application::SetClipboard(text);
    answer("Copied", "clipboard");
  });
  Choice(kit, share.card, "OpenImage", "Open image", 670).onClick.AddListener([answer, url = FileUrl(request.file())] {
    Application::OpenURL(url);
    answer("Opened", "viewer");
  });
  Button& cancel = Choice(kit, share.card, "Cancel", "Cancel", 810);
  cancel.onClick.AddListener([answer] { answer("Cancelled", ""); });
  cancel.closesPanel = true;
}

}  // namespace

void InstallShareOverlay() { ShareSheet::SetPresenter(Present); }

}  // namespace tf
