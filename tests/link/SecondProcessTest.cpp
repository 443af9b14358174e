// A second process that loads the library while another one uses it gets an instance that does
// nothing, and the first one's shutdown does not wait for it; also when the lock file cannot be
// had where it would normally lie, as for a user who inherited another user's runtime folder, and
// when the two were started from different working folders. A process that finds no place for
// the lock file gets no link and says why.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LinkTestSupport.h"

extern char** environ;

namespace vuz::test {
namespace {

// The helper program, its output read line by line. By default it runs with this process's
// environment (and so its lock file) as this user.
class SecondUser {
 public:
  struct Options {
    std::optional<std::vector<std::string>> environment;
    std::optional<uid_t> user;
    bool hold = false;           // keeps the library until this object ends
    std::string folder;          // working folder; empty: this process's
    std::optional<mode_t> mask;  // umask; none: this process's
    bool errors = false;         // keeps its standard error for errors(); not with `hold`
  };

  explicit SecondUser(const std::string& port) : SecondUser(port, Options{}) {}
  SecondUser(const std::string& port, const Options& options) {
    int out[2], in[2], err[2];
    if (pipe(out) != 0 || pipe(in) != 0 || pipe(err) != 0) return;
    // Everything the child needs is made before the fork: after it, only exec-safe calls.
    const std::string program = KLVNDRV_SECOND_USER;
    std::vector<std::string> args = {program, port};
    if (options.hold) args.push_back("hold");
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = options.environment.value_or(std::vector<std::string>{});
    if (options.environment) {
      for (std::string& e : env) envp.push_back(e.data());
      envp.push_back(nullptr);
    }
    char** const environment = options.environment ? envp.data() : environ;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(in[0], STDIN_FILENO);
      if (options.errors) dup2(err[1], STDERR_FILENO);
      for (int fd : {out[0], out[1], in[0], in[1], err[0], err[1]}) ::close(fd);
      if (options.user && (setgroups(0, nullptr) != 0 || setgid(*options.user) != 0 ||
                           setuid(*options.user) != 0)) {
        _exit(3);
      }
      if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(5);
      if (options.mask) umask(*options.mask);
      execve(program.c_str(), argv.data(), environment);
      _exit(4);
    }
    for (int fd : {out[1], in[0], err[1]}) ::close(fd);
    input_ = in[1];
    output_ = fdopen(out[0], "r");
    errors_ = fdopen(err[0], "r");
  }
  ~SecondUser() {
    if (input_ >= 0) ::close(input_);
    for (std::FILE* f : {output_, errors_}) {
      if (f) std::fclose(f);
    }
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool started() const { return pid_ > 0 && output_; }
  std::string next_line() {
    char line[256] = {};
    if (!std::fgets(line, sizeof line, output_)) return {};
    return line;
  }
  // All it wrote on standard error, once it has ended.
  std::string errors() {
    std::string text;
    for (int c; (c = std::fgetc(errors_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

  struct InitResult {
    int init = -1, state = -1;
    long long ms = -1;
  };
  // The init's result line, once "loaded" has come.
  ::testing::AssertionResult init_result(InitResult& result) {
    const std::string loaded = next_line();
    if (loaded != "loaded\n") return ::testing::AssertionFailure() << "not loaded: " << loaded;
    const std::string line = next_line();
    if (std::sscanf(line.c_str(), "init=%d state=%d ms=%lld", &result.init, &result.state,
                    &result.ms) != 3) {
      return ::testing::AssertionFailure() << "no init result: " << line;
    }
    return ::testing::AssertionSuccess();
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  std::FILE* output_ = nullptr;
  std::FILE* errors_ = nullptr;
};

TEST_F(LinkTest, SecondProcessGetsAnInertInstance) {
  SecondUser second(gateway.device_path());
  ASSERT_TRUE(second.started());
  ASSERT_EQ(second.next_line(), "loaded\n");

  // This process keeps a working link meanwhile, and lets go of it without waiting for the
  // other process.
  open_link();
  ASSERT_EQ(close_klvn(), 1);
  EXPECT_TRUE(link_thread_gone());

  int init = -1, state = -1;
  long long ms = -1;
  const std::string result = second.next_line();
  ASSERT_EQ(std::sscanf(result.c_str(), "init=%d state=%d ms=%lld", &init, &state, &ms), 3) << result;
  EXPECT_EQ(init, 0);
  EXPECT_EQ(state, 0);
  EXPECT_GE(ms, 5000) << "the init did not try for about 5 s";
}

// The folders of a case: a root open to all, a temporary folder as /tmp is, and a working folder
// for each process; its processes get an environment without this one's lock file and places.
class OwnPlaces : public LinkTest {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vuz-second-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    root_ = tmpl;
    ASSERT_EQ(chmod(root_.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(temp().c_str(), 0700), 0);
    ASSERT_EQ(chmod(temp().c_str(), 01777), 0);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string temp() const { return root_ + "/tmp"; }

  // This process's environment without its own lock file and places, and with these.
  static std::vector<std::string> environment(const std::string& runtime, const std::string& temp) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const auto named = [&entry](const char* name) { return entry.rfind(name, 0) == 0; };
      if (!named("KLVNDRV_LOCK_FILE=") && !named("XDG_RUNTIME_DIR=") && !named("TMPDIR="))
        environment.push_back(entry);
    }
    environment.push_back("XDG_RUNTIME_DIR=" + runtime);
    environment.push_back("TMPDIR=" + temp);
    return environment;
  }

  // A working folder of `user`'s own holding a folder "runtime" of theirs.
  std::string working_folder(const std::string& name, uid_t user) const {
    const std::string folder = root_ + "/" + name, runtime = folder + "/runtime";
    EXPECT_EQ(mkdir(folder.c_str(), 0755), 0);
    EXPECT_EQ(mkdir(runtime.c_str(), 0700), 0);
    for (const std::string& f : {folder, runtime}) EXPECT_EQ(lchown(f.c_str(), user, user), 0);
    return folder;
  }

  std::string root_;
};

constexpr uid_t kOtherUser = 65534;

// Where the runtime folder cannot hold the lock file for the user the processes run as.
struct RuntimeCase {
  const char* name;
  bool asOtherUser;  // both processes run as another user, the runtime folder stays this one's
  const char* runtime;  // XDG_RUNTIME_DIR: "/x" is the case's folder x (only "/runtime" is
                        // there, this user's); "x" is relative, found in each working folder
  mode_t mask;          // umask of both
};
void PrintTo(const RuntimeCase& c, std::ostream* os) { *os << c.name; }

class UnusableRuntimeFolder : public OwnPlaces, public testing::WithParamInterface<RuntimeCase> {};

TEST_P(UnusableRuntimeFolder, StillLetsOnlyOneProcessHaveAWorkingLink) {
  const RuntimeCase& c = GetParam();
  if (c.asOtherUser && geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  const uid_t user = c.asOtherUser ? kOtherUser : geteuid();
  ASSERT_EQ(mkdir((root_ + "/runtime").c_str(), 0700), 0);  // this user's
  const std::string runtime = c.runtime[0] == '/' ? root_ + c.runtime : c.runtime;

  sim::GatewaySimulator other, later;
  SecondUser::Options options;
  options.environment = environment(runtime, temp());
  options.hold = true;
  options.mask = c.mask;
  if (c.asOtherUser) {
    options.user = kOtherUser;
    for (const std::string& device :
         {gateway.device_path(), other.device_path(), later.device_path()}) {
      ASSERT_EQ(chmod(device.c_str(), 0666), 0);
    }
  }

  options.folder = working_folder("first", user);
  auto first = std::make_unique<SecondUser>(gateway.device_path(), options);
  ASSERT_TRUE(first->started());
  SecondUser::InitResult firstResult;
  ASSERT_TRUE(first->init_result(firstResult));
  EXPECT_EQ(firstResult.init, 1);
  EXPECT_EQ(firstResult.state, 4);

  options.hold = false;
  options.folder = working_folder("second", user);
  SecondUser second(other.device_path(), options);
  ASSERT_TRUE(second.started());
  SecondUser::InitResult secondResult;
  ASSERT_TRUE(second.init_result(secondResult));
  EXPECT_EQ(secondResult.init, 0) << "a second working link";
  EXPECT_EQ(secondResult.state, 0);

  // Once the first has ended, the lock it left is the next one's to take.
  first.reset();
  SecondUser third(later.device_path(), options);
  ASSERT_TRUE(third.started());
  SecondUser::InitResult thirdResult;
  ASSERT_TRUE(third.init_result(thirdResult));
  EXPECT_EQ(thirdResult.init, 1) << "the lock file left unusable";
}

INSTANTIATE_TEST_SUITE_P(
    Runtime, UnusableRuntimeFolder,
    testing::Values(RuntimeCase{"Missing", false, "/gone", 022},
                    RuntimeCase{"OfAnotherUserAsAfterSudo", true, "/runtime", 022},
                    RuntimeCase{"RelativeFromDifferentWorkingFolders", false, "runtime", 022},
                    // The folder and lock file made with no rights are set right.
                    RuntimeCase{"OfAnotherUserUnderUmask0777", true, "/runtime", 0777}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnPlaces, NoPlaceForTheLockFileGivesNoLinkAndSaysWhy) {
  if (access(("/run/user/" + std::to_string(geteuid())).c_str(), F_OK) == 0)
    GTEST_SKIP() << "this user's runtime folder would hold the lock file";
  const std::string open = root_ + "/open";  // others could rename the library's folder away
  ASSERT_EQ(mkdir(open.c_str(), 0777), 0);
  ASSERT_EQ(chmod(open.c_str(), 0777), 0);
  SecondUser::Options options;
  options.environment = environment("runtime", open);
  options.errors = true;
  SecondUser alone(gateway.device_path(), options);
  ASSERT_TRUE(alone.started());
  SecondUser::InitResult result;
  ASSERT_TRUE(alone.init_result(result));
  EXPECT_EQ(result.init, 0);
  EXPECT_EQ(result.state, 0);
  const std::string errors = alone.errors();
  EXPECT_EQ(errors.rfind("klvndrv: no link in this process, no place for its lock file: ", 0), 0u)
      << errors;
  EXPECT_NE(errors.find("runtime: XDG_RUNTIME_DIR is a relative path; "), std::string::npos)
      << errors;
  EXPECT_NE(errors.find(open + " writable by others and not sticky\n"), std::string::npos)
      << errors;
  EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "not one line: " << errors;
}

}  // namespace
}  // namespace vuz::test
