#pragma once
#include <string>
#include <string_view>

namespace tf {

// The language the device reports, by English name ("Ukrainian"), as the game asks for it.
struct SystemLanguage {
  // From the process locale's environment (LC_ALL, then LC_MESSAGES, then LANG, as POSIX
  // orders them); "English" when none names a language.
  static std::string FromEnvironment();
  // The English name of a locale such as "uk_UA.UTF-8" or "pt"; its code itself when the
  // language is not one the table knows, and "English" for the C and POSIX locales.
  static std::string NameOfLocale(std::string_view locale);
};

}  // namespace tf
