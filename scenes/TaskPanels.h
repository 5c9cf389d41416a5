#pragma once

namespace tf {

class GameObject;
class PlayerManager;
class UiKit;

// The social task: its entry control under the balance ...
void BuildTaskEntry(const UiKit& kit, GameObject& canvas, PlayerManager& programme);
// ... and, over the screen, its panel with the instructions in the programme's five
// languages, the phrase to post with its copy control, the answer field, and the overlay that
// explains the task on the first visit.
void BuildTaskPanel(const UiKit& kit, GameObject& canvas, PlayerManager& programme);

}  // namespace tf
