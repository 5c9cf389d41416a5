#pragma once
#include <string>

namespace tf {

class Settings;

// The addresses the menu opens, from the build settings (section "links").
struct MenuLinks {
  std::string storePageBase;  // ends in "/store/apps/details?id="; the package id follows
  std::string privacyPolicy;  // a page whose path is "/privacypolicy/"
  std::string youtube;        // the channel, with "sub_confirmation=1"
  std::string instagram;      // the profile, with "hl=en"
  std::string twitter;
  std::string facebook;

  // Throws SettingsError naming the first bad address.
  static MenuLinks Read(const Settings& settings);
  // The running game's addresses; empty ones when its settings hold none (a test scene).
  static MenuLinks Current();
};

}  // namespace tf
