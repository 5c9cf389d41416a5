#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/base/RandomSource.h"
#include "platform/services/FormPostOutcome.h"
#include "platform/services/Pending.h"
#include "platform/services/http/HttpRequest.h"
#include "platform/services/http/HttpResponse.h"

namespace tf {

class Clock;
class Outbox;
class OutsideEvents;

// Delivers the outbox's queued form posts: strictly in the order they were queued, one at a
// time, each as a POST (Content-Type application/x-www-form-urlencoded, Idempotency-Key the
// entry's key, the same on every attempt). It starts on what an earlier run left queued at
// once, and hands a new post over the moment it is queued when nothing is in flight.
//
// What an answer means:
// - a 2xx status: delivered (also an answer cut at the size limit: the server took the form);
// - no answer (network error, timeout), a 5xx or 429: tried again after a delay (RetryDelay);
// - a 3xx, any other 4xx, or an address the client refuses: refused. The entry is kept with
//   its body and never sent again, and one log line names the address and the status, never
//   the body (it holds the player's e-mail address).
//
// Every attempt handed over is a `post` outside event (url, body) at that moment. Times are on
// the engine's clock, so headless runs retry at the same frames every time; the retry jitter
// draws from a generator of the sender's own, so it never shifts the game's Random sequence.
// Main thread only; Tick belongs to frame step 6, right after the MainThreadQueue drains.
class OutboxSender {
 public:
  // Sends one request; the answer comes back later, on the main thread (HttpClient::Fetch).
  using Send = std::function<Pending<HttpResponse>(HttpRequest)>;

  static constexpr double kFirstRetrySeconds = 2.0;
  static constexpr double kLongestRetrySeconds = 300.0;

  // `seed`: the run's seed, for a repeatable jitter; none draws it from the system's entropy.
  // `outbox`, `clock` and `events` must outlive the sender.
  OutboxSender(Outbox& outbox, Send send, const Clock& clock, OutsideEvents& events, std::optional<std::uint32_t> seed);
  ~OutboxSender();
  OutboxSender(const OutboxSender&) = delete;
  OutboxSender& operator=(const OutboxSender&) = delete;

  // Outbox::Queue, then the post goes out if its turn has come. The result arrives when it is
  // delivered or refused in this run; never, if the sender goes first.
  Pending<FormPostOutcome> Queue(std::string url, std::string body, const std::function<void()>& alongside = {});
  // Hands over the oldest queued post if nothing is in flight and its retry has come due.
  void Tick();

  int waiting() const;  // queued, in flight included
  int waitingInMemory() const;  // of those, the ones the store's file could not keep
  int refused() const;

  // Seconds to wait after the `failures`-th failure in a row of one post: half the step plus
  // `uniform` (in [0, 1)) times the other half, where the step is 2 s doubled per earlier failure,
  // at most 300 s; never less than the server's Retry-After, when it gave one, up to 300 s.
  static double RetryDelay(int failures, std::optional<int> retryAfterSeconds, double uniform);

 private:
  enum class Verdict { Delivered, Refused, Retry };
  static Verdict VerdictOf(const HttpResponse& response);

  void Pump();
  void HandOver();
  void Answer(std::int64_t id, const std::string& url, const HttpResponse& response);
  void LogRefusal(const std::string& url, const HttpResponse& response) const;
  void Settle(std::int64_t id, FormPostOutcome outcome);

  Outbox& outbox_;
  Send send_;
  const Clock& clock_;
  OutsideEvents& events_;
  RandomSource jitter_;
  std::optional<std::int64_t> inFlight_;
  int failures_ = 0;      // of the oldest post, in a row
  double retryAt_ = 0.0;  // engine time before which the oldest post waits
  std::unordered_map<std::int64_t, Pending<FormPostOutcome>> waiters_;  // posts queued in this run
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);          // lets an answer find the sender gone
};

}  // namespace tf
