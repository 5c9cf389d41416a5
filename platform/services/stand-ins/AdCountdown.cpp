#include "platform/services/stand-ins/AdCountdown.h"

#include <cmath>
#include <utility>

#include "platform/time/Time.h"
#include "platform/ui/Scrollbar.h"

namespace tf {
namespace {
// Game time reads as a float, so a frame that lands on the end may read a hair short of it.
// Far less than a frame: the countdown ends in the frame a player would expect.
constexpr float kSlack = 1e-3f;
}  // namespace

AdCountdown::AdCountdown(Options options) : options_(std::move(options)), bar_(options_.bar), startedAt_(Time::time()) {
  Tick(static_cast<int>(std::ceil(options_.seconds - kSlack)));
}

void AdCountdown::Update() {
  if (done_) return;
  const float gone = Time::time() - startedAt_;
  const float left = options_.seconds - gone;
  if (Scrollbar* bar = bar_.get()) bar->SetSize(options_.seconds > 0.0f ? gone / options_.seconds : 1.0f);
  if (left > kSlack) {
    Tick(static_cast<int>(std::ceil(left - kSlack)));
    return;
  }
  done_ = true;
  Tick(0);
  if (options_.done) options_.done();
}

void AdCountdown::Tick(int secondsLeft) {
  if (secondsLeft == secondsLeft_) return;
  secondsLeft_ = secondsLeft;
  if (options_.tick) options_.tick(secondsLeft);
}

}  // namespace tf
