#include "screens/Socialmedia.h"

#include "platform/services/Application.h"

namespace tf {

void Socialmedia::SubscribeOnYoutube() { Application::OpenURL(links_.youtube); }
void Socialmedia::FollowOnInstagram() { Application::OpenURL(links_.instagram); }
void Socialmedia::FollowOnTweeter() { Application::OpenURL(links_.twitter); }
void Socialmedia::FollowOnFacebook() { Application::OpenURL(links_.facebook); }

}  // namespace tf
