#pragma once
#include <cstddef>
#include <filesystem>

namespace tf {

class Settings;

// The HTTP client's build settings (section "http"). TLS verification of peer and host is
// always on; caFile only chooses whom to trust.
struct HttpClientOptions {
  double connectTimeoutSeconds = 10.0;      // to open the connection, TLS handshake included
  double totalTimeoutSeconds = 30.0;        // for the whole request, connection included
  std::size_t maxResponseBytes = 1 << 20;   // a longer body fails as TooLarge
  std::filesystem::path caFile{};           // PEM certificates to trust instead of the system's; empty: the system's

  // Throws SettingsError naming the first bad setting ("http.totalTimeoutSeconds").
  static HttpClientOptions Read(const Settings& settings);
};

}  // namespace tf
