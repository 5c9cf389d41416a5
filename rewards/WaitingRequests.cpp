#include "rewards/WaitingRequests.h"

#include "platform/scene/GameObject.h"
#include "platform/services/FormPosts.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {
// What becomes of the waiting requests: each goes when a connection comes, but one the device
// could not save goes only if this run lasts that long.
std::string Fate(int waiting, int inMemory) {
  if (inMemory == 0) return waiting == 1 ? " It is sent as soon as there is one." : " They are sent as soon as there is one.";
  const std::string which = waiting == 1 ? "it" : inMemory >= waiting ? "them" : std::to_string(inMemory) + " of them";
  return " This device could not save " + which + ": keep the game open until " + (inMemory == 1 ? "it is" : "they are") +
         " sent.";
}
}  // namespace

std::string WaitingRequests::Words(int waiting, int refused, int inMemory) {
  std::string words;
  if (waiting == 1) words = "1 request is waiting for a connection." + Fate(waiting, inMemory);
  if (waiting > 1) words = std::to_string(waiting) + " requests are waiting for a connection." + Fate(waiting, inMemory);
  if (refused > 0) {
    if (!words.empty()) words += " ";
    words += refused == 1 ? "1 request was turned down by the payout service."
                          : std::to_string(refused) + " requests were turned down by the payout service.";
  }
  return words;
}

void WaitingRequests::Update() {
  Text* label = gameObject().GetComponent<Text>();
  if (!label) return;
  std::string words = Words(FormPosts::Waiting(), FormPosts::Refused(), FormPosts::WaitingInMemory());
  if (words != label->text) label->text = std::move(words);
}

}  // namespace tf
