#pragma once
#include <string>

namespace tf {

// Which addresses the client may fetch: https:// to any host, and http:// only to this device
// (127.0.0.0/8, [::1], localhost) for tests and tools. Anything else (ftp://, file://, http://
// to another host, text that is not an address) is refused before a byte is sent. Read with
// libcurl's own parser, so the check and the transfer agree on the host.
class HttpAddress {
 public:
  static bool Allowed(const std::string& url);
  // An http:// address of this device (the loopback half of Allowed): a test's or a tool's server.
  static bool IsLoopbackHttp(const std::string& url);
};

}  // namespace tf
