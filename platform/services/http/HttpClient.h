#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/services/Pending.h"
#include "platform/services/http/HttpClientOptions.h"
#include "platform/services/http/HttpRequest.h"
#include "platform/services/http/HttpResponse.h"

namespace tf {

class HttpWorker;
class MainThreadQueue;

// The game's HTTP client: requests run on one worker thread of their own (libcurl, many at
// once) and every response comes back on the main thread through the MainThreadQueue, at the
// start of frame step 6, so a routine can wait on one:
//
//   HttpRequest request{.url = configUrl};
//   HttpResponse answer = co_await HttpClient::Send(std::move(request));
//   if (!answer.ok()) Debug::Log("remote config: " + answer.error);
//
// The request is built before the co_await, never braced inside it (Routine.h: g++ 12).
//
// A response always arrives by the queue, never from within Send, even for an address that is
// refused at once. No redirect is followed. libcurl is loaded by the first request; on a
// machine without it every request ends in NetworkError, whose error says so. Destroying the
// client never waits on the network for more than a moment: requests still running are
// dropped and responses not yet delivered never are; a routine waiting on one waits until its
// component goes.
//
// Main thread only (construction, Fetch, Send, destruction); `queue` must outlive the client.
class HttpClient {
 public:
  HttpClient(HttpClientOptions options, MainThreadQueue& queue);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Sends through the running game's client (asserts there is one).
  static Pending<HttpResponse> Send(HttpRequest request);

  Pending<HttpResponse> Fetch(HttpRequest request);

 private:
  using Waiting = std::unordered_map<std::uint64_t, Pending<HttpResponse>>;

  // Any thread: posts the response for the main thread, where it finds its Pending unless
  // the client has gone.
  static void HandBack(MainThreadQueue& queue, std::weak_ptr<Waiting> waiting, std::uint64_t id, HttpResponse response);
  HttpWorker& Worker();

  HttpClientOptions options_;
  MainThreadQueue& queue_;
  std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();  // main thread: requests not yet answered
  std::uint64_t lastId_ = 0;
  std::unique_ptr<HttpWorker> worker_;  // started by the first request; last: it stops before anything above goes
};

}  // namespace tf
