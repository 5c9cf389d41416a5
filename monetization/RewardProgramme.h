#pragma once

namespace tf {

// What the advertising adapter asks of the reward programme, which sits above it: the prize
// for a paid rewarded video, and the start of the remote-configuration fetch. The programme's
// component on the player cube implements it; the adapter finds it on the object "Player".
class RewardProgramme {
 public:
  virtual ~RewardProgramme() = default;
  virtual void OpSun() = 0;
  virtual void SEmen() = 0;
};

}  // namespace tf
