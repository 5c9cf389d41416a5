#pragma once

namespace tf {

class GameObject;
class PlayerManager;
class UiKit;

// The reward programme's part of the "Game" scene's screen, each object named after the
// PlayerManager field it fills (an array's entries as "Blaika[2]"), each control after the
// operation it calls: the coin balance under the gem bar, the claim controls of a full bar,
// the payout card, the promo and bonus panels, the social task, the withdrawal panel, the
// connection notice, the update prompt and the first-run panel that says what the coins are.
void BuildRewardPanels(const UiKit& kit, GameObject& canvas, PlayerManager& programme);

}  // namespace tf
