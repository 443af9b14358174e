// The folders the library's lock file may lie in, and the lock file in them: opened only where
// nobody but this user (and root) can change what is found there.
#pragma once

#include <string>
#include <utility>

namespace klvn {

// A descriptor that closes itself.
class OwnedFd {
 public:
  explicit OwnedFd(int fd = -1) : fd_(fd) {}
  OwnedFd(OwnedFd&& other) noexcept : fd_(other.release()) {}
  OwnedFd& operator=(OwnedFd&& other) noexcept;
  ~OwnedFd();

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// A folder or lock file opened, or why it cannot serve ("owned by uid 1001", "a symbolic link",
// "/shared writable by others and not sticky", an error text).
struct Opened {
  OwnedFd fd;
  std::string refusal;
  explicit operator bool() const { return fd.valid(); }
};

enum class FolderKind {
  Found,  // a folder given to the user (a runtime folder): used as it is
  Own,    // the library's own folder: made when missing, its mode set to 0700 when another
};

// The folder at the absolute `path` (an O_PATH descriptor). It is the user's own and nobody else
// may write to it; every folder above it is root's or the user's and either closed to others or
// sticky, the one holding an Own folder the user's and closed to others; and no symbolic link
// lies on the way.
Opened open_lock_folder(const std::string& path, FolderKind kind);

// The lock file `name` in `folder` (AT_FDCWD: `name` is a path), made with mode 0600 when missing:
// a regular file of the user's own, never reached through a symbolic link. With `mend`, a lock file
// of the user's own that the user may not open (made under a umask that took the user's rights)
// gets mode 0600; only for folders where nobody else can put another file in its place.
Opened open_lock_file(int folder, const std::string& name, bool mend);

}  // namespace klvn
