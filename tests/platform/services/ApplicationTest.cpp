// What the device says of itself: its language by name, and its clock as the game reads it.
#include "platform/services/Application.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/services/SystemLanguage.h"
#include "platform/services/WireServices.h"

namespace tf {
namespace {

TEST(SystemLanguageTest, ALocaleNamesItsLanguageInEnglish) {
  // The language is the part before any "_", "." or "@". "C" and "POSIX" count as English, and a
  // code without a known name comes back as it is: "xx_YY" gives "xx".
  const std::pair<const char*, const char*> cases[] = {
      {"uk_UA.UTF-8", "Ukrainian"}, {"ru_RU", "Russian"}, {"pt_BR.UTF-8", "Portuguese"}, {"es", "Spanish"},
      {"en_GB.UTF-8", "English"},   {"C", "English"},    {"POSIX", "English"},         {"C.UTF-8", "English"},
      {"fr_FR@euro", "French"},     {"xx_YY", "xx"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(SystemLanguage::NameOfLocale(locale), name) << locale;
}

TEST(ApplicationClockTest, AFixedStartRunsWithGameTime) {
  Engine engine;
  WireServices(engine, {.echoLogToStderr = false});
  engine.services().application.fixedStart = Application::ParseLocalTime("2026-12-31T23:59:58");
  ASSERT_TRUE(engine.services().application.fixedStart);
  // 23:59:58 plus 2.5 s passes midnight into the new year and reads 00:00:00, the half second
  // being dropped.
  for (int i = 0; i < 150; ++i) engine.RunFrame();  // 2.5 s
  const std::tm now = Application::LocalNow();
  // tm_year counts from 1900, so 127 is 2027; tm_mon counts from 0, so January is 0.
  EXPECT_EQ(now.tm_year, 127);
  EXPECT_EQ(now.tm_mon, 0);
  EXPECT_EQ(now.tm_mday, 1);
  EXPECT_EQ(now.tm_hour, 0);
  EXPECT_EQ(now.tm_sec, 0);
  EXPECT_EQ(Application::DateTimeText(), "01/01/27 00:00:00") << "the C locale's date and time";
}

TEST(ApplicationClockTest, OnlyWholeDatesAndTimesParse) {
  // In order: a day that doesn't exist, a space for the T, no seconds, hour 24, a trailing
  // character, and nothing at all.
  for (const char* text : {"2026-02-30T10:00:00", "2026-12-23 10:00:00", "2026-12-23T10:00", "2026-12-23T24:00:00",
                           "2026-12-23T10:00:00Z", ""})
    EXPECT_FALSE(Application::ParseLocalTime(text)) << text;
  // A leap day in a leap year is accepted.
  EXPECT_TRUE(Application::ParseLocalTime("2024-02-29T10:00:00"));
}

}  // namespace
}  // namespace tf
