#include "platform/UiServices.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/ConsoleUi.h"

namespace platform {

namespace {

UiServices* g_services = nullptr;

// How often events run beside a blocking call: often enough for the pointer and repaints to
// follow without delay.
constexpr std::chrono::milliseconds kEventSlice{10};

// Shows the busy pointer for its lifetime, whatever way the scope is left.
class BusyPointer {
 public:
  explicit BusyPointer(UiServices& ui) : ui_(ui) { ui_.ShowBusy(true); }
  ~BusyPointer() { ui_.ShowBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  UiServices& ui_;
};

}  // namespace

void UiServices::RunHere(const std::function<void()>& work) noexcept {
  try {
    work();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vuzovid: work beside the windows failed: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "vuzovid: work beside the windows failed\n");
  }
}

void UiServices::RunBeside(const std::function<void()>& work) {
  const BusyPointer busy(*this);
  std::mutex mutex;
  std::condition_variable returned;
  bool done = false;
  std::thread worker;
  try {
    worker = std::thread([&] {
      RunHere(work);
      const std::lock_guard<std::mutex> lock(mutex);
      done = true;
      returned.notify_one();
    });
  } catch (const std::system_error&) {
    RunHere(work);  // no thread to be had: the windows wait instead
    return;
  }
  // Whatever way this is left, the work, which uses this frame, has ended first.
  const struct Joiner {
    std::thread& worker;
    ~Joiner() { worker.join(); }
  } joiner{worker};
  // Events run at least once, also when the work has returned before this thread first looks:
  // how soon that is depends on the machine's load, and what runs beside the work must not.
  std::unique_lock<std::mutex> lock(mutex);
  do {
    lock.unlock();
    ProcessEvents();
    lock.lock();
    returned.wait_for(lock, kEventSlice, [&done] { return done; });
  } while (!done);
}

UiServices& Ui() {
  static ConsoleUi console;
  return g_services != nullptr ? *g_services : console;
}

void SetUi(UiServices* services) { g_services = services; }

void Warn(const std::string& text) {
  Ui().MessageBox(text, MsgButtons::Ok, MsgIcon::Exclamation, "");
}

}  // namespace platform
