#pragma once
#include "screens/MenuLinks.h"

namespace tf {

// Opens the maker's four social-media pages in the system browser.
class Socialmedia {
 public:
  static void SubscribeOnYoutube();
  static void FollowOnInstagram();
  static void FollowOnTweeter();
  static void FollowOnFacebook();

  // The addresses come from the settings when the game starts.
  static void SetLinks(const MenuLinks& links) { links_ = links; }
  static const MenuLinks& links() { return links_; }

 private:
  static inline MenuLinks links_;
};

}  // namespace tf
