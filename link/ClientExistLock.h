// The lock file that tells processes apart: "VUVI_DOV_ClientExist" across processes.
#pragma once

#include <string>

#include "LockPlace.h"

namespace klvn {

// What decides where the lock file lies.
struct LockSettings {
  std::string lock_file;    // $KLVNDRV_LOCK_FILE
  std::string runtime_dir;  // $XDG_RUNTIME_DIR
  std::string temp_dir;     // $TMPDIR
  std::string users_runtime_root = "/run/user";  // holds each user's runtime folder, by uid

  static LockSettings from_environment();
};

// Marks across processes that a process uses the library: an exclusive flock on the lock file
// VUVI_DOV_ClientExist.lock, held from load to shutdown. It lies at $KLVNDRV_LOCK_FILE when that
// is set, and there only. Else only where this user alone can write (see open_lock_folder):
//   1. /run/user/<uid>, the user's own runtime folder. When that folder can serve it is the only
//      place, so that all processes of the user meet there whatever their environment.
//   2. $XDG_RUNTIME_DIR, when it is an absolute path.
//   3. klvndrv-<uid> under $TMPDIR (when absolute, else /tmp), the library's own folder: made
//      with mode 0700 when missing, and set back to 0700 when its mode is another.
// Else a place that cannot be used hands over to the next.
class ClientExistLock {
 public:
  // True when this process now holds the lock. False when another process holds it, and when no
  // place for the lock file can be used: this process could not tell whether another one uses
  // the library, and two working links on one port must not be. The latter is said in one line
  // on standard error that names each place tried and why it failed.
  bool acquire(const LockSettings& settings = LockSettings::from_environment());
  void release();

  // The lock file held; empty while none is.
  const std::string& path() const { return path_; }

 private:
  enum class Outcome { Held, HeldElsewhere, Unusable };

  Outcome choose(const LockSettings& settings);
  Outcome take_in(const std::string& folder_path, Opened folder);
  Outcome take(const std::string& file_path, Opened file);
  Outcome refuse(const std::string& place, const std::string& why);

  int fd_ = -1;
  std::string path_;
  std::string refusals_;  // the places tried in vain by the last acquire
};

}  // namespace klvn
