#include "platform/services/ShareSheet.h"

#include "platform/Engine.h"

namespace tf {
namespace {
ShareSheet::Presenter g_presenter;
}  // namespace

void ShareSheet::SetPresenter(Presenter presenter) { g_presenter = std::move(presenter); }

void ShareSheet::Share() {
  Engine::Current().events().Record("share", {{"file", file_}, {"subject", subject_}, {"text", text_}});
  ResultCallback callback = callback_;
  if (g_presenter) {
    g_presenter(*this, [callback](const std::string& result, const std::string& target) {
      if (callback) callback(result, target);
    });
    return;
  }
  if (callback) callback("Shared", "recorded");
}

}  // namespace tf
