/*
 * Reads a whole file on the background worker and turns each outcome into an answer.
 */
#include "platform/services/FileConfigSource.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/services/BackgroundTask.h"

namespace tf {
namespace {

RemoteConfigAnswer Read(const std::filesystem::path& file, std::size_t maxBytes) {
  using Status = RemoteConfigResponse::Status;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {Status::NetworkFailure, {}, "no file " + file.string()};
  const auto size = std::filesystem::file_size(file, error);
  if (error) return {Status::NetworkFailure, {}, "cannot read " + file.string()};
  // Checked before the file is opened, so an oversized one is not loaded into memory; a file of
  // exactly maxBytes passes.
  if (size > maxBytes) return {Status::BadAnswer, {}, file.string() + " is larger than " + std::to_string(maxBytes) + " bytes"};
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {Status::NetworkFailure, {}, "cannot read " + file.string()};
  return {Status::Success, std::move(text), {}};
}

}  // namespace

Pending<RemoteConfigAnswer> FileConfigSource::Request() {
  // The job copies the path and the limit, so it never touches this source. The temporary task
  // ends with this statement, but the job shares its result, so the returned Pending is still
  // delivered.
  return BackgroundTask<RemoteConfigAnswer>::Start([file = file_, maxBytes = maxBytes_] { return Read(file, maxBytes); })
      .result();
}

}  // namespace tf
