/*
 * Records the share first, then either hands it to the presenter or answers it at once.
 */
#include "platform/services/ShareSheet.h"

#include "platform/services/OutsideEvents.h"
#include "platform/services/Services.h"

namespace tf {

void ShareSheet::SetPresenter(Presenter presenter) { Services::Current().sharePresenter = std::move(presenter); }

void ShareSheet::Share() {
  Services& services = Services::Current();
  services.events.Record(EventKind::kShare, {{"file", file_}, {"subject", subject_}, {"text", text_}});
  // The finish function captures this copy, so a presenter may answer after the request object is
  // gone.
  ResultCallback callback = callback_;
  // A copy: the presenter may replace itself while it runs.
  if (const Presenter presenter = services.sharePresenter) {
    presenter(*this, [callback](const std::string& result, const std::string& target) {
      if (callback) callback(result, target);
    });
    return;
  }
  if (callback) callback("Shared", "recorded");
}

}  // namespace tf
