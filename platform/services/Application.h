#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// What the device says about the running application, and what it does for it outside the
// game: the browser and the clipboard. The front-end plugs in the real opener and clipboard;
// every use is also recorded for the headless runner (`open_url`, `clipboard`).
struct Application {
  std::string packageId;
  std::string version;
  std::string systemLanguage = "English";  // by English name, as the device reports it
  std::filesystem::path dataFolder;        // where the saved game and its companions live
  std::string storePageBase;               // the store's page address, the package id follows
  // The local date and time at game time 0, when the run fixes it (headless scenarios); the
  // clock then runs with game time. Unset: the machine's clock.
  std::optional<std::tm> fixedStart;

  std::function<void(const std::string& url)> urlOpener;       // empty: recorded only
  std::function<void(const std::string& text)> clipboardWriter;  // empty: recorded only
  std::string clipboard;                                          // the last text copied

  // The running game's application.
  static const std::string& PackageId();
  static const std::string& Version();
  static const std::string& SystemLanguage();
  // The folder of the saved game; captures and other files of the player go beside it.
  static const std::filesystem::path& PersistentDataPath();
  // The store page of this package ("…/store/apps/details?id=" + package id).
  static std::string StorePageUrl();

  // The local date and time now: the machine's, or the fixed start plus the game time.
  static std::tm LocalNow();
  // The date and time as the process locale writes them by default: its date, a blank, its time
  // (the C library's %x and %X).
  static std::string DateTimeText();
  static std::string DateTimeText(const std::tm& time);
  // "2026-12-23T10:00:00" as a local date and time; nullopt for anything else (a day that does
  // not exist included).
  static std::optional<std::tm> ParseLocalTime(std::string_view text);

  // Hands the address to the system browser; nothing comes back.
  static void OpenURL(const std::string& url);
  static void SetClipboard(const std::string& text);
};

}  // namespace tf
