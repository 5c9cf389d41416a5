/*
 * Forwards each call to the running engine's OutboxSender and keeps no state of its own.
 */
#include "platform/services/FormPosts.h"

#include <cassert>

#include "platform/services/OutboxSender.h"
#include "platform/services/Services.h"

namespace tf {
namespace {
OutboxSender& Current() {
  // Looked up on every call, so no pointer outlives the services that own the sender; one must be
  // wired up before the first call.
  OutboxSender* sender = Services::Current().formPosts.get();
  assert(sender && "The game cannot post forms: WireServices makes the sender from a store file and settings");
  return *sender;
}
}  // namespace

Pending<FormPostOutcome> FormPosts::Queue(std::string url, std::string body, const std::function<void()>& alongside) {
  return Current().Queue(std::move(url), std::move(body), alongside);
}
int FormPosts::Waiting() { return Current().waiting(); }
int FormPosts::WaitingInMemory() { return Current().waitingInMemory(); }
int FormPosts::Refused() { return Current().refused(); }

}  // namespace tf
