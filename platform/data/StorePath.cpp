/*
 * Judges a path with at most two questions to the file system: stat, which follows links, and
 * lstat only when stat finds nothing.
 */
#include "platform/data/StorePath.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tf {
namespace {
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}
}  // namespace

std::string StorePath::Problem(const std::filesystem::path& file) {
  struct stat target {};
  if (::stat(file.c_str(), &target) == 0) {
    if (S_ISREG(target.st_mode)) return {};
    return std::string("is ") + KindOf(target.st_mode) + ", not a regular file";
  }
  // Saved before lstat, which sets errno itself when it fails: the second ENOENT test must still
  // see stat's result.
  const int error = errno;
  struct stat link {};
  if (error == ENOENT && ::lstat(file.c_str(), &link) == 0) return "is a symbolic link to nothing";
  if (error == ENOENT) return {};  // created at open, folders included
  return std::string("cannot be reached (") + std::strerror(error) + ")";
}

}  // namespace tf
