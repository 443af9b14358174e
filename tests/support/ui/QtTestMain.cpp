// main() for window tests: one QApplication for the whole test program, on the offscreen
// platform unless the caller chose another, with the program's input gate.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "axisdata/TransferLoop.h"
#include "platform/InputGate.h"

namespace {

// Threads of Qt's global pool name themselves so (the kernel keeps 15 characters).
constexpr char kPooledThreadName[] = "Thread (pooled)";

bool PooledThreadAlive() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return false;
  bool alive = false;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    std::string name;
    std::getline(std::ifstream("/proc/self/task/" + std::string(task->d_name) + "/comm"), name);
    alive = alive || name == kPooledThreadName;
  }
  closedir(tasks);
  return alive;
}

// The application's destructor returns once the pool's threads have finished their work, a
// moment before each has dropped its last hold on Qt's data on its way out. The leak check at
// exit does not look at a thread still on that way, so it waits until they have gone.
void AwaitPooledThreadsGone() {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (PooledThreadAlive() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

int RunTests(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VUZOvid"));
  QApplication::setQuitOnLastWindowClosed(false);
  platform::InstallInputGate(axisdata::LoopRunning);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int result = RunTests(argc, argv);
  AwaitPooledThreadsGone();
  return result;
}
