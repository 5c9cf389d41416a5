#pragma once
#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/services/http/HttpClientOptions.h"
#include "platform/services/http/HttpRequest.h"
#include "platform/services/http/HttpResponse.h"

namespace tf {

class HttpTransfer;

// HttpClient's thread: it owns one libcurl multi handle, runs every request queued to it at
// once on that handle, and sleeps in curl_multi_poll until the network or a new request wakes
// it. At most six connections go to one host, kept for reuse; further requests to it wait
// their turn within their own timeouts. `finished` runs on this thread, once per request, as
// each one ends.
//
// Destroying the worker wakes it and joins it; requests still running are dropped unanswered.
class HttpWorker {
 public:
  using Finished = std::function<void(std::uint64_t id, HttpResponse response)>;

  HttpWorker(HttpClientOptions options, Finished finished);
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  // Any thread.
  void Add(std::uint64_t id, HttpRequest request);

 private:
  struct Queued {
    std::uint64_t id;
    HttpRequest request;
  };

  void Loop();
  bool StartQueued();  // false once stopping
  void FinishDone();
  void DropRunning();

  const HttpClientOptions options_;
  const Finished finished_;
  CURLM* multi_;
  std::mutex mutex_;
  std::vector<Queued> queued_;  // under mutex_
  bool stopping_ = false;       // under mutex_
  std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> running_;  // worker thread only
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace tf
