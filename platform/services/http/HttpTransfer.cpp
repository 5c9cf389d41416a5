/*
 * Carries one request through a libcurl easy handle. The constructor sets the options, curl then
 * hands the body to Receive piece by piece while the transfer runs, and Finish turns curl's result
 * code into a response. Receive leaves its mark in received_ and overLimit_, which Finish reads to
 * tell a cut for size from other failures. Finish moves the body out, so it is meant to be called
 * once. Without an easy handle the set-up is skipped, but Finish still gives a failure response.
 */
#include "platform/services/http/HttpTransfer.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <utility>

#include "platform/services/http/CurlLibrary.h"

namespace tf {
namespace {

// Options from Read start at 0.1 s, which gives 100, so curl never sees the 0 it takes as no total
// limit.
long Milliseconds(double seconds) { return std::lround(seconds * 1000.0); }

// Never through a proxy to this device: plain http:// goes nowhere else.
constexpr const char* kNoProxy = "localhost,127.0.0.0/8,::1";

}  // namespace

HttpTransfer::HttpTransfer(std::uint64_t id, HttpRequest request, const HttpClientOptions& options)
    : id_(id), request_(std::move(request)), limit_(options.maxResponseBytes), easy_(Curl().easy_init()) {
  if (!easy_) return;
  SetRequest();
  SetSafety(options);
  Curl().easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
  Curl().easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
  // curl keeps this pointer and the one to error_, so the object must stay at its address while
  // the handle lives.
  Curl().easy_setopt(easy_, CURLOPT_WRITEDATA, this);
}

HttpTransfer::~HttpTransfer() {
  // The handle goes first because it still points at the header list; freeing a null list does
  // nothing.
  if (easy_) Curl().easy_cleanup(easy_);
  Curl().slist_free_all(headers_);
}

void HttpTransfer::SetRequest() {
  Curl().easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
  for (const auto& [name, value] : request_.headers) {
    // "Name:" would remove a header of curl's own; "Name;" sends it empty.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // curl copies the line into the list, so the local string may go, but the list itself must
    // outlive the transfer.
    headers_ = Curl().slist_append(headers_, line.c_str());
  }
  Curl().easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  if (request_.method == HttpRequest::Method::Post) {
    Curl().easy_setopt(easy_, CURLOPT_POST, 1L);
    // The explicit size lets a body with zero bytes in it go out whole. curl does not copy the
    // body: it reads request_.body during the transfer.
    Curl().easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    Curl().easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
  } else {
    Curl().easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  }
}

void HttpTransfer::SetSafety(const HttpClientOptions& options) {
  Curl().easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);  // a thread may not take signals for its timeouts
  Curl().easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // dropping it never waits for a name lookup
  Curl().easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  // A 302 therefore ends as HttpStatus, and the address that was checked is the only one fetched.
  Curl().easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
  Curl().easy_setopt(easy_, CURLOPT_NOPROXY, kNoProxy);
  Curl().easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) Curl().easy_setopt(easy_, CURLOPT_CAINFO, options.caFile.c_str());
  Curl().easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
  Curl().easy_setopt(easy_, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
  // A Content-Length over the limit fails before the body comes; Receive catches the rest.
  Curl().easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit_));
}

std::size_t HttpTransfer::Receive(char* data, std::size_t size, std::size_t count, void* self) {
  HttpTransfer& transfer = *static_cast<HttpTransfer*>(self);
  const std::size_t bytes = size * count;
  // Subtracting cannot wrap, as received_ never grows past limit_: with a limit of 100 and 90
  // held, 10 more bytes fit and 11 abort.
  if (bytes > transfer.limit_ - transfer.received_.size()) {
    transfer.overLimit_ = true;
    return 0;  // anything but `bytes` makes curl abort the transfer here
  }
  transfer.received_.append(data, bytes);
  return bytes;
}

HttpResponse HttpTransfer::Finish(CURLcode code) {
  long status = 0;
  // Stays 0 when no answer came.
  if (easy_) Curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response;
  response.status = static_cast<int>(status);
  response.outcome = OutcomeOf(code, response.status);
  response.error = ErrorOf(response.outcome, code, response.status);
  if (easy_) response.retryAfterSeconds = RetryAfter();
  if (response.outcome == HttpResponse::Outcome::Success || response.outcome == HttpResponse::Outcome::HttpStatus)
    response.body = std::move(received_);
  return response;
}

HttpResponse::Outcome HttpTransfer::OutcomeOf(CURLcode code, int status) const {
  using Outcome = HttpResponse::Outcome;
  // Tested first because an abort from Receive reaches here as a write error, which would
  // otherwise read as NetworkError.
  if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED) return Outcome::TooLarge;
  if (code == CURLE_OPERATION_TIMEDOUT) return Outcome::Timeout;
  if (code != CURLE_OK) return Outcome::NetworkError;
  return status >= 200 && status < 300 ? Outcome::Success : Outcome::HttpStatus;
}

std::string HttpTransfer::ErrorOf(HttpResponse::Outcome outcome, CURLcode code, int status) const {
  switch (outcome) {
    case HttpResponse::Outcome::Success:
      return {};
    case HttpResponse::Outcome::HttpStatus:
      return "the server answered " + std::to_string(status);
    case HttpResponse::Outcome::TooLarge:
      return "the answer is over the limit of " + std::to_string(limit_) + " bytes";
    default:
      // curl's own buffer has the detail of this failure; when it is empty, as with no handle, the
      // general text for the code stands in.
      return error_[0] != '\0' ? std::string(error_) : std::string(Curl().easy_strerror(code));
  }
}

// Retry-After is either whole seconds ("120") or an HTTP date.
std::optional<int> HttpTransfer::RetryAfter() const {
  curl_header* header = nullptr;
  // Index 0 takes the first such header, and -1 looks at the last request made on the handle.
  if (Curl().easy_header(easy_, "Retry-After", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
  const std::string_view value = header->value;
  long long seconds = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  // The number must fill the whole value: "120" gives 120, while a date beginning "Wed" fails and
  // goes on to getdate. A count past INT_MAX is held there, so 3000000000 becomes 2147483647.
  if (failure == std::errc{} && end == value.data() + value.size() && seconds >= 0)
    return static_cast<int>(std::min<long long>(seconds, INT_MAX));
  const std::time_t when = Curl().getdate(header->value, nullptr);
  if (when == -1) return std::nullopt;
  return static_cast<int>(std::clamp<long long>(when - std::time(nullptr), 0, INT_MAX));
}

}  // namespace tf
