#include "app/frontends/ShareOverlay.h"

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"
#include "platform/ui/OverlayRoot.h"
#include "platform/ui/UiKit.h"
#include "scenes/ui/Layout.h"
#include "scenes/ui/Palette.h"

namespace tf {
namespace {

using Answer = std::function<void(const char* result, const char* target)>;

Button& Choice(const UiKit& kit, GameObject& sheet, const char* name, const char* caption, float heightFraction) {
  return kit.MakeButton(sheet, name, {.caption = caption, .place = Anchor::At({0.5f, heightFraction}, {Layout::kRowWidth, 140}),
                                      .fontSize = 52});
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

// The sheet hangs under the overlay root, so a scene change behind it leaves it open.
void Present(const ShareSheet& request, ShareSheet::ResultCallback finish) {
  const UiKit kit(Palette::Style());
  GameObject& sheet = kit.MakePanel(OverlayRoot::Get(), "ShareSheet", {.color = Palette::kVeil});
  sheet.AddComponent<Modal>();
  kit.MakeLabel(sheet, "Title", {.text = request.subject() + "\n" + request.text(),
                                 .place = Anchor::At({0.5f, 0.3f}, {Layout::kTextWidth, 300}), .fontSize = 44});
  const Answer answer = AnswerOnce(sheet, std::move(finish));
  Choice(kit, sheet, "CopyLink", "Copy link", 0.5f).onClick.AddListener([answer, text = request.text()] {
    Application::SetClipboard(text);
    answer("Copied", "clipboard");
  });
  Choice(kit, sheet, "OpenImage", "Open image", 0.6f).onClick.AddListener([answer, url = FileUrl(request.file())] {
    Application::OpenURL(url);
    answer("Opened", "viewer");
  });
  Button& cancel = Choice(kit, sheet, "Cancel", "Cancel", 0.72f);
  cancel.onClick.AddListener([answer] { answer("Cancelled", ""); });
  cancel.closesPanel = true;
}

}  // namespace

void InstallShareOverlay() { ShareSheet::SetPresenter(Present); }

}  // namespace tf
