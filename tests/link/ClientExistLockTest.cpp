// Where the lock file that tells processes apart lies: only where this user alone can write, the
// user's own runtime folder before the places the environment names, the next place serving when
// one cannot be used, and no lock at all (said on standard error) rather than one that could be
// another user's or none. Cases marked "as root" make files of another user and are skipped
// without the right to.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClientExistLock.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 65534;
constexpr const char* kLockName = "VUVI_DOV_ClientExist.lock";
const std::string kUid = std::to_string(geteuid());

// The folders of one case, the places it gives the lock, and the files it holds open as another
// process would.
struct Places {
  std::string root, users, user, runtime, temp, own;
  klvn::LockSettings settings;
  std::vector<int> holders;

  // Opens `path` (made when missing) and holds its lock, as a process that uses the library does.
  void Hold(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << path;
    holders.push_back(fd);
  }
  void MakeUserFolder() const { ASSERT_EQ(mkdir(user.c_str(), 0700), 0); }
  static void GiveToOtherUser(const std::string& path) {
    ASSERT_EQ(lchown(path.c_str(), kOtherUser, kOtherUser), 0) << path;
  }
};

enum class Place { User, Runtime, OwnTemp, Explicit, None };

// What `run` writes on standard error.
std::string ErrorsOf(const std::function<void()>& run) {
  std::fflush(stderr);
  std::FILE* sink = std::tmpfile();
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(sink), STDERR_FILENO);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string text;
  std::rewind(sink);
  for (int c; (c = std::fgetc(sink)) != EOF;) text += static_cast<char>(c);
  std::fclose(sink);
  return text;
}

class ClientExistLockTest : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vuz-lock-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    p.root = tmpl;
    p.users = p.root + "/users";  // as /run/user is
    p.user = p.users + "/" + kUid;
    p.runtime = p.root + "/runtime";
    p.temp = p.root + "/tmp";
    p.own = p.temp + "/klvndrv-" + kUid;
    ASSERT_EQ(mkdir(p.users.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(p.runtime.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(p.temp.c_str(), 0700), 0);
    ASSERT_EQ(chmod(p.temp.c_str(), 01777), 0);  // as /tmp is
    p.settings.runtime_dir = p.runtime;
    p.settings.temp_dir = p.temp;
    p.settings.users_runtime_root = p.users;
    cwd_ = fs::current_path();
    umask_ = umask(022);
    umask(umask_);
  }

  void TearDown() override {
    lock.release();
    for (int fd : p.holders) ::close(fd);
    fs::current_path(cwd_);
    umask(umask_);
    fs::remove_all(p.root);
  }

  std::string PathOf(Place place) const {
    switch (place) {
      case Place::User: return p.user + "/" + kLockName;
      case Place::Runtime: return p.runtime + "/" + kLockName;
      case Place::OwnTemp: return p.own + "/" + kLockName;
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
  std::function<void(Places&)> arrange;
  Place expected;
  const char* says;  // what the line on standard error tells when no place can be used
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class LockPlace : public ClientExistLockTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(LockPlace, LiesOnlyWhereThisUserAloneCanWrite) {
  if (GetParam().asRoot && geteuid() != 0) GTEST_SKIP() << "needs root to make another user's files";
  GetParam().arrange(p);
  const Place expected = GetParam().expected;
  bool held = false;
  const std::string errors = ErrorsOf([&] { held = lock.acquire(p.settings); });
  EXPECT_EQ(held, expected != Place::None);
  EXPECT_EQ(lock.path(), PathOf(expected));
  if (expected == Place::None) {
    EXPECT_NE(errors.find(GetParam().says), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "not one line: " << errors;
  } else {
    EXPECT_EQ(errors, "");
  }
  if (expected != Place::OwnTemp) return;
  struct stat folder;
  ASSERT_EQ(lstat(p.own.c_str(), &folder), 0);
  EXPECT_TRUE(S_ISDIR(folder.st_mode));
  EXPECT_EQ(folder.st_uid, geteuid());
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

INSTANTIATE_TEST_SUITE_P(
    Where, LockPlace,
    testing::Values(
        PlaceCase{"RuntimeFolderOfTheUser", false, [](Places&) {}, Place::Runtime, ""},
        PlaceCase{"NoRuntimeFolder", false, [](Places& p) { p.settings.runtime_dir = ""; },
                  Place::OwnTemp, ""},
        PlaceCase{"RuntimeFolderMissing", false,
                  [](Places& p) { p.settings.runtime_dir = p.root + "/gone"; }, Place::OwnTemp, ""},
        PlaceCase{"RuntimeFolderWritableByOthers", false,
                  [](Places& p) { chmod(p.runtime.c_str(), 0777); }, Place::OwnTemp, ""},
        PlaceCase{"RuntimeFolderIsASymbolicLink", false,
                  [](Places& p) {
                    fs::create_directory_symlink(p.runtime, p.root + "/link");
                    p.settings.runtime_dir = p.root + "/link";
                  },
                  Place::OwnTemp, ""},
        PlaceCase{"RuntimeFolderThroughASymbolicLink", false,
                  [](Places& p) {
                    fs::create_directory_symlink(p.root, p.temp + "/link");
                    p.settings.runtime_dir = p.temp + "/link/runtime";
                  },
                  Place::OwnTemp, ""},
        PlaceCase{"RuntimeFolderOfAnotherUser", true,
                  [](Places& p) { Places::GiveToOtherUser(p.runtime); }, Place::OwnTemp, ""},
        PlaceCase{"RuntimeFolderUnderAFolderOthersMayRenameItIn", false,
                  [](Places& p) {
                    const std::string open = p.root + "/open";
                    mkdir(open.c_str(), 0700);
                    chmod(open.c_str(), 0777);
                    fs::rename(p.runtime, open + "/runtime");
                    p.settings.runtime_dir = open + "/runtime";
                  },
                  Place::OwnTemp, ""},
        PlaceCase{"RelativeRuntimeFolder", false,
                  [](Places& p) {
                    fs::current_path(p.root);  // where "runtime" would be found
                    p.settings.runtime_dir = "runtime";
                  },
                  Place::OwnTemp, ""},
        PlaceCase{"LockFileOfAnotherUserInTheRuntimeFolder", true,
                  [](Places& p) {
                    const std::string file = p.runtime + "/" + kLockName;
                    ::close(::open(file.c_str(), O_RDWR | O_CREAT, 0600));
                    Places::GiveToOtherUser(file);
                  },
                  Place::OwnTemp, ""},
        PlaceCase{"UserRuntimeFolderBeforeTheEnvironment", false,
                  [](Places& p) { p.MakeUserFolder(); }, Place::User, ""},
        PlaceCase{"UserRuntimeFolderWritableByOthers", false,
                  [](Places& p) {
                    p.MakeUserFolder();
                    chmod(p.user.c_str(), 0777);
                  },
                  Place::Runtime, ""},
        PlaceCase{"UserRuntimeFolderIsASymbolicLink", false,
                  [](Places& p) { fs::create_directory_symlink(p.temp, p.user); }, Place::Runtime,
                  ""},
        PlaceCase{"UserRuntimeFolderOfAnotherUser", true,
                  [](Places& p) {
                    p.MakeUserFolder();
                    Places::GiveToOtherUser(p.user);
                  },
                  Place::Runtime, ""},
        PlaceCase{"LockFileOfAnotherUserInTheUserRuntimeFolder", true,
                  [](Places& p) {
                    p.MakeUserFolder();
                    const std::string file = p.user + "/" + kLockName;
                    ::close(::open(file.c_str(), O_RDWR | O_CREAT, 0600));
                    Places::GiveToOtherUser(file);
                  },
                  Place::None, "VUVI_DOV_ClientExist.lock: owned by uid 65534"},
        PlaceCase{"LockFileIsASymbolicLinkInTheUserRuntimeFolder", false,
                  [](Places& p) {
                    p.MakeUserFolder();
                    fs::create_symlink(p.runtime + "/elsewhere", p.user + "/" + kLockName);
                  },
                  Place::None, "VUVI_DOV_ClientExist.lock: a symbolic link"},
        PlaceCase{"SharedTempNameHeldByAnotherUser", true,
                  [](Places& p) {
                    p.settings.runtime_dir = "";
                    const std::string file = p.temp + "/VUVI_DOV_ClientExist-" + kUid + ".lock";
                    p.Hold(file);
                    Places::GiveToOtherUser(file);
                  },
                  Place::OwnTemp, ""},
        PlaceCase{"TempFolderOfAnotherUserAndNoRuntimeFolder", true,
                  [](Places& p) {
                    p.settings.runtime_dir = "";
                    mkdir(p.own.c_str(), 0700);
                    Places::GiveToOtherUser(p.own);
                  },
                  Place::None, "owned by uid 65534"},
        PlaceCase{"TempFolderIsASymbolicLinkAndNoRuntimeFolder", false,
                  [](Places& p) {
                    p.settings.runtime_dir = "";
                    fs::create_directory_symlink(p.runtime, p.own);
                  },
                  Place::None, "a symbolic link"},
        // The library's own folder is set right, whatever made its mode wrong.
        PlaceCase{"TempFolderWritableByOthersAndRuntimeFolderMissing", false,
                  [](Places& p) {
                    p.settings.runtime_dir = p.root + "/gone";
                    mkdir(p.own.c_str(), 0700);
                    chmod(p.own.c_str(), 0777);
                  },
                  Place::OwnTemp, ""},
        PlaceCase{"TempFolderMadeUnderUmask0777", false,
                  [](Places& p) {
                    p.settings.runtime_dir = "";
                    umask(0777);
                  },
                  Place::OwnTemp, ""},
        PlaceCase{"TempFolderUnderAFolderOthersMayRenameItIn", false,
                  [](Places& p) {
                    p.settings.runtime_dir = "";
                    chmod(p.temp.c_str(), 0777);
                  },
                  Place::None, "/tmp writable by others and not sticky"},
        PlaceCase{"TempFolderUnderAFolderOfAnotherUser", true,
                  [](Places& p) {
                    p.settings.runtime_dir = "";
                    Places::GiveToOtherUser(p.temp);
                  },
                  Place::None, "/tmp owned by uid 65534"},
        PlaceCase{"ExplicitFile", false,
                  [](Places& p) { p.settings.lock_file = p.root + "/explicit.lock"; },
                  Place::Explicit, ""},
        PlaceCase{"ExplicitFileOfAnotherUser", true,
                  [](Places& p) {
                    const std::string file = p.root + "/explicit.lock";
                    ::close(::open(file.c_str(), O_RDWR | O_CREAT, 0600));
                    Places::GiveToOtherUser(file);
                    p.settings.lock_file = file;
                  },
                  Place::None, "explicit.lock: owned by uid 65534"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientExistLockTest, AHeldLockIsNotSoughtElsewhereAndIsTakenOnceLetGo) {
  p.Hold(PathOf(Place::Runtime));
  EXPECT_FALSE(lock.acquire(p.settings));
  EXPECT_FALSE(fs::exists(p.own)) << "a held lock must not send the process to another place";
  ::close(p.holders.back());
  p.holders.pop_back();
  EXPECT_TRUE(lock.acquire(p.settings));
  EXPECT_EQ(lock.path(), PathOf(Place::Runtime));
  lock.release();
  EXPECT_EQ(lock.path(), "");
}

TEST_F(ClientExistLockTest, NoPlaceIsToldInOneLineNamingEachPlaceTried) {
  p.settings.runtime_dir = "runtime";
  chmod(p.temp.c_str(), 0777);
  const std::string errors = ErrorsOf([&] { EXPECT_FALSE(lock.acquire(p.settings)); });
  EXPECT_EQ(errors, "klvndrv: no link in this process, no place for its lock file: " + p.user +
                        ": No such file or directory; runtime: XDG_RUNTIME_DIR is a relative "
                        "path; " + p.own + ": " + p.temp + " writable by others and not sticky\n");
}

// Two processes of the user in different environments: the second finds the first's lock.
struct MeetCase {
  const char* name;
  bool userFolder;  // the user's own runtime folder is there
  std::function<void(Places&, klvn::LockSettings& first, klvn::LockSettings& second)> arrange;
  Place expected;
};

void PrintTo(const MeetCase& c, std::ostream* os) { *os << c.name; }

class TwoProcesses : public ClientExistLockTest, public testing::WithParamInterface<MeetCase> {};

TEST_P(TwoProcesses, MeetAtOneLock) {
  if (GetParam().userFolder) p.MakeUserFolder();
  klvn::LockSettings first = p.settings, second = p.settings;
  GetParam().arrange(p, first, second);
  ASSERT_TRUE(lock.acquire(first));
  EXPECT_EQ(lock.path(), PathOf(GetParam().expected));
  klvn::ClientExistLock other;
  EXPECT_FALSE(other.acquire(second)) << "a second lock at " << other.path();
}

INSTANTIATE_TEST_SUITE_P(
    Environments, TwoProcesses,
    testing::Values(
        MeetCase{"WithAndWithoutRuntimeFolder", true,
                 [](Places&, klvn::LockSettings&, klvn::LockSettings& second) {
                   second.runtime_dir = "";
                 },
                 Place::User},
        MeetCase{"WithoutAndWithRuntimeFolder", true,
                 [](Places&, klvn::LockSettings& first, klvn::LockSettings&) {
                   first.runtime_dir = "";
                 },
                 Place::User},
        MeetCase{"DifferentTempFolders", true,
                 [](Places& p, klvn::LockSettings& first, klvn::LockSettings& second) {
                   first.runtime_dir = second.runtime_dir = "";
                   second.temp_dir = p.root;
                 },
                 Place::User}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
