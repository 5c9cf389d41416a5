#include "screens/MenuLinks.h"

#include "platform/data/Settings.h"

namespace tf {

MenuLinks MenuLinks::Read(const Settings& settings) {
  MenuLinks links;
  links.storePageBase = settings.Url("links.storePageBase");
  links.privacyPolicy = settings.Url("links.privacyPolicy");
  links.youtube = settings.Url("links.youtube");
  links.instagram = settings.Url("links.instagram");
  links.twitter = settings.Url("links.twitter");
  links.facebook = settings.Url("links.facebook");
  return links;
}

MenuLinks MenuLinks::Current() {
  // Validated when the game started, so only a run without settings lands here empty.
  const Settings& settings = Settings::Current();
  return settings.Has("links") ? Read(settings) : MenuLinks{};
}

}  // namespace tf
