#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tf {

// A file of lines that never grows much past a size limit. When it is opened over the limit,
// or when a line would take it past, it is renamed to NAME.1 (replacing an older NAME.1) and a
// fresh NAME is started: the file and exactly one previous file are kept. A line is never split
// between the two; a line longer than the limit by itself goes whole into a fresh file.
//
// Each Write is one write(2) on a descriptor opened for appending, so a line is on disk (in the
// system's cache) when the call returns and a killed process keeps everything written before.
//
// A file that cannot be written (a missing or read-only folder, a directory or a FIFO in its
// place, a full disk) never blocks and never throws: the file is given up for the rest of the
// run, `onFailure` is called once with one line saying why, and Write returns false from then on.
// A line cut short by a full disk is taken back. The size is counted by this object: another
// process appending to the same file is not seen until the file is opened again.
// Not thread-safe.
class RotatingFile {
 public:
  static constexpr std::uintmax_t kDefaultLimitBytes = 4u << 20;  // 4 MiB

  using FailureHandler = std::function<void(const std::string& reason)>;

  // Opens (creating) `file` at once, rotating it first when it is over `limitBytes`.
  RotatingFile(std::filesystem::path file, std::uintmax_t limitBytes, FailureHandler onFailure);
  ~RotatingFile();
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  // Appends `line` as it is (the caller ends it with '\n'); false when nothing was written.
  bool Write(std::string_view line);

  bool writing() const { return fd_ >= 0; }
  const std::filesystem::path& file() const { return file_; }
  // NAME.1 beside NAME.
  static std::filesystem::path PreviousOf(const std::filesystem::path& file);

 private:
  bool Open();
  bool Rotate();
  // Gives the file up; the first time, tells onFailure "<what> <file>: <reason>".
  void Fail(const std::string& what, int error);
  void Fail(const std::string& what, const std::string& reason);

  std::filesystem::path file_;
  std::uintmax_t limit_;
  FailureHandler onFailure_;
  int fd_ = -1;
  std::uintmax_t size_ = 0;
  bool failed_ = false;
};

}  // namespace tf
