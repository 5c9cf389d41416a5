#include "scenes/MenuPanels.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/Menu.h"

namespace tf {
namespace {

constexpr Color kInk{0.12f, 0.13f, 0.2f, 1.0f};
constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kAccent{0.98f, 0.62f, 0.18f, 1.0f};
constexpr Color kQuiet{0.9f, 0.92f, 0.97f, 1.0f};
constexpr Color kVeil{0.08f, 0.1f, 0.18f, 0.82f};

RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 size, Vector2 offset = {0.0f, 0.0f}) {
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.Set({.anchorMin = anchor, .anchorMax = anchor, .pivot = {0.5f, 0.5f}, .anchoredPosition = offset, .sizeDelta = size});
  return rect;
}

GameObject& Panel(const char* name, GameObject& parent, Color veil) {
  GameObject& panel = GameObject::Create(name, &parent);
  panel.AddComponent<RectTransform>().Fill();
  if (veil.a > 0.0f) panel.AddComponent<Image>().color = veil;
  return panel;
}

Text& Label(const char* name, GameObject& parent, const char* text, Vector2 anchor, Vector2 size, int fontSize,
            Color color = kPaper) {
  GameObject& object = GameObject::Create(name, &parent);
  Place(object, anchor, size);
  Text& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

// A rounded button with its caption as the child "Label".
Button& MakeButton(const char* name, GameObject& parent, const char* caption, Vector2 anchor, Vector2 size,
                   Vector2 offset = {0.0f, 0.0f}, Color face = kQuiet, int fontSize = 44) {
  GameObject& object = GameObject::Create(name, &parent);
  Place(object, anchor, size, offset);
  Image& image = object.AddComponent<Image>();
  image.color = face;
  image.cornerRadius = size.y * 0.3f;
  Button& button = object.AddComponent<Button>();
  GameObject& label = GameObject::Create("Label", &object);
  label.AddComponent<RectTransform>().Fill();
  Text& text = label.AddComponent<Text>();
  text.text = caption;
  text.fontSize = fontSize;
  text.color = kInk;
  text.bold = true;
  return button;
}

Toggle& MakeToggle(const char* name, GameObject& parent, const char* caption, Vector2 anchor) {
  GameObject& object = GameObject::Create(name, &parent);
  Place(object, anchor, {760.0f, 130.0f});
  Image& image = object.AddComponent<Image>();
  image.color = kQuiet;
  image.cornerRadius = 36.0f;
  Toggle& toggle = object.AddComponent<Toggle>();
  GameObject& label = GameObject::Create("Label", &object);
  label.AddComponent<RectTransform>().Fill(40.0f);
  Text& text = label.AddComponent<Text>();
  text.text = caption;
  text.fontSize = 46;
  text.color = kInk;
  text.alignment = TextAnchor::MiddleLeft;
  return toggle;
}

}  // namespace

void BuildMenuPanels(GameObject& canvas, Menu& menu) {
  GameObject& main = Panel("m_MainMenupannel", canvas, Color{0.0f, 0.0f, 0.0f, 0.0f});
  menu.m_MainMenupannel = &main;
  Text& title = Label("Title", main, "Tilefall", {0.5f, 0.13f}, {960.0f, 200.0f}, 150);
  title.bold = true;
  menu.m_LevelNumber = &Label("m_LevelNumber", main, "", {0.5f, 0.27f}, {800.0f, 110.0f}, 70);
  menu.m_PlayButton = &MakeButton("m_PlayButton", main, "Play", {0.5f, 0.56f}, {600.0f, 200.0f}, {}, kAccent, 90);
  menu.m_SettingButton = &MakeButton("m_SettingButton", main, "Settings", {0.5f, 0.72f}, {300.0f, 120.0f}, {-330.0f, 0.0f});
  menu.m_RateButton = &MakeButton("m_RateButton", main, "Rate", {0.5f, 0.72f}, {300.0f, 120.0f});
  menu.m_ShareButton = &MakeButton("m_ShareButton", main, "Share", {0.5f, 0.72f}, {300.0f, 120.0f}, {330.0f, 0.0f});
  const Vector2 social{0.5f, 0.85f};
  const Vector2 small{235.0f, 100.0f};
  menu.m_YoutubeButton = &MakeButton("m_YoutubeButton", main, "YouTube", social, small, {-375.0f, 0.0f}, kQuiet, 34);
  menu.m_InstagramButton = &MakeButton("m_InstagramButton", main, "Instagram", social, small, {-125.0f, 0.0f}, kQuiet, 34);
  menu.m_TwitterButton = &MakeButton("m_TwitterButton", main, "Twitter", social, small, {125.0f, 0.0f}, kQuiet, 34);
  menu.m_FacebookButton = &MakeButton("m_FacebookButton", main, "Facebook", social, small, {375.0f, 0.0f}, kQuiet, 34);

  GameObject& settings = Panel("m_SettingPannel", canvas, kVeil);
  menu.m_SettingPannel = &settings;
  Label("Title", settings, "Settings", {0.5f, 0.18f}, {900.0f, 160.0f}, 100).bold = true;
  menu.m_SoundButton = &MakeToggle("m_SoundButton", settings, "Mute sound", {0.5f, 0.34f});
  menu.m_VibrationButton = &MakeToggle("m_VibrationButton", settings, "Vibration off", {0.5f, 0.43f});
  menu.m_PolicyButton = &MakeButton("m_PolicyButton", settings, "Privacy policy", {0.5f, 0.56f}, {760.0f, 120.0f});
  menu.m_GDPRButton = &MakeButton("m_GDPRButton", settings, "Ad consent", {0.5f, 0.64f}, {760.0f, 120.0f});
  menu.m_HomeButton = &MakeButton("m_HomeButton", settings, "Back", {0.5f, 0.8f}, {500.0f, 140.0f}, {}, kAccent, 60);

  GameObject& change = Panel("m_ChangeConcent", canvas, kVeil);
  menu.m_ChangeConcent = &change;
  Label("Question", change, "May we show you ads picked for you?", {0.5f, 0.3f}, {900.0f, 300.0f}, 64);
  menu.m_Accept = &MakeButton("m_Accept", change, "Yes", {0.5f, 0.5f}, {360.0f, 140.0f}, {-200.0f, 0.0f}, kPaper, 60);
  menu.m_Reject = &MakeButton("m_Reject", change, "No", {0.5f, 0.5f}, {360.0f, 140.0f}, {200.0f, 0.0f}, kPaper, 60);
  menu.m_GdprClose = &MakeButton("m_GdprClose", change, "Back", {0.5f, 0.75f}, {500.0f, 140.0f}, {}, kAccent, 60);

  GameObject& firstRun = Panel("m_GdprPannel", canvas, kVeil);
  menu.m_GdprPannel = &firstRun;
  Label("Welcome", firstRun, "Welcome to Tilefall!", {0.5f, 0.22f}, {900.0f, 160.0f}, 84).bold = true;
  Label("Question", firstRun,
        "Tilefall is free because of ads. With your consent, we show ads picked for you. You can change this "
        "in the settings at any time.",
        {0.5f, 0.42f}, {900.0f, 460.0f}, 52);
  menu.m_AcceptButton = &MakeButton("m_AcceptButton", firstRun, "Accept", {0.5f, 0.66f}, {600.0f, 170.0f}, {}, kAccent, 72);
  Button& policy = MakeButton("m_PolicyButton2", firstRun, "Privacy policy", {0.5f, 0.78f}, {600.0f, 110.0f});
  menu.m_PolicyButton2 = &policy;
  // The menu wires no handler to this one; the scene lets it open the policy as well.
  policy.onClick.AddListener(&menu, &Menu::Button_Policy);
}

}  // namespace tf
