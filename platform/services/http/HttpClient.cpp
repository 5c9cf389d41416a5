#include "platform/services/http/HttpClient.h"

#include <cassert>
#include <string>
#include <utility>

#include "platform/services/MainThreadQueue.h"
#include "platform/services/Services.h"
#include "platform/services/http/CurlLibrary.h"
#include "platform/services/http/HttpAddress.h"
#include "platform/services/http/HttpWorker.h"

namespace tf {

HttpClient::HttpClient(HttpClientOptions options, MainThreadQueue& queue) : options_(std::move(options)), queue_(queue) {}

HttpClient::~HttpClient() {
  if (!worker_) return;
  worker_.reset();  // before the cleanup: its handles need libcurl's globals
  Curl().global_cleanup();
}

// On the first request, once libcurl is loaded: most runs never fetch over the network, and
// libcurl's start (its TLS library's above all) would cost every start of the game.
HttpWorker& HttpClient::Worker() {
  if (!worker_) {
    Curl().global_init(CURL_GLOBAL_DEFAULT);  // counted: each client pairs it with a cleanup
    worker_ = std::make_unique<HttpWorker>(
        options_, [queue = &queue_, waiting = std::weak_ptr(waiting_)](std::uint64_t id, HttpResponse response) {
          HandBack(*queue, waiting, id, std::move(response));
        });
  }
  return *worker_;
}

Pending<HttpResponse> HttpClient::Send(HttpRequest request) {
  HttpClient* client = Services::Current().http.get();
  assert(client && "No HTTP client: WireServices makes one only when ServicesOptions carries settings");
  return client->Fetch(std::move(request));
}

Pending<HttpResponse> HttpClient::Fetch(HttpRequest request) {
  Pending<HttpResponse> pending;
  const std::uint64_t id = ++lastId_;
  waiting_->emplace(id, pending);
  if (std::string missing; !CurlLibrary::Load(&missing)) {
    HandBack(queue_, waiting_, id, {.outcome = HttpResponse::Outcome::NetworkError, .error = missing});
  } else if (HttpAddress::Allowed(request.url)) {
    Worker().Add(id, std::move(request));
  } else {
    HandBack(queue_, waiting_, id,
             {.outcome = HttpResponse::Outcome::NotAllowed,
              .error = "not an address the game may fetch (https://, or http:// to this device): " + request.url});
  }
  return pending;
}

void HttpClient::HandBack(MainThreadQueue& queue, std::weak_ptr<Waiting> waiting, std::uint64_t id, HttpResponse response) {
  queue.Post([waiting = std::move(waiting), id, response = std::move(response)]() mutable {
    const std::shared_ptr<Waiting> open = waiting.lock();
    if (!open) return;  // the client has gone: nobody is told
    auto entry = open->extract(id);
    if (entry) entry.mapped().Deliver(std::move(response));
  });
}

}  // namespace tf
