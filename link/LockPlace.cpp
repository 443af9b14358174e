#include "LockPlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace klvn {

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

OwnedFd::~OwnedFd() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {

constexpr mode_t kOwnFolderMode = 0700;
constexpr mode_t kLockFileMode = 0600;

Opened refused(std::string why) { return Opened{OwnedFd{}, std::move(why)}; }
// The error just met, told after `subject` (a folder's name and a space, or "").
Opened refused_by_errno(const std::string& subject) {
  return refused(subject + (errno == ELOOP ? "a symbolic link" : std::strerror(errno)));
}

std::string owned_by(uid_t uid) { return "owned by uid " + std::to_string(uid); }

// Why another user could rename or replace what this folder holds, or "" when nobody can: it is
// root's or the user's, and others may not write to it unless it is sticky (then they may rename
// only what is theirs).
std::string open_to_others(const struct stat& st) {
  if (st.st_uid != 0 && st.st_uid != geteuid()) return owned_by(st.st_uid);
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0)
    return "writable by others and not sticky";
  return {};
}

// Why the folder may not hold the lock file, or "": only the user may write to it.
std::string not_private(const struct stat& st) {
  if (st.st_uid != geteuid()) return owned_by(st.st_uid);
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "writable by others";
  return {};
}

}  // namespace

// Reached one name at a time from "/" and never through a symbolic link, so the folders checked
// are the ones used. A folder above that another user could rename would let them move the lock
// folder away, and the next process of this user would then make a lock file of its own.
Opened open_lock_folder(const std::string& path, FolderKind kind) {
  OwnedFd at{::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)};
  struct stat st;
  if (!at.valid() || fstat(at.get(), &st) != 0) return refused_by_errno("");
  std::string walked;
  for (std::size_t begin = path.find_first_not_of('/'); begin != std::string::npos;) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string name = path.substr(begin, end - begin);
    begin = path.find_first_not_of('/', end);
    const bool last = begin == std::string::npos;
    const bool own = last && kind == FolderKind::Own;
    // The library's own folder only where nobody else could have made it first, not even in a
    // sticky folder: theirs, it would keep this user from a link for good.
    if (const std::string why = own ? not_private(st) : open_to_others(st); !why.empty())
      return refused((walked.empty() ? "/" : walked) + " " + why);
    // A fault of a folder above is told with its name.
    const std::string subject = last ? "" : walked + "/" + name + " ";
    walked += "/" + name;
    // One that is there already is checked like any other.
    if (own && ::mkdirat(at.get(), name.c_str(), kOwnFolderMode) != 0 && errno != EEXIST)
      return refused_by_errno(subject);
    OwnedFd next{::openat(at.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)};
    if (!next.valid() || fstat(next.get(), &st) != 0) return refused_by_errno(subject);
    if (S_ISLNK(st.st_mode)) return refused(subject + "a symbolic link");
    if (!S_ISDIR(st.st_mode)) return refused(subject + "not a folder");
    // The library's own folder made under a umask that took the user's rights, or changed since,
    // would hold no lock file for good: set right. The folder above lets nobody else put another
    // one in its place meanwhile, and the check below is made on the one held.
    if (own && st.st_uid == geteuid() && (st.st_mode & 0777) != kOwnFolderMode) {
      if (fchmodat(at.get(), name.c_str(), kOwnFolderMode, 0) != 0 || fstat(next.get(), &st) != 0)
        return refused_by_errno("");
    }
    at = std::move(next);
  }
  if (const std::string why = not_private(st); !why.empty()) return refused(why);
  return Opened{std::move(at), {}};
}

Opened open_lock_file(int folder, const std::string& name, bool mend) {
  const auto open = [&] {
    return OwnedFd{::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                            kLockFileMode)};
  };
  OwnedFd fd = open();
  if (!fd.valid() && errno == EACCES && mend) {
    struct stat st;
    if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == geteuid() && fchmodat(folder, name.c_str(), kLockFileMode, 0) == 0) {
      fd = open();
    } else {
      errno = EACCES;
    }
  }
  if (!fd.valid()) return refused_by_errno("");
  // Another user's lock file is never used: whoever owns it could hold it for ever.
  struct stat st;
  if (fstat(fd.get(), &st) != 0) return refused_by_errno("");
  if (!S_ISREG(st.st_mode)) return refused("not a regular file");
  if (st.st_uid != geteuid()) return refused(owned_by(st.st_uid));
  return Opened{std::move(fd), {}};
}

}  // namespace klvn
