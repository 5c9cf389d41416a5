/*
 * Answers questions about the running application from the current services, and passes addresses
 * and copied text to the front-end's hooks. Both actions are recorded before the hook is called,
 * so they show up even where no hook is set. The clock is either the machine's or a fixed start
 * moved on by game time.
 */
#include "platform/services/Application.h"

#include "platform/services/OutsideEvents.h"
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {
Application& Current() { return Services::Current().application; }
}  // namespace

const std::string& Application::PackageId() { return Current().packageId; }
const std::string& Application::Version() { return Current().version; }
const std::string& Application::SystemLanguage() { return Current().systemLanguage; }
const std::filesystem::path& Application::PersistentDataPath() { return Current().dataFolder; }

std::string Application::StorePageUrl() { return Current().storePageBase + Current().packageId; }

std::tm Application::LocalNow() {
  std::tm now{};
  if (const std::optional<std::tm>& start = Current().fixedStart) {
    // The fixed start is taken as UTC only for the arithmetic, so no time zone or summer time
    // of the machine shifts a scenario's clock.
    std::tm base = *start;
    // Rounded down to whole seconds: a start of 10:00:00 with game time 59.9 reads 10:00:59.
    const auto elapsed = static_cast<std::time_t>(std::floor(Engine::Current().clock().time()));
    const std::time_t moment = timegm(&base) + elapsed;
    gmtime_r(&moment, &now);
    return now;
  }
  const std::time_t moment = std::time(nullptr);
  localtime_r(&moment, &now);
  return now;
}

std::string Application::DateTimeText() { return DateTimeText(LocalNow()); }

std::optional<std::tm> Application::ParseLocalTime(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  const std::string copy(text);
  // The extra %c must find nothing: exactly six fields are wanted, and a seventh would mean
  // trailing text. The length test refuses short forms such as a one-digit month.
  if (copy.size() != 19 || std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                                        &second, &tail) != 6)
    return std::nullopt;
  std::tm time{};
  // tm counts years from 1900 and months from 0, so 2026-12 is stored as 126 and 11.
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  // Normalising moves a day like February 30th on; such a text names no day.
  std::tm check = time;
  const std::time_t moment = timegm(&check);
  std::tm back{};
  gmtime_r(&moment, &back);
  // For 2026-02-30 the month comes back as 2 (March) instead of 1, so the text is refused; an hour
  // of 24 fails in the same way.
  if (back.tm_year != time.tm_year || back.tm_mon != time.tm_mon || back.tm_mday != time.tm_mday ||
      back.tm_hour != hour || back.tm_min != minute || back.tm_sec != second)
    return std::nullopt;
  // This one also has the weekday and the day of the year filled in, which the parsed fields lack.
  return back;
}

std::string Application::DateTimeText(const std::tm& time) {
  char text[128];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  const size_t length = std::strftime(text, sizeof text, "%x %X", &time);
  return std::string(text, length);
}

void Application::OpenURL(const std::string& url) {
  Services& services = Services::Current();
  services.events.Record(EventKind::kOpenUrl, {{"url", url}});
  if (services.application.urlOpener) services.application.urlOpener(url);
}

void Application::SetClipboard(const std::string& text) {
  Services& services = Services::Current();
  // Kept here as well, so the last copied text is known without a clipboard writer.
  services.application.clipboard = text;
  services.events.Record(EventKind::kClipboard, {{"text", text}});
  if (services.application.clipboardWriter) services.application.clipboardWriter(text);
}

}  // namespace tf
