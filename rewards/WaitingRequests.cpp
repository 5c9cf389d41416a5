#include "rewards/WaitingRequests.h"

#include "platform/scene/GameObject.h"
#include "platform/services/FormPosts.h"
#include "platform/ui/Text.h"

namespace tf {

std::string WaitingRequests::Words(int waiting, int refused) {
  std::string words;
  if (waiting == 1) words = "1 request is waiting for a connection. It is sent as soon as there is one.";
  if (waiting > 1) words = std::to_string(waiting) + " requests are waiting for a connection. They are sent as soon as there is one.";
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
  std::string words = Words(FormPosts::Waiting(), FormPosts::Refused());
  if (words != label->text) label->text = std::move(words);
}

}  // namespace tf
