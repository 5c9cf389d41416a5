#pragma once
#include <functional>
#include <string>

#include "platform/services/FormPostOutcome.h"
#include "platform/services/Pending.h"

namespace tf {

// The game's way to post web forms (the withdrawal request, the social-task answer) so that
// none is ever lost: each post goes into the outbox in the store's database, in one transaction
// with the store writes that pay for it, and the running game's OutboxSender delivers the
// queued posts one at a time, in order, retrying until the endpoint answers (OutboxSender.h).
//
//   const Pending<FormPostOutcome> sent =
//       FormPosts::Queue(formUrl, FormBody().Add("entry.1", email).text(), [&] { Store::SetInt("coins", left); });
//   const FormPostOutcome outcome = co_await sent;
//
// (Queue before the co_await: g++ 12 may free strings built inside a co_await expression twice.)
class FormPosts {
 public:
  // Queues a form post; `alongside` (store writes that pay for it) commits in the same transaction.
  // The result arrives when the post is delivered or refused in this run; if the game quits
  // first it never arrives, and the post goes out when the game next starts.
  static Pending<FormPostOutcome> Queue(std::string url, std::string body, const std::function<void()>& alongside = {});
  static int Waiting();  // queued, not yet delivered (this install)
  // Of those, the ones only this run holds: queued while the store's file could not be written.
  // They are sent all the same, but lost if the game ends first.
  static int WaitingInMemory();
  static int Refused();  // refused by their endpoint, kept
};

}  // namespace tf
