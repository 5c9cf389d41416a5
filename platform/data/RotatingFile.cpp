/*
 * Appends whole lines to a file and moves it aside when the next line would pass the limit. The
 * constructor opens the file, and Write rotates before it appends, relying on the byte count taken
 * at opening and raised after each complete line. A failure at any step ends in Fail, which leaves
 * the descriptor at -1, and that value alone makes later writes return false.
 */
#include "platform/data/RotatingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace tf {
namespace {

// The path as one line: control characters as \xNN.
std::string Printable(const std::filesystem::path& file) {
  std::string text;
  for (const char c : file.string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      text += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    text += escaped;
  }
  return text;
}

}  // namespace

RotatingFile::RotatingFile(std::filesystem::path file, std::uintmax_t limitBytes, FailureHandler onFailure)
    : file_(std::move(file)), limit_(limitBytes), onFailure_(std::move(onFailure)) {
  if (Open() && size_ > limit_) Rotate();
}

RotatingFile::~RotatingFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path RotatingFile::PreviousOf(const std::filesystem::path& file) {
  std::filesystem::path previous = file;
  previous += ".1";
  return previous;
}

// Non-blocking, so a FIFO with no reader fails here instead of waiting for one; anything but
// a plain file is refused, so nothing is ever written into a pipe or a device.
bool RotatingFile::Open() {
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd_ < 0) {
    Fail("cannot open", errno);
    return false;
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    Fail("cannot read the size of", errno);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    Fail("cannot write to", "it is not a plain file");
    return false;
  }
  size_ = static_cast<std::uintmax_t>(status.st_size);
  return true;
}

bool RotatingFile::Rotate() {
  ::close(fd_);
  // Cleared before the rename, so a Fail from here does not close the same descriptor number
  // twice.
  fd_ = -1;
  if (::rename(file_.c_str(), PreviousOf(file_).c_str()) != 0) {
    Fail("cannot rotate", errno);
    return false;
  }
  return Open();
}

bool RotatingFile::Write(std::string_view line) {
  if (fd_ < 0) return false;
  // An empty file is not rotated, or an overlong line would push out the previous file for
  // nothing. With a limit of 100, a line of 20 at size 90 rotates first; a line of 150 at size 0
  // is written whole, and the next non-empty line rotates.
  if (size_ > 0 && size_ + line.size() > limit_ && !Rotate()) return false;
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t written = ::write(fd_, line.data() + done, line.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns 0 sets no errno, so it is reported as a full disk.
      const int error = written < 0 ? errno : ENOSPC;
      // The count is raised only after the loop, so it still holds the length from before this
      // line.
      if (done > 0) (void)!::ftruncate(fd_, static_cast<off_t>(size_));  // no half line is left behind
      Fail("cannot write", error);
      return false;
    }
    done += static_cast<size_t>(written);
  }
  size_ += done;
  return true;
}

void RotatingFile::Fail(const std::string& what, int error) { Fail(what, std::string(std::strerror(error))); }

void RotatingFile::Fail(const std::string& what, const std::string& reason) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // The flag is set even when there is no handler.
  if (std::exchange(failed_, true) || !onFailure_) return;
  onFailure_(what + " " + Printable(file_) + ": " + reason);
}

}  // namespace tf
