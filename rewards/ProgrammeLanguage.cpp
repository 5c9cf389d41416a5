/*
 * Matches the reported name exactly, case included, so "russian" or an empty name falls through to
 * English.
 */
#include "rewards/ProgrammeLanguage.h"

namespace tf {

int ProgrammeLanguage::ForSystemLanguage(std::string_view systemLanguage) {
  if (systemLanguage == "Russian") return 5;
  if (systemLanguage == "Ukrainian") return 4;
  if (systemLanguage == "Spanish") return 2;
  if (systemLanguage == "Portuguese") return 3;
  return kEnglish;
}

}  // namespace tf
