// The link on the share sheet: read as the player will type it, on lines that fit the card.
#include "app/frontends/ShareLink.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(ShareLinkTest, TheLinkLosesItsSchemeAndBreaksAfterItsPartsToFitTheLines) {
  struct Case {
    const char* url;
    size_t lineLength;
    const char* shown;
  } cases[] = {
      {"https://play.google.com/store/apps/details?id=com.tilefall.game", 30,
       "play.google.com/store/apps/\ndetails?id=com.tilefall.game"},
      {"http://short.example/", 30, "short.example/"},
      {"ftp://kept.example", 30, "ftp://kept.example"},
      // No place to break: cut inside the part.
      {"https://abcdefghijklmnopqrstuvwxyz", 10, "abcdefghij\nklmnopqrst\nuvwxyz"},
      // More than three lines: the third ends in an ellipsis.
      {"https://a.example/one/two/three/four/five/six/seven", 10, "a.example/\none/two/\nthree/…"},
      // A character of several bytes is never split.
      {"https://ééééé", 2, "éé\néé\né"},
      {"", 30, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShareLink::Shown(c.url, c.lineLength), c.shown) << c.url;
}

}  // namespace
}  // namespace tf
