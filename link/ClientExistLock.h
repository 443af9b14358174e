// The lock file that tells processes apart: "VUVI_DOV_ClientExist" across processes.
#pragma once

#include <string>

#include "LockPlace.h"

namespace klvn {

// What decides where the lock file lies. Nothing of the environment but the file named outright:
// every process of the user must find the same place whatever else its environment says.
struct LockSettings {
  std::string lock_file;                         // $KLVNDRV_LOCK_FILE
  std::string users_runtime_root = "/run/user";  // holds each user's runtime folder, by uid
  std::string home;  // the user's home folder in the password database; empty: none there

  static LockSettings of_this_process();
};

// Marks across processes that a process uses the library: an exclusive flock on the lock file
// VUVI_DOV_ClientExist.lock, held from load to shutdown. It lies at $KLVNDRV_LOCK_FILE when that
// is set (an absolute path only), and there only. Else only where nobody but this user (and
// root) can make, move or replace it (see open_lock_folder):
//   1. /run/user/<uid>, the user's own runtime folder. When that folder can serve it is the only
//      place.
//   2. .klvndrv in the user's home folder from the password database, the library's own folder:
//      made with mode 0700 when missing, and set back to 0700 when its mode is another.
// When neither can serve there is no link: a shared place (/tmp, a folder the environment names)
// could be taken first by another user, or differ between two processes of this user.
class ClientExistLock {
 public:
  // True when this process now holds the lock. False when another process holds it, and when no
  // place for the lock file can be used: this process could not tell whether another one uses
  // the library, and two working links on one port must not be. The latter is said in one line
  // on standard error that names each place tried and why it failed.
  bool acquire(const LockSettings& settings = LockSettings::of_this_process());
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
