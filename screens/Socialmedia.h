#pragma once

namespace tf {

// Opens the maker's four social-media pages in the system browser; the addresses are the
// running game's build settings (MenuLinks).
class Socialmedia {
 public:
  static void SubscribeOnYoutube();
  static void FollowOnInstagram();
  static void FollowOnTweeter();
  static void FollowOnFacebook();
};

}  // namespace tf
