/*
 * Takes the language code from a locale string and looks up its English name in a fixed table.
 */
#include "platform/services/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace tf {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"en", "English"},    {"es", "Spanish"},   {"pt", "Portuguese"}, {"uk", "Ukrainian"}, {"ru", "Russian"},
    {"fr", "French"},     {"de", "German"},    {"it", "Italian"},    {"pl", "Polish"},    {"nl", "Dutch"},
    {"tr", "Turkish"},    {"ja", "Japanese"},  {"zh", "Chinese"},    {"ko", "Korean"},    {"ar", "Arabic"},
    {"cs", "Czech"},      {"sv", "Swedish"},   {"fi", "Finnish"},    {"da", "Danish"},    {"no", "Norwegian"},
    {"nb", "Norwegian"},  {"el", "Greek"},     {"hu", "Hungarian"},  {"ro", "Romanian"},  {"be", "Belarusian"},
    {"kk", "Kazakh"},     {"he", "Hebrew"},    {"hi", "Hindi"},      {"id", "Indonesian"}, {"vi", "Vietnamese"},
};

// A variable that is set but empty counts as unset, so the search moves on to the next one.
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::string SystemLanguage::FromEnvironment() {
  // The first variable with a value decides alone: LC_ALL=C gives "English" even when LANG is
  // uk_UA.UTF-8.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* locale = Variable(name)) return NameOfLocale(locale);
  return "English";
}

std::string SystemLanguage::NameOfLocale(std::string_view locale) {
  // Cuts at the first separator: "pt_BR.UTF-8" gives "pt" and "C.UTF-8" gives "C". With no
  // separator the whole string is the code.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.empty() || code == "C" || code == "POSIX") return "English";
  for (const auto& [known, name] : kNames)
    if (code == known) return std::string(name);
  return std::string(code);
}

}  // namespace tf
