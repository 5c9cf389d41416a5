#pragma once
#include <string>

namespace tf {

// What the device says about the running application.
struct Application {
  std::string packageId;
  std::string version;
  std::string systemLanguage = "English";  // by English name, as the device reports it
};

}  // namespace tf
