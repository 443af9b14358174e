// Work beside the windows always gives the program back: events run while it blocks, the busy
// pointer goes when it ends however it ends, without a thread it runs at once; and programs
// without windows run it at once with no services installed.
#include "platform/UiServices.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Services that count the events they let run and the busy pointer's state.
struct CountingUi : platform::UiServices {
  platform::MsgAnswer MessageBox(const std::string&, platform::MsgButtons, platform::MsgIcon,
                                 const std::string&) override {
    return platform::MsgAnswer::Ok;
  }
  std::optional<std::string> FileDialog(const platform::FileDialogRequest&) override {
    return std::nullopt;
  }
  bool OpenDocument(const std::string&) override { return false; }
  void ProcessEvents() override { ++eventRuns; }
  void ShowModal(platform::ModalWindow&) override {}
  void ShowBusy(bool busy) override {
    busyDepth += busy ? 1 : -1;
    busyShown = busyShown || busy;
  }

  std::atomic<int> eventRuns = 0;
  int busyDepth = 0;
  bool busyShown = false;
};

TEST(RunBeside, EventsRunUnderTheBusyPointerUntilTheWorkHasReturned) {
  CountingUi ui;
  std::thread::id workThread;
  ui.RunBeside([&] {
    workThread = std::this_thread::get_id();
    const int seen = ui.eventRuns;
    while (ui.eventRuns < seen + 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  EXPECT_NE(workThread, std::this_thread::get_id());
  EXPECT_GE(ui.eventRuns, 3);
  EXPECT_TRUE(ui.busyShown);
  EXPECT_EQ(ui.busyDepth, 0);
}

TEST(RunBeside, EventsRunOnceAlsoBesideWorkThatReturnsAtOnce) {
  // Whether the work has returned before the events are first let run depends on the load.
  CountingUi ui;
  for (int call = 1; call <= 20; ++call) {
    ui.RunBeside([] {});
    EXPECT_GE(ui.eventRuns, call);
  }
  EXPECT_EQ(ui.busyDepth, 0);
}

TEST(RunBeside, AnExceptionOfTheWorkIsToldAndGoesNoFurther) {
  CountingUi ui;
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(ui.RunBeside([] { throw std::runtime_error("port gone"); }));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("port gone"), std::string::npos);
  EXPECT_EQ(ui.busyDepth, 0);
}

TEST(RunBeside, WithoutAThreadToBeHadTheWorkRunsAtOnce) {
  // A process that may start no thread: another user's, with no processes left to that user.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (nobody == nullptr || setuid(nobody->pw_uid) != 0) _exit(3);
    }
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) _exit(3);
    CountingUi ui;
    std::thread::id workThread;
    ui.RunBeside([&workThread] { workThread = std::this_thread::get_id(); });
    const bool ranHere = workThread == std::this_thread::get_id();
    _exit(ranHere && ui.busyDepth == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "no user to start the process as";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(UiServices, WithNoneInstalledWorkRunsAtOnceAndMessagesGoToStandardError) {
  platform::SetUi(nullptr);
  std::thread::id workThread;
  platform::Ui().RunBeside([&workThread] { workThread = std::this_thread::get_id(); });
  EXPECT_EQ(workThread, std::this_thread::get_id());
  testing::internal::CaptureStderr();
  platform::Warn("The port is gone.");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "The port is gone.\n");
}

}  // namespace
