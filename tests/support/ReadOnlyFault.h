#pragma once
// Makes a store's folder or file refuse writes the ways a device does, and undoes it: the
// immutable flag (chattr +i) on the folder or on the file, or a read-only tmpfs mount. Root only.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tf::testing {

class ReadOnlyFault {
 public:
  enum class Kind { ImmutableFolder, ImmutableFile, ReadOnlyMount };

  // A read-only mount makes `folder` a fresh tmpfs at once, so the writes before Apply land on it.
  ReadOnlyFault(Kind kind, std::filesystem::path folder, std::filesystem::path file)
      : kind_(kind), folder_(std::move(folder)), file_(std::move(file)) {
    std::filesystem::create_directories(folder_);
    if (::geteuid() != 0) {
      unusable_ = "needs root (chattr, mount)";
    } else if (kind_ == Kind::ReadOnlyMount) {
      mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=8m") == 0;
      if (!mounted_) unusable_ = "cannot mount a tmpfs here";
    } else if (!SetImmutable(folder_, false)) {
      unusable_ = "this file system keeps no immutable flag";
    }
  }
  ~ReadOnlyFault() {
    Undo();
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  ReadOnlyFault(const ReadOnlyFault&) = delete;
  ReadOnlyFault& operator=(const ReadOnlyFault&) = delete;

  // Empty when the fault can be made; else why not, for a skip message.
  const std::string& unusable() const { return unusable_; }

  bool Apply() { return Set(true); }
  void Undo() {
    if (applied_) Set(false);
  }

 private:
  static bool SetImmutable(const std::filesystem::path& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }

  bool Set(bool on) {
    bool done = false;
    switch (kind_) {
      case Kind::ImmutableFolder: done = SetImmutable(folder_, on); break;
      case Kind::ImmutableFile: done = SetImmutable(file_, on); break;
      case Kind::ReadOnlyMount:
        done = ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
        break;
    }
    applied_ = on && done;
    return done;
  }

  Kind kind_;
  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::string unusable_;
  bool mounted_ = false;
  bool applied_ = false;
};

}  // namespace tf::testing
