#pragma once
#include <string_view>

namespace tf {

// The programme's language ("Lanka") for the system language the device reports by English
// name: 1 English, 2 Spanish, 3 Portuguese, 4 Ukrainian, 5 Russian; any other language is 1.
struct ProgrammeLanguage {
  static constexpr int kEnglish = 1;
  static int ForSystemLanguage(std::string_view systemLanguage);
};

}  // namespace tf
