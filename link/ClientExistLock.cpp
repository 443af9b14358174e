#include "ClientExistLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace klvn {

namespace {

constexpr const char* kLockName = "VUVI_DOV_ClientExist.lock";
constexpr const char* kOwnFolderName = ".klvndrv";
constexpr std::size_t kMostPasswordEntry = 1 << 20;

// The home folder in the password database, not $HOME: the environment may name another one for
// each process of the user. Empty when the user has none there.
std::string home_of_this_user() {
  const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
  struct passwd entry;
  struct passwd* found = nullptr;
  int error;
  while ((error = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < kMostPasswordEntry) {
    buffer.resize(buffer.size() * 2);
  }
  return error == 0 && found && found->pw_dir ? found->pw_dir : "";
}

}  // namespace

LockSettings LockSettings::of_this_process() {
  LockSettings settings;
  if (const char* file = std::getenv("KLVNDRV_LOCK_FILE")) settings.lock_file = file;
  settings.home = home_of_this_user();
  return settings;
}

ClientExistLock::Outcome ClientExistLock::refuse(const std::string& place, const std::string& why) {
  refusals_ += (refusals_.empty() ? "" : "; ") + place + ": " + why;
  return Outcome::Unusable;
}

ClientExistLock::Outcome ClientExistLock::take(const std::string& file_path, Opened file) {
  if (!file) return refuse(file_path, file.refusal);
  if (flock(file.fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Outcome::HeldElsewhere;
    return refuse(file_path, std::strerror(errno));
  }
  fd_ = file.fd.release();
  path_ = file_path;
  return Outcome::Held;
}

ClientExistLock::Outcome ClientExistLock::take_in(const std::string& folder_path, Opened folder) {
  if (!folder) return refuse(folder_path, folder.refusal);
  // Nobody else can put a file in these folders, so a lock file of the user's own may be mended.
  return take(folder_path + "/" + kLockName, open_lock_file(folder.fd.get(), kLockName, true));
}

ClientExistLock::Outcome ClientExistLock::choose(const LockSettings& settings) {
  // The one place asked for: tests and benchmarks give each process a lock file of its own. A
  // relative path would name a file in each process's working folder.
  if (const std::string& file = settings.lock_file; !file.empty()) {
    return file.starts_with('/') ? take(file, open_lock_file(AT_FDCWD, file, false))
                                 : refuse(file, "KLVNDRV_LOCK_FILE is a relative path");
  }

  const std::string uid = std::to_string(geteuid());
  // The user's own runtime folder, on this machine only. When it can serve, a lock file there
  // that cannot leaves this process without a link, rather than sending it to a place another
  // process of the user would not look in.
  const std::string user_runtime = settings.users_runtime_root + "/" + uid;
  Opened user_folder = open_lock_folder(user_runtime, FolderKind::Found);
  if (user_folder) return take_in(user_runtime, std::move(user_folder));
  refuse(user_runtime, user_folder.refusal);

  // Without it (no login session: containers, su, cron after the last logout) the library's own
  // folder in the home. Without a home that can hold it, no link: see the class.
  const std::string& home = settings.home;
  if (!home.starts_with('/')) {
    return refuse("the home folder of uid " + uid,
                  home.empty() ? "none in the password database" : "not an absolute path");
  }
  const std::string own = home + (home.ends_with('/') ? "" : "/") + kOwnFolderName;
  return take_in(own, open_lock_folder(own, FolderKind::Own));
}

bool ClientExistLock::acquire(const LockSettings& settings) {
  refusals_.clear();
  try {
    if (choose(settings) == Outcome::Unusable) {
      std::fprintf(stderr, "klvndrv: no link in this process, no place for its lock file: %s\n",
                   refusals_.c_str());
    }
    return fd_ >= 0;
  } catch (...) {
    release();  // out of memory while looking: no link, as when no place can be used
    return false;
  }
}

void ClientExistLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace klvn
