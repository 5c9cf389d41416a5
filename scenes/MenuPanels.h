#pragma once

namespace tf {

class GameObject;
class Menu;

// The menu's four panels and their controls, each named after the menu field it fills, laid
// out for a portrait screen: main (level, Play, settings, rate, share, social pages), settings
// (mute, vibration, privacy policy, consent), change consent, and the first-run consent question.
void BuildMenuPanels(GameObject& canvas, Menu& menu);

}  // namespace tf
