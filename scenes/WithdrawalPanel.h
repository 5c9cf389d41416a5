#pragma once

namespace tf {

class GameObject;
class PlayerManager;
class UiKit;

class Button;

// The withdrawal request: the control beside the balance that opens it ...
Button& BuildWithdrawControl(const UiKit& kit, GameObject& canvas);
// ... and, over the screen, the panel it opens, with the three payout options and their
// markers, the payout methods, the e-mail and number fields, the sent notice, and the line
// that tells of requests still waiting to be sent.
void BuildWithdrawalPanel(const UiKit& kit, GameObject& canvas, PlayerManager& programme, Button& open);

}  // namespace tf
