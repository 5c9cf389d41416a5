#pragma once
#include <cstddef>
#include <filesystem>

#include "platform/services/RemoteConfigSource.h"

namespace tf {

// The remote configuration read from a file (a `file://` address): the shipped default, so the
// game has its whole programme offline. Read on the background worker; a file that cannot be
// read is a network failure, one larger than `maxBytes` a bad answer.
class FileConfigSource final : public RemoteConfigSource {
 public:
  FileConfigSource(std::filesystem::path file, std::size_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}
  Pending<RemoteConfigAnswer> Request() override;

 private:
  std::filesystem::path file_;
  std::size_t maxBytes_;
};

}  // namespace tf
