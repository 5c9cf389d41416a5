#pragma once
#include <filesystem>

namespace tf {

// Points standard error (file descriptor 2: stdio, iostreams and every library alike) at a
// file until destroyed, then back where it was. Redirects nest. A file that cannot be opened,
// or that is neither a plain file nor a device (a FIFO, a directory), leaves standard error as it is.
class StderrRedirect {
 public:
  // Appends to `file`; "/dev/null" discards.
  explicit StderrRedirect(const std::filesystem::path& file);
  ~StderrRedirect();
  StderrRedirect(const StderrRedirect&) = delete;
  StderrRedirect& operator=(const StderrRedirect&) = delete;

  bool active() const { return saved_ >= 0; }

 private:
  int saved_ = -1;  // the descriptor standard error had before
};

}  // namespace tf
