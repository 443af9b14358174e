#include "ClientExistLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace klvn {

namespace {

constexpr const char* kLockName = "VUVI_DOV_ClientExist.lock";

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

LockSettings LockSettings::from_environment() {
  LockSettings settings;
  settings.lock_file = variable("KLVNDRV_LOCK_FILE");
  settings.runtime_dir = variable("XDG_RUNTIME_DIR");
  settings.temp_dir = variable("TMPDIR");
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
  // The one place asked for: tests and benchmarks give each process a lock file of its own.
  if (!settings.lock_file.empty())
    return take(settings.lock_file, open_lock_file(AT_FDCWD, settings.lock_file, false));

  const std::string uid = std::to_string(geteuid());
  // The user's own runtime folder depends on the user alone: every process of the user looks
  // there first whatever its environment (XDG_RUNTIME_DIR set or not, any TMPDIR, any working
  // folder), so all of them meet at one lock. When the folder can serve, a lock file there that
  // cannot leaves this process without a link, rather than sending it to a place another
  // process of the user would not look in.
  const std::string user_runtime = settings.users_runtime_root + "/" + uid;
  Opened user_folder = open_lock_folder(user_runtime, FolderKind::Found);
  if (user_folder) return take_in(user_runtime, std::move(user_folder));
  refuse(user_runtime, user_folder.refusal);

  // Without it the environment names the places, and processes meet only where theirs agree.
  const std::string& runtime = settings.runtime_dir;
  if (!runtime.empty() && runtime != user_runtime) {  // the same one would fail again
    // A relative path would name a folder in each process's working folder.
    const Outcome outcome = runtime.starts_with('/')
        ? take_in(runtime, open_lock_folder(runtime, FolderKind::Found))
        : refuse(runtime, "XDG_RUNTIME_DIR is a relative path");
    if (outcome != Outcome::Unusable) return outcome;
  }
  const std::string& temp = settings.temp_dir;
  const std::string own = (temp.starts_with('/') ? temp : std::string("/tmp")) + "/klvndrv-" + uid;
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
