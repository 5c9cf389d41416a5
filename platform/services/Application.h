#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace tf {

// What the device says about the running application, and what it does for it outside the
// game: the browser and the clipboard. The front-end plugs in the real opener and clipboard;
// every use is also recorded for the headless runner (`open_url`, `clipboard`).
struct Application {
  std::string packageId;
  std::string version;
  std::string systemLanguage = "English";  // by English name, as the device reports it
  std::filesystem::path dataFolder;        // where the saved game and its companions live

  std::function<void(const std::string& url)> urlOpener;       // empty: recorded only
  std::function<void(const std::string& text)> clipboardWriter;  // empty: recorded only
  std::string clipboard;                                          // the last text copied

  // The running game's application.
  static const std::string& PackageId();
  static const std::string& Version();
  static const std::string& SystemLanguage();
  // The folder of the saved game; captures and other files of the player go beside it.
  static const std::filesystem::path& PersistentDataPath();

  // Hands the address to the system browser; nothing comes back.
  static void OpenURL(const std::string& url);
  static void SetClipboard(const std::string& text);
};

}  // namespace tf
