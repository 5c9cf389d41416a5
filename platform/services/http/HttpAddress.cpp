/*
 * Judges an address by its parsed scheme and host alone, without any name lookup. Both public
 * checks start from Parse, which gives two strings, or two empty ones when libcurl or the parse
 * fails, so a failure at any step ends as a refusal. Https then passes with any host, while http
 * passes only if the host reads as this device.
 */
#include "platform/services/http/HttpAddress.h"

#include <arpa/inet.h>

#include <cctype>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/http/CurlLibrary.h"

namespace tf {
namespace {

struct UrlFree {
  void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};

std::string Part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  // The text is allocated by libcurl, so it is copied and then released with libcurl's own free; a
  // part that cannot be read comes back empty.
  if (Curl().url_get(url, which, &text, 0) != CURLUE_OK) return {};
  std::string part = text;
  Curl().free(text);
  return part;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The host as libcurl reads it: "localhost", "127.0.0.1", "[::1]".
bool IsLoopback(std::string_view host) {
  if (SameIgnoringCase(host, "localhost")) return true;  // libcurl never asks a resolver for it
  const std::string text(host);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
  in6_addr v6{};
  // inet_pton takes no brackets, so "[::1]" is tested as "::1".
  return inet_pton(AF_INET6, text.substr(1, text.size() - 2).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

struct SchemeAndHost {
  std::string scheme;
  std::string host;  // empty when the text is not an address with a host
};

// Without libcurl nothing can be fetched, so nothing is an address to fetch.
SchemeAndHost Parse(const std::string& url) {
  if (!CurlLibrary::Load()) return {};
  std::unique_ptr<CURLU, UrlFree> parsed(Curl().url());
  // With flags 0 no scheme is guessed: "example.com/x" fails here.
  if (!parsed || Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  return {Part(parsed.get(), CURLUPART_SCHEME), Part(parsed.get(), CURLUPART_HOST)};
}

bool LoopbackHttp(const SchemeAndHost& address) {
  return !address.host.empty() && SameIgnoringCase(address.scheme, "http") && IsLoopback(address.host);
}

}  // namespace

bool HttpAddress::Allowed(const std::string& url) {
  const SchemeAndHost address = Parse(url);
  if (address.host.empty()) return false;
  return SameIgnoringCase(address.scheme, "https") || LoopbackHttp(address);
}

bool HttpAddress::IsLoopbackHttp(const std::string& url) { return LoopbackHttp(Parse(url)); }

}  // namespace tf
