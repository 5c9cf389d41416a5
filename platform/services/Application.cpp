#include "platform/services/Application.h"

#include "platform/services/OutsideEvents.h"
#include "platform/services/Services.h"

namespace tf {
namespace {
Application& Current() { return Services::Current().application; }
}  // namespace

const std::string& Application::PackageId() { return Current().packageId; }
const std::string& Application::Version() { return Current().version; }
const std::string& Application::SystemLanguage() { return Current().systemLanguage; }
const std::filesystem::path& Application::PersistentDataPath() { return Current().dataFolder; }

void Application::OpenURL(const std::string& url) {
  Services& services = Services::Current();
  services.events.Record(EventKind::kOpenUrl, {{"url", url}});
  if (services.application.urlOpener) services.application.urlOpener(url);
}

void Application::SetClipboard(const std::string& text) {
  Services& services = Services::Current();
  services.application.clipboard = text;
  services.events.Record(EventKind::kClipboard, {{"text", text}});
  if (services.application.clipboardWriter) services.application.clipboardWriter(text);
}

}  // namespace tf
