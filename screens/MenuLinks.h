#pragma once
#include <string>

namespace tf {

// The addresses the menu opens, from the build settings.
struct MenuLinks {
  std::string storePageBase;  // ends in "/store/apps/details?id="; the package id follows
  std::string privacyPolicy;  // a page whose path is "/privacypolicy/"
  std::string youtube;        // the channel, with "sub_confirmation=1"
  std::string instagram;      // the profile, with "hl=en"
  std::string twitter;
  std::string facebook;
};

}  // namespace tf
