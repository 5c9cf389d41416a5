#include "app/frontends/StderrRedirect.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace tf {
namespace {

// What was written before the switch goes where it was meant to.
void FlushStderr() {
  std::cerr.flush();
  std::fflush(stderr);
}

}  // namespace

StderrRedirect::StderrRedirect(const std::filesystem::path& file) {
  // Non-blocking, so a FIFO in the file's place fails instead of waiting for a reader.
  const int target = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (target < 0) return;
  struct stat status {};
  if (::fstat(target, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISCHR(status.st_mode))) {
    ::close(target);
    return;
  }
  ::fcntl(target, F_SETFL, ::fcntl(target, F_GETFL) & ~O_NONBLOCK);
  FlushStderr();
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0 && ::dup2(target, STDERR_FILENO) < 0) {
    ::close(saved_);
    saved_ = -1;
  }
  ::close(target);
}

StderrRedirect::~StderrRedirect() {
  if (saved_ < 0) return;
  FlushStderr();
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace tf
