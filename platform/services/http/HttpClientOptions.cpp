/*
 * Fills the client's options from the settings, each number read with its bounds (64 << 20 is
 * 67108864 bytes); caFile stays empty unless its key is present.
 */
#include "platform/services/http/HttpClientOptions.h"

#include "platform/data/Settings.h"

namespace tf {

HttpClientOptions HttpClientOptions::Read(const Settings& settings) {
  HttpClientOptions options;
  options.connectTimeoutSeconds = settings.Number("http.connectTimeoutSeconds", 0.1, 120.0);
  options.totalTimeoutSeconds = settings.Number("http.totalTimeoutSeconds", 0.1, 600.0);
  options.maxResponseBytes = static_cast<std::size_t>(settings.Integer("http.maxResponseBytes", 1, 64 << 20));
  if (settings.Has("http.caFile")) options.caFile = settings.Text("http.caFile");
  return options;
}

}  // namespace tf
