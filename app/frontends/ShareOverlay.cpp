#include "app/frontends/ShareOverlay.h"

#include <memory>
#include <string>

#include "platform/services/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

constexpr int kAboveEverything = 100;

Text& Caption(GameObject& parent, const std::string& text, int fontSize, Color color) {
  GameObject& label = GameObject::Create("Label", &parent);
  label.AddComponent<RectTransform>().Fill(24.0f);
  Text& caption = label.AddComponent<Text>();
  caption.text = text;
  caption.fontSize = fontSize;
  caption.color = color;
  return caption;
}

Button& Choice(GameObject& sheet, const char* name, const char* caption, float heightFraction) {
  GameObject& object = GameObject::Create(name, &sheet);
  object.AddComponent<RectTransform>().Set(
      {.anchorMin = {0.5f, heightFraction}, .anchorMax = {0.5f, heightFraction}, .sizeDelta = {760.0f, 140.0f}});
  Image& face = object.AddComponent<Image>();
  face.color = {0.94f, 0.95f, 0.99f, 1.0f};
  face.cornerRadius = 40.0f;
  Caption(object, caption, 52, {0.12f, 0.13f, 0.2f, 1.0f}).bold = true;
  return object.AddComponent<Button>();
}

void Present(const ShareSheet& request, ShareSheet::ResultCallback finish) {
  GameObject& root = GameObject::Create("ShareSheet");
  root.AddComponent<Canvas>().sortingOrder = kAboveEverything;
  root.AddComponent<Image>().color = {0.05f, 0.06f, 0.12f, 0.8f};
  GameObject& title = GameObject::Create("Title", &root);
  title.AddComponent<RectTransform>().Set(
      {.anchorMin = {0.5f, 0.3f}, .anchorMax = {0.5f, 0.3f}, .sizeDelta = {900.0f, 300.0f}});
  Text& heading = title.AddComponent<Text>();
  heading.text = request.subject() + "\n" + request.text();
  heading.fontSize = 44;
  heading.color = {1.0f, 1.0f, 1.0f, 1.0f};

  // The sheet answers once, then goes away.
  auto done = std::make_shared<ShareSheet::ResultCallback>(std::move(finish));
  Ref<GameObject> sheet(&root);
  auto answer = [done, sheet](const char* result, const char* target) {
    if (*done) {
      ShareSheet::ResultCallback callback = std::move(*done);
      *done = nullptr;
      callback(result, target);
    }
    if (GameObject* object = sheet.get()) GameObject::Destroy(object);
  };
  const std::string text = request.text();
  const std::string file = request.file();
  Choice(root, "CopyLink", "Copy link", 0.5f).onClick.AddListener([answer, text] {
    Application::SetClipboard(text);
    answer("Copied", "clipboard");
  });
  Choice(root, "OpenImage", "Open image", 0.6f).onClick.AddListener([answer, file] {
    std::string url = "file://";
    for (char c : file) url += c == ' ' ? std::string("%20") : std::string(1, c);
    Application::OpenURL(url);
    answer("Opened", "viewer");
  });
  Choice(root, "Cancel", "Cancel", 0.72f).onClick.AddListener([answer] { answer("Cancelled", ""); });
}

}  // namespace

void InstallShareOverlay() { ShareSheet::SetPresenter(Present); }

}  // namespace tf
