#pragma once
#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/http/HttpClientOptions.h"
#include "platform/services/http/HttpRequest.h"
#include "platform/services/http/HttpResponse.h"

namespace tf {

// One request on its own libcurl easy handle, from its set-up to the response it ends in. It
// keeps the request's headers and body alive for as long as curl may read them. Belongs to
// HttpWorker's thread; remove the handle from its multi handle before destroying it.
class HttpTransfer {
 public:
  HttpTransfer(std::uint64_t id, HttpRequest request, const HttpClientOptions& options);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  std::uint64_t id() const { return id_; }
  CURL* easy() const { return easy_; }

  // What the request came to, once curl says it is done with `code`.
  HttpResponse Finish(CURLcode code);

 private:
  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);
  void SetRequest();
  void SetSafety(const HttpClientOptions& options);
  HttpResponse::Outcome OutcomeOf(CURLcode code, int status) const;
  std::string ErrorOf(HttpResponse::Outcome outcome, CURLcode code, int status) const;
  std::optional<int> RetryAfter() const;

  const std::uint64_t id_;
  const HttpRequest request_;
  const std::size_t limit_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::string received_;
  bool overLimit_ = false;
  char error_[CURL_ERROR_SIZE] = {};
};

}  // namespace tf
