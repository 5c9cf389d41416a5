/*
 * Each function asks for the current MenuLinks at the moment of the call and hands one address to
 * Application::OpenURL; nothing is cached here.
 */
#include "screens/Socialmedia.h"

#include "platform/services/Application.h"
#include "screens/MenuLinks.h"

namespace tf {

void Socialmedia::SubscribeOnYoutube() { Application::OpenURL(MenuLinks::Current().youtube); }
void Socialmedia::FollowOnInstagram() { Application::OpenURL(MenuLinks::Current().instagram); }
void Socialmedia::FollowOnTweeter() { Application::OpenURL(MenuLinks::Current().twitter); }
void Socialmedia::FollowOnFacebook() { Application::OpenURL(MenuLinks::Current().facebook); }

}  // namespace tf
