#include "platform/services/http/HttpWorker.h"

#include <utility>

#include "platform/services/http/CurlLibrary.h"
#include "platform/services/http/HttpTransfer.h"

namespace tf {
namespace {

// The longest sleep with nothing to do; curl wakes sooner for its own timeouts.
constexpr int kIdleWaitMilliseconds = 1000;
// As a browser does: a burst of requests to one server waits for a few connections, which
// are kept and reused, rather than opening one each.
constexpr long kConnectionsPerHost = 6;

CURLM* MakeMulti() {
  CURLM* multi = Curl().multi_init();
  Curl().multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  return multi;
}

}  // namespace

HttpWorker::HttpWorker(HttpClientOptions options, Finished finished)
    : options_(std::move(options)), finished_(std::move(finished)), multi_(MakeMulti()), thread_([this] { Loop(); }) {}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  Curl().multi_wakeup(multi_);
  thread_.join();
  DropRunning();
  Curl().multi_cleanup(multi_);
}

void HttpWorker::Add(std::uint64_t id, HttpRequest request) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({id, std::move(request)});
  }
  Curl().multi_wakeup(multi_);
}

void HttpWorker::Loop() {
  while (StartQueued()) {
    int running = 0;
    Curl().multi_perform(multi_, &running);
    FinishDone();
    Curl().multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
  }
}

bool HttpWorker::StartQueued() {
  std::vector<Queued> queued;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queued.swap(queued_);
  }
  for (Queued& entry : queued) {
    auto transfer = std::make_unique<HttpTransfer>(entry.id, std::move(entry.request), options_);
    if (!transfer->easy() || Curl().multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
      finished_(transfer->id(), transfer->Finish(CURLE_FAILED_INIT));
      continue;
    }
    CURL* easy = transfer->easy();
    running_.emplace(easy, std::move(transfer));
  }
  return true;
}

void HttpWorker::FinishDone() {
  int left = 0;
  while (CURLMsg* message = Curl().multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;  // the message is gone once the handle is removed
    Curl().multi_remove_handle(multi_, easy);
    auto done = running_.extract(easy);
    if (done) finished_(done.mapped()->id(), done.mapped()->Finish(code));
  }
}

void HttpWorker::DropRunning() {
  for (const auto& [easy, transfer] : running_) Curl().multi_remove_handle(multi_, easy);
  running_.clear();
}

}  // namespace tf
