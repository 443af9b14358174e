// Where the lock file that tells processes apart lies: at the file named outright, else only in
// places that depend on the user alone and that nobody else can make, move or replace (the user's
// own runtime folder, then the library's own folder in the home), and no lock at all (said on
// standard error) rather than one that could be another user's or none. Every case moves the
// places' roots into a folder of its own, so none meets the machine's. Cases marked "as root"
// make files of another user and are skipped without the right to.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "ClientExistLock.h"

namespace {

namespace fs = std::filesystem;

// Owner given to files in the "as root" cases; the expected messages name it as "uid 65534", so
// those strings change with it.
constexpr uid_t kOtherUser = 65534;
// The lock's file name inside the user runtime folder and the library's own folder; several
// expected messages begin with it.
constexpr const char* kLockName = "VUVI_DOV_ClientExist.lock";
// Effective uid as text; it names this user's folder under the runtime root, so the user folder is
// users/<uid>.
const std::string kUid = std::to_string(geteuid());

// The folders of one case and the places it gives the lock.
struct Places {
  // root is the case's temporary folder; users stands in the place of the runtime root, user is
  // this user's folder in it, home is the home, and own is the library's folder in the home. SetUp
  // makes only users and home; cases that need user or own make them.
  std::string root, users, user, home, own;
  // What acquire is given: SetUp points the runtime root and the home into root, and a case's
  // arrange may change any field.
  klvn::LockSettings settings;

  // Mode 0700 so the folder passes as the user's own; an ASSERT here returns from this helper
  // only.
  void MakeUserFolder() const { ASSERT_EQ(mkdir(user.c_str(), 0700), 0); }
  void MakeOwnFolder() const { ASSERT_EQ(mkdir(own.c_str(), 0700), 0); }
  // The file is created 0600 and then chmod'ed, so its final mode is exactly mode whatever the
  // umask, including 0.
  static void MakeFile(const std::string& path, mode_t mode) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
  }
  // lchown changes a symbolic link itself rather than its target; giving a file to another uid
  // needs root, hence the asRoot cases.
  static void GiveToOtherUser(const std::string& path) {
    ASSERT_EQ(lchown(path.c_str(), kOtherUser, kOtherUser), 0) << path;
  }
};

// Where the lock ended up; None means acquire failed and no path is held.
enum class Place { User, Own, Explicit, None };

// Names the TwoProcesses instances; note that Own prints as "Home".
void PrintTo(Place place, std::ostream* os) {
  *os << (place == Place::User       ? "UserRuntimeFolder"
          : place == Place::Own      ? "Home"
          : place == Place::Explicit ? "ExplicitFile"
                                     : "None");
}

// What `run` writes on standard error.
std::string ErrorsOf(const std::function<void()>& run) {
  // Flushes first so text already buffered goes to the real standard error, not into the capture.
  std::fflush(stderr);
  std::FILE* sink = std::tmpfile();
  // The original descriptor 2 is kept so it can be put back after run.
  const int saved = dup(STDERR_FILENO);
  // From here every write to descriptor 2, by stdio or by write, lands in the temporary file.
  dup2(fileno(sink), STDERR_FILENO);
  run();
  // Flushes before restoring so text buffered during run is still captured.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string text;
  // Descriptor 2 shared the file's offset, which now stands at the end; reading starts again from
  // the beginning.
  std::rewind(sink);
  for (int c; (c = std::fgetc(sink)) != EOF;) text += static_cast<char>(c);
  std::fclose(sink);
  return text;
}

// Each case gets a fresh folder under /tmp with users and home made and the settings pointing
// there; TearDown undoes the working folder and umask that cases change.
class ClientExistLockTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the X's in place and makes the folder with mode 0700.
    char tmpl[] = "/tmp/vuz-lock-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    p.root = tmpl;
    p.users = p.root + "/users";  // as /run/user is
    p.user = p.users + "/" + kUid;
    p.home = p.root + "/home";
    // The library's folder in the home; acquire makes it when it is missing, as
    // NoUserRuntimeFolder expects.
    p.own = p.home + "/.klvndrv";
    // 0755 leaves users and home writable by their owner only, so the untouched layout passes the
    // checks.
    ASSERT_EQ(mkdir(p.users.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(p.home.c_str(), 0755), 0);
    p.settings.users_runtime_root = p.users;
    p.settings.home = p.home;
    cwd_ = fs::current_path();
    // The umask can only be read by setting it: this sets 022 and at once puts the old value back,
    // keeping it for TearDown.
    umask_ = umask(022);
    umask(umask_);
  }

  void TearDown() override {
    // Lets go of the lock before its folder is removed.
    lock.release();
    // RelativeHome and RelativeExplicitFile move the working folder into root; it goes back before
    // root is removed.
    fs::current_path(cwd_);
    umask(umask_);
    // remove_all removes symbolic links themselves, not their targets, so links pointing at users
    // or home do not reach outside root.
    fs::remove_all(p.root);
  }

  // Where the lock must lie for each Place; None gives an empty path, which is what lock.path()
  // shows when nothing is held.
  std::string PathOf(Place place) const {
    switch (place) {
      case Place::User: return p.user + "/" + kLockName;
      case Place::Own: return p.own + "/" + kLockName;
      case Place::Explicit: return p.root + "/explicit.lock";
      case Place::None: break;
    }
    return {};
  }

  Places p;
  klvn::ClientExistLock lock;

 private:
  fs::path cwd_;
  mode_t umask_ = 022;
};

struct PlaceCase {
  const char* name;
  bool asRoot;
  // Runs after SetUp and before acquire; it may change folders, modes, the working folder, the
  // umask or the settings.
  std::function<void(Places&)> arrange;
  Place expected;
  const char* says;  // what the line on standard error tells when no place can be used
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class LockPlace : public ClientExistLockTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(LockPlace, LiesOnlyWhereNobodyElseCanMakeOrReplaceIt) {
  // Only root can give files to kOtherUser.
  if (GetParam().asRoot && geteuid() != 0) GTEST_SKIP() << "needs root to make another user's files";
  GetParam().arrange(p);
  const Place expected = GetParam().expected;
  bool held = false;
  // acquire runs with standard error captured so its message can be checked.
  const std::string errors = ErrorsOf([&] { held = lock.acquire(p.settings); });
  EXPECT_EQ(held, expected != Place::None);
  EXPECT_EQ(lock.path(), PathOf(expected));
  if (expected == Place::None) {
    // The message must contain the case's text, and its only newline must be its last character,
    // so it is exactly one line.
    EXPECT_NE(errors.find(GetParam().says), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "not one line: " << errors;
  } else {
    // A lock that was taken leaves nothing on standard error.
    EXPECT_EQ(errors, "");
  }
  // When the lock is in the own folder, that folder must be a real directory of the effective user
  // with mode exactly 0700, even after cases that made it 0777 or created it under umask 0777.
  if (expected != Place::Own) return;
  struct stat folder;
  ASSERT_EQ(lstat(p.own.c_str(), &folder), 0);
  EXPECT_TRUE(S_ISDIR(folder.st_mode));
  EXPECT_EQ(folder.st_uid, geteuid());
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

INSTANTIATE_TEST_SUITE_P(
    Where, LockPlace,
    testing::Values(
        PlaceCase{"UserRuntimeFolderBeforeTheHome", false, [](Places& p) { p.MakeUserFolder(); },
                  Place::User, ""},
        PlaceCase{"NoUserRuntimeFolder", false, [](Places&) {}, Place::Own, ""},
        PlaceCase{"UserRuntimeFolderWritableByOthers", false,
                  [](Places& p) {
                    p.MakeUserFolder();
                    // A user folder that others may write is passed over for the own folder rather
                    // than failing.
                    chmod(p.user.c_str(), 0777);
                  },
                  Place::Own, ""},
        PlaceCase{"UserRuntimeFolderIsASymbolicLink", false,
                  [](Places& p) { fs::create_directory_symlink(p.root, p.user); }, Place::Own, ""},
        PlaceCase{"UserRuntimeFolderOfAnotherUser", true,
                  [](Places& p) {
                    p.MakeUserFolder();
                    Places::GiveToOtherUser(p.user);
                  },
                  Place::Own, ""},
        PlaceCase{"LockFileOfAnotherUserInTheUserRuntimeFolder", true,
                  [](Places& p) {
                    p.MakeUserFolder();
                    // The lock file is made by root and then given away, so the runtime folder
                    // itself is fine and only the file is foreign.
                    Places::MakeFile(p.user + "/" + kLockName, 0600);
                    Places::GiveToOtherUser(p.user + "/" + kLockName);
                  },
                  Place::None, "VUVI_DOV_ClientExist.lock: owned by uid 65534"},
        PlaceCase{"LockFileIsASymbolicLinkInTheUserRuntimeFolder", false,
                  [](Places& p) {
                    p.MakeUserFolder();
                    // A dangling link: elsewhere does not exist, so following the link would
                    // create a file outside the folder.
                    fs::create_symlink(p.root + "/elsewhere", p.user + "/" + kLockName);
                  },
                  Place::None, "VUVI_DOV_ClientExist.lock: a symbolic link"},
        PlaceCase{"NoHome", false, [](Places& p) { p.settings.home = ""; }, Place::None,
                  "none in the password database"},
        PlaceCase{"RelativeHome", false,
                  [](Places& p) {
                    fs::current_path(p.root);  // where "home" would be found
                    // Relative, although it would resolve to the real home from the working
                    // folder.
                    p.settings.home = "home";
                  },
                  Place::None, "not an absolute path"},
        PlaceCase{"HomeMissing", false, [](Places& p) { p.settings.home = p.root + "/gone"; },
                  Place::None, "/gone No such file or directory"},
        PlaceCase{"HomeIsASymbolicLink", false,
                  [](Places& p) {
                    // The link leads to the real, valid home; only the link itself is refused.
                    fs::create_directory_symlink(p.home, p.root + "/link");
                    p.settings.home = p.root + "/link";
                  },
                  Place::None, "/link a symbolic link"},
        PlaceCase{"HomeOfAnotherUser", true, [](Places& p) { Places::GiveToOtherUser(p.home); },
                  Place::None, "/home owned by uid 65534"},
        // Another user could make the library's folder there first, also in a sticky one.
        PlaceCase{"HomeWritableByOthers", false, [](Places& p) { chmod(p.home.c_str(), 0777); },
                  Place::None, "/home writable by others"},
        PlaceCase{"StickyHomeWritableByOthers", false,
                  [](Places& p) { chmod(p.home.c_str(), 01777); }, Place::None,
                  "/home writable by others"},
        PlaceCase{"HomeUnderAFolderOthersMayRenameItIn", false,
                  [](Places& p) { chmod(p.root.c_str(), 0777); }, Place::None,
                  " writable by others and not sticky"},
        PlaceCase{"OwnFolderOfAnotherUser", true,
                  [](Places& p) {
                    p.MakeOwnFolder();
                    Places::GiveToOtherUser(p.own);
                  },
                  Place::None, "owned by uid 65534"},
        PlaceCase{"OwnFolderIsASymbolicLink", false,
                  [](Places& p) { fs::create_directory_symlink(p.users, p.own); }, Place::None,
                  ".klvndrv: a symbolic link"},
        // The library's own folder and lock file are set right, whatever made their mode wrong.
        PlaceCase{"OwnFolderWritableByOthers", false,
                  [](Places& p) {
                    p.MakeOwnFolder();
                    // acquire must reset this folder to 0700, which the checks after acquire
                    // verify.
                    chmod(p.own.c_str(), 0777);
                  },
                  Place::Own, ""},
        PlaceCase{"OwnFolderMadeUnderUmask0777", false, [](Places&) { umask(0777); }, Place::Own,
                  ""},
        PlaceCase{"LockFileWithNoRightsInTheOwnFolder", false,
                  [](Places& p) {
                    p.MakeOwnFolder();
                    // A lock file with no rights is still used and its mode set right.
                    Places::MakeFile(p.own + "/" + kLockName, 0);
                  },
                  Place::Own, ""},
        PlaceCase{"ExplicitFileBeforeTheUserRuntimeFolder", false,
                  [](Places& p) {
                    p.MakeUserFolder();
                    // The named file wins even though the user folder exists.
                    p.settings.lock_file = p.root + "/explicit.lock";
                  },
                  Place::Explicit, ""},
        PlaceCase{"ExplicitFileOfAnotherUser", true,
                  [](Places& p) {
                    p.settings.lock_file = p.root + "/explicit.lock";
                    Places::MakeFile(p.settings.lock_file, 0600);
                    Places::GiveToOtherUser(p.settings.lock_file);
                  },
                  Place::None, "explicit.lock: owned by uid 65534"},
        PlaceCase{"RelativeExplicitFile", false,
                  [](Places& p) {
                    fs::current_path(p.root);
                    p.MakeUserFolder();
                    // With a relative named file, acquire fails instead of falling back to the
                    // user folder that exists.
                    p.settings.lock_file = "explicit.lock";
                  },
                  Place::None, "explicit.lock: KLVNDRV_LOCK_FILE is a relative path"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no user folder and a missing home, both places tried appear in one line, separated by "; ".
TEST_F(ClientExistLockTest, NoPlaceIsToldInOneLineNamingEachPlaceTried) {
  p.settings.home = p.root + "/gone";
  const std::string errors = ErrorsOf([&] { EXPECT_FALSE(lock.acquire(p.settings)); });
  EXPECT_EQ(errors, "klvndrv: no link in this process, no place for its lock file: " + p.user +
                        ": No such file or directory; " + p.root + "/gone/.klvndrv: " + p.root +
                        "/gone No such file or directory\n");
}

// A second process of the user finds the first one's lock there, looks nowhere else, and takes
// it once the first has let go.
class TwoProcesses : public ClientExistLockTest, public testing::WithParamInterface<Place> {};

TEST_P(TwoProcesses, MeetAtOneLock) {
  if (GetParam() == Place::User) p.MakeUserFolder();
  if (GetParam() == Place::Explicit) p.settings.lock_file = PathOf(Place::Explicit);
  ASSERT_TRUE(lock.acquire(p.settings));
  EXPECT_EQ(lock.path(), PathOf(GetParam()));
  klvn::ClientExistLock second;
  // A second lock object fails while the first holds the lock.
  EXPECT_FALSE(second.acquire(p.settings)) << "a second lock at " << second.path();
  if (GetParam() != Place::Own) {
    // The own folder was never created, so the search stopped at the first usable place.
    EXPECT_FALSE(fs::exists(p.own)) << "sought elsewhere";
  }
  lock.release();
  // release clears the path.
  EXPECT_EQ(lock.path(), "");
  EXPECT_TRUE(second.acquire(p.settings));
  EXPECT_EQ(second.path(), PathOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Places, TwoProcesses,
                         testing::Values(Place::User, Place::Own, Place::Explicit),
                         [](const auto& info) { return testing::PrintToString(info.param); });

// The places of a process depend on the user alone: only a file named outright comes from the
// environment, and the home from the password database.
TEST(LockSettings, ComeFromTheUserNotTheEnvironment) {
  const struct passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  // Environment variables pointing elsewhere must not change the places; only KLVNDRV_LOCK_FILE is
  // read.
  for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) setenv(name, "/elsewhere", 1);
  unsetenv("KLVNDRV_LOCK_FILE");
  klvn::LockSettings settings = klvn::LockSettings::of_this_process();
  EXPECT_EQ(settings.lock_file, "");
  // The runtime root is fixed and does not come from XDG_RUNTIME_DIR.
  EXPECT_EQ(settings.users_runtime_root, "/run/user");
  EXPECT_EQ(settings.home, user->pw_dir);
  setenv("KLVNDRV_LOCK_FILE", "/named.lock", 1);
  EXPECT_EQ(klvn::LockSettings::of_this_process().lock_file, "/named.lock");
}

}  // namespace
