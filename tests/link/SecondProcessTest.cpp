// A second process that loads the library while another one uses it gets an instance that does
// nothing, and the first one's shutdown does not wait for it; also when the two were started from
// different working folders, and the lock an ended process leaves is the next one's to take. A
// process that finds no place for the lock file gets no link and says why. Where the lock lies
// without a file named outright is tested on the places alone, with their roots moved.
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
// environment, and so its lock file.
class SecondUser {
 public:
  struct Options {
    std::optional<std::vector<std::string>> environment;
    bool hold = false;    // keeps the library until this object ends
    std::string folder;   // working folder; empty: this process's
    bool errors = false;  // keeps its standard error for errors(); not with `hold`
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
      if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(5);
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

// Processes of a case with a lock file of the case's own, named outright, so that they never meet
// the machine's places or another test's lock, each started in a working folder of its own.
class OwnPlaces : public LinkTest {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vuz-second-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    root_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // This process's environment with `lock_file` in place of its own.
  static std::vector<std::string> environment(const std::string& lock_file) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      if (std::string(*e).rfind("KLVNDRV_LOCK_FILE=", 0) != 0) environment.push_back(*e);
    }
    environment.push_back("KLVNDRV_LOCK_FILE=" + lock_file);
    return environment;
  }

  std::string working_folder(const std::string& name) const {
    const std::string folder = root_ + "/" + name;
    EXPECT_EQ(mkdir(folder.c_str(), 0755), 0);
    return folder;
  }

  std::string root_;
};

TEST_F(OwnPlaces, ALockLeftByAnEndedProcessIsTheNextOnes) {
  sim::GatewaySimulator other, later;
  SecondUser::Options options;
  options.environment = environment(root_ + "/named.lock");
  options.hold = true;
  options.folder = working_folder("first");
  auto first = std::make_unique<SecondUser>(gateway.device_path(), options);
  ASSERT_TRUE(first->started());
  SecondUser::InitResult firstResult;
  ASSERT_TRUE(first->init_result(firstResult));
  EXPECT_EQ(firstResult.init, 1);
  EXPECT_EQ(firstResult.state, 4);

  options.hold = false;
  options.folder = working_folder("second");
  SecondUser second(other.device_path(), options);
  ASSERT_TRUE(second.started());
  SecondUser::InitResult secondResult;
  ASSERT_TRUE(second.init_result(secondResult));
  EXPECT_EQ(secondResult.init, 0) << "a second working link";
  EXPECT_EQ(secondResult.state, 0);

  first.reset();
  SecondUser third(later.device_path(), options);
  ASSERT_TRUE(third.started());
  SecondUser::InitResult thirdResult;
  ASSERT_TRUE(third.init_result(thirdResult));
  EXPECT_EQ(thirdResult.init, 1) << "the lock file left unusable";
}

// A relative name would be a file of its own in each process's working folder.
TEST_F(OwnPlaces, ARelativeLockFileGivesNoLinkAndSaysWhy) {
  SecondUser::Options options;
  options.environment = environment("named.lock");
  options.folder = working_folder("first");
  options.errors = true;
  SecondUser alone(gateway.device_path(), options);
  ASSERT_TRUE(alone.started());
  SecondUser::InitResult result;
  ASSERT_TRUE(alone.init_result(result));
  EXPECT_EQ(result.init, 0);
  EXPECT_EQ(result.state, 0);
  EXPECT_EQ(alone.errors(),
            "klvndrv: no link in this process, no place for its lock file: named.lock: "
            "KLVNDRV_LOCK_FILE is a relative path\n");
  EXPECT_FALSE(std::filesystem::exists(root_ + "/first/named.lock"));
}

}  // namespace
}  // namespace vuz::test
