/*
 * Works through the outbox from its front. The constructor, Queue, Tick and each final answer all
 * go through Pump, which calls HandOver only when nothing is in flight and the retry time has
 * come. Answer then either leaves the entry queued and sets the next retry time, or closes it,
 * tells its waiter and pumps again. Since only the front entry is sent, a post waiting for its
 * retry holds back those behind it.
 */
#include "platform/services/OutboxSender.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/data/Outbox.h"
#include "platform/services/Debug.h"
#include "platform/services/OutsideEvents.h"
#include "platform/time/Clock.h"

namespace tf {

OutboxSender::OutboxSender(Outbox& outbox, Send send, const Clock& clock, OutsideEvents& events,
                           std::optional<std::uint32_t> seed)
    : outbox_(outbox), send_(std::move(send)), clock_(clock), events_(events) {
  if (seed) {
    jitter_.Seed(*seed);
  } else {
    jitter_.SeedFromEntropy();
  }
  // Comes last, because it may send at once.
  Pump();  // what an earlier run left queued goes out at once
}

OutboxSender::~OutboxSender() = default;

Pending<FormPostOutcome> OutboxSender::Queue(std::string url, std::string body,
                                             const std::function<void()>& alongside) {
  const std::int64_t id = outbox_.Queue(std::move(url), std::move(body), alongside);
  Pending<FormPostOutcome> outcome;
  // Registered before Pump, so the answer finds its waiter however soon it comes.
  waiters_.emplace(id, outcome);
  Pump();
  return outcome;
}

void OutboxSender::Tick() { Pump(); }

int OutboxSender::waiting() const { return static_cast<int>(outbox_.queued().size()); }
int OutboxSender::waitingInMemory() const { return outbox_.queuedInMemoryCount(); }
int OutboxSender::refused() const { return outbox_.refusedCount(); }

double OutboxSender::RetryDelay(int failures, std::optional<int> retryAfterSeconds, double uniform) {
  // Failures 1, 4 and 9 give 0, 3 and 8 doublings, so steps of 2 s, 16 s and 300 s (512 s before
  // the cap). With a step of 16 and uniform 0.5 the delay is 8 + 4 = 12 s; a Retry-After of 20
  // raises it to 20 s, one of 900 to 300 s.
  const int doublings = std::clamp(failures, 1, 31) - 1;
  const double step = std::min(kFirstRetrySeconds * std::ldexp(1.0, doublings), kLongestRetrySeconds);
  const double jittered = step / 2 + uniform * step / 2;
  if (!retryAfterSeconds) return jittered;
  return std::max(jittered, std::min(static_cast<double>(*retryAfterSeconds), kLongestRetrySeconds));
}

OutboxSender::Verdict OutboxSender::VerdictOf(const HttpResponse& response) {
  using Outcome = HttpResponse::Outcome;
  const int status = response.status;
  switch (response.outcome) {
    case Outcome::Success:
      return Verdict::Delivered;
    case Outcome::NotAllowed:
      return Verdict::Refused;
    case Outcome::HttpStatus:
    case Outcome::TooLarge:  // the status came before the body was cut
      if (status >= 200 && status < 300) return Verdict::Delivered;
      // A status of 0 means none was received, so it counts as no answer.
      if (status == 0 || status == 429 || status >= 500) return Verdict::Retry;
      return Verdict::Refused;
    default:  // no answer: the form may or may not have arrived, and the key covers a second copy
      return Verdict::Retry;
  }
}

void OutboxSender::Pump() {
  if (inFlight_ || outbox_.queued().empty() || clock_.time() < retryAt_) return;
  HandOver();
}

void OutboxSender::HandOver() {
  const Outbox::Entry& entry = outbox_.queued().front();
  const std::int64_t id = entry.id;
  // Set before send_, so another Pump cannot hand the same post over twice.
  inFlight_ = id;
  events_.Record(EventKind::kPost, {{"url", entry.url}, {"body", entry.body}});
  HttpRequest request{
      .method = HttpRequest::Method::Post,
      .url = entry.url,
      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Idempotency-Key", entry.key}},
      .body = entry.body};
  send_(std::move(request))
      .Then([this, alive = std::weak_ptr(alive_), id, url = entry.url](const HttpResponse& response) {
        if (alive.lock()) Answer(id, url, response);
      });
}

void OutboxSender::Answer(std::int64_t id, const std::string& url, const HttpResponse& response) {
  // Cleared first, or the Pump at the end would find a post still in flight and send nothing.
  inFlight_.reset();
  const Verdict verdict = VerdictOf(response);
  if (verdict == Verdict::Retry) {
    outbox_.Answered(id, Outbox::State::Queued, response.status);
    const bool honoursRetryAfter = response.status == 429 || response.status >= 500;
    // The count is raised before use, so a first failure passes 1. Nothing is sent here: a later
    // Tick or Queue finds the time reached.
    retryAt_ = clock_.time() +
               RetryDelay(++failures_, honoursRetryAfter ? response.retryAfterSeconds : std::nullopt, jitter_.Value());
    return;
  }
  // The count belongs to the front post, so the next one starts again from the shortest delay.
  failures_ = 0;
  if (verdict == Verdict::Refused) {
    LogRefusal(url, response);
    outbox_.Answered(id, Outbox::State::Refused, response.status);
    Settle(id, FormPostOutcome::Refused);
  } else {
    // The outbox is updated before Settle, so a waiter that looks at the counts sees this post
    // already closed.
    outbox_.Answered(id, Outbox::State::Delivered, response.status);
    Settle(id, FormPostOutcome::Delivered);
  }
  Pump();
}

// The address and the status only: the body holds what the player typed.
void OutboxSender::LogRefusal(const std::string& url, const HttpResponse& response) const {
  const std::string why = response.outcome == HttpResponse::Outcome::NotAllowed
                              ? "is not an address the game may post to"
                              : "refused the form post with status " + std::to_string(response.status);
  Debug::Log("FormPosts: " + url + " " + why + "; the post is kept and not sent again");
}

void OutboxSender::Settle(std::int64_t id, FormPostOutcome outcome) {
  // Posts left by an earlier run have no waiter, which is normal. Taking the entry out of the map
  // before delivering lets the receiver queue another post without disturbing it.
  auto waiter = waiters_.extract(id);
  if (waiter) waiter.mapped().Deliver(outcome);
}

}  // namespace tf
