// Monitor benchmark: the run-status monitor's window (offscreen) with the real link library
// over a pty, against the gateway simulator in a process of its own that plays a live gateway
// and answers every frame at once. Prints the monitor's cycles per second next to the floor its
// exchanges set (every read is two exchanges, a poll and the word, each held by the link
// thread's 3 ms turn), and the program's CPU and wake-ups while the monitor runs, while the
// gateway is silent, and while the line is lost (the gateway gone and the port's name, a
// symbolic link as a USB adapter's stable name is, pointing at nothing).
//
//   monitor_bench [--short] [--shot picture.png]
//     --short: spans of a fifth, for a run that only checks it works
//     --shot:  also saves a picture of the window after 13 s
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "axisdata/Selection.h"
#include "CpuTime.h"
#include "GatewayMaster.h"
#include "LiveGateway.h"
#include "axisdata/Tables.h"
#include "editors/FormMonitor.h"
#include "editors/LinkWordReader.h"
#include "editors/MonitorPolling.h"
#include "editors/MonitorWords.h"
#include "platform/KlvnImports.h"
#include "resources/UiText.h"
#include "shell/LinkOpening.h"
#include "shell/ModuleMain.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::Ms;

constexpr double kTurnMs = 3.0;          // the link thread's pause after handing a frame over
constexpr int kExchangesPerRead = 2;     // the poll, then the word
constexpr auto kWarmUp = std::chrono::milliseconds(1000);
constexpr auto kMeasure = std::chrono::milliseconds(5000);
constexpr auto kSilent = std::chrono::milliseconds(3000);
constexpr auto kLost = std::chrono::milliseconds(3000);
// After the gateway falls silent or the line is lost: the monitor's slowest tick and the work of
// noticing it, the one greying of the picture and the one message, are not counted as the quiet
// state's cost.
constexpr auto kFrameWait = std::chrono::milliseconds(300);  // the library's, per silent read
constexpr auto kSettle = editors::MonitorPolling::kSilentTick +
                         editors::MonitorPolling::kQuickSilentTicks * kFrameWait +
                         std::chrono::milliseconds(500);
constexpr auto kLostNoticed = std::chrono::milliseconds(5000);  // the library takes ~300 ms
constexpr int kShortDivisor = 5;
constexpr auto kShotAt = std::chrono::seconds(13);  // the live gateway's first alarm is on

struct ReadCounts {
  std::map<std::uint16_t, long> arrived;  // by address
  long missed = 0;
};

// The library's bounded read, counting the words that arrived and those that did not.
class CountingReader : public editors::WordReader {
 public:
  explicit CountingReader(ReadCounts& counts) : counts_(counts) {}
  std::optional<std::int32_t> Read(std::int16_t axis, std::uint16_t address) override {
    const auto word = link_.Read(axis, address);
    if (word) ++counts_.arrived[address];
    else ++counts_.missed;
    return word;
  }

 private:
  editors::LinkWordReader link_;
  ReadCounts& counts_;
};

// The gateway in a child process; its device path comes back through a pipe. The child ends with
// this process, however that ends, so it never outlives a run (nor holds its output open).
pid_t StartGateway(std::string& device) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(1);
    close(fds[0]);
    vuz::sim::GatewaySimulator link;
    const std::string path = link.device_path() + "\n";
    if (write(fds[1], path.data(), path.size()) != static_cast<ssize_t>(path.size())) _exit(1);
    close(fds[1]);
    vuz::sim::GatewayMaster gateway(link);
    vuz::sim::LiveGatewayPlayer live(gateway.words);
    gateway.serve({.transfers = 0});
    _exit(0);
  }
  close(fds[1]);
  char buf[256] = {};
  const ssize_t n = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  if (n <= 1) return -1;
  device.assign(buf, static_cast<std::size_t>(n - 1));
  return pid;
}

void RunEvents(Clock::duration span) {
  QEventLoop loop;
  QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(span), &loop,
                     &QEventLoop::quit);
  loop.exec();
}

// Times any thread of the program went to sleep: each is a wake-up, what an idle program keeps
// few of. Unlike the CPU time, the count does not depend on the machine's load.
long Sleeps() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

struct Span {
  Ms wall, cpu;
  long wakeUps;
};

Span Measure(Clock::duration span) {
  const Ms cpu = bench::cpu_time();
  const long sleeps = Sleeps();
  const auto start = Clock::now();
  RunEvents(span);
  return {Clock::now() - start, bench::cpu_time() - cpu, Sleeps() - sleeps};
}

double CpuPercent(const Span& span) { return 100 * span.cpu.count() / span.wall.count(); }

double WakeUpsPerSecond(const Span& span) {
  return 1000 * static_cast<double>(span.wakeUps) / span.wall.count();
}

void PrintQuiet(const char* state, const Span& span) {
  std::printf("%-16s program CPU %5.2f %% of one core, %.0f wake-ups a second\n", state,
              CpuPercent(span), WakeUpsPerSecond(span));
}

// Lets events run until the library has lost the line, or the limit.
bool AwaitLostLine(Clock::duration limit) {
  const auto end = Clock::now() + limit;
  while (!shell::LineLost()) {
    if (Clock::now() > end) return false;
    RunEvents(std::chrono::milliseconds(10));
  }
  return true;
}

// The port's name: a symbolic link in a folder of its own, pointed at the gateway's device and,
// once the gateway is gone, at nothing; removed with its folder at the end.
class PortLink {
 public:
  PortLink() {
    std::string folder = (std::filesystem::temp_directory_path() / "monitor_bench.XXXXXX");
    if (mkdtemp(folder.data())) folder_ = folder;
  }
  ~PortLink() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  PortLink(const PortLink&) = delete;
  PortLink& operator=(const PortLink&) = delete;

  bool PointAt(const std::string& device) {
    if (folder_.empty()) return false;
    std::error_code failed;
    std::filesystem::remove(Path(), failed);
    std::filesystem::create_symlink(device, Path(), failed);
    return !failed;
  }
  bool PointAtNothing() { return PointAt(Path() + ".gone"); }
  std::string Path() const { return (folder_ / "port").string(); }

 private:
  std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string shot;
  bool brief = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--short") {
      brief = true;
    } else if (arg == "--shot" && i + 1 < argc) {
      shot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--short] [--shot picture.png]\n", argv[0]);
      return 2;
    }
  }
  const int divisor = brief ? kShortDivisor : 1;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  std::string device;
  const pid_t gateway = StartGateway(device);  // before any thread of this process starts
  if (gateway < 0) {
    std::fprintf(stderr, "the gateway simulator did not start\n");
    return 1;
  }
  QApplication app(argc, argv);
  resources::LoadUiText(4000);
  axisdata::InitActuatorTables();
  axisdata::AxisCount = 4;
  PortLink port;
  if (!port.PointAt(device)) {
    std::fprintf(stderr, "no port link to %s could be made\n", device.c_str());
    kill(gateway, SIGKILL);
    return 1;
  }
  shell::ComPortName = port.Path();  // the port chosen in the start wizard
  if (shell::OpenLink(shell::ComPortName) != shell::LinkOpening::Ready) {
    std::fprintf(stderr, "the link did not open on %s; another process using the library makes "
                 "it inert here: set KLVNDRV_LOCK_FILE to a file of its own\n", device.c_str());
    kill(gateway, SIGKILL);
    return 1;
  }

  ReadCounts counts;
  const auto started = Clock::now();
  FormMonitor monitor(std::make_unique<CountingReader>(counts));
  monitor.Form_Load();
  monitor.show();
  RunEvents(kWarmUp / divisor);
  counts = {};
  const Span online = Measure(kMeasure / divisor);

  long cycles = 0, reads = 0;
  for (const auto& [address, count] : counts.arrived) {
    reads += count;
    if (address >= editors::kAlarmHistoryWord &&
        address < editors::kAlarmHistoryWord + editors::kHistoryEntries) {
      cycles += count;
    }
  }
  if (cycles == 0) {
    std::fprintf(stderr, "the monitor completed no cycle\n");
    kill(gateway, SIGKILL);
    return 1;
  }
  const double msPerCycle = online.wall.count() / static_cast<double>(cycles);
  const double readsPerCycle = static_cast<double>(reads) / static_cast<double>(cycles);
  const double floorMs = readsPerCycle * kExchangesPerRead * kTurnMs;
  std::printf("monitor over a pty, gateway answering at once (%.0f s)\n",
              online.wall.count() / 1000);
  std::printf("  cycles                   %8ld   (%.2f per second)\n", cycles,
              1000 / msPerCycle);
  std::printf("  words read per cycle     %8.2f   (%d exchanges each; %ld did not arrive)\n",
              readsPerCycle, kExchangesPerRead, counts.missed);
  std::printf("  time per cycle           %8.1f ms\n", msPerCycle);
  std::printf("  floor of its exchanges   %8.1f ms   (%.2f per second; %.0f ms a turn)\n", floorMs,
              1000 / floorMs, kTurnMs);
  std::printf("  above the floor          %8.1f %%\n", 100 * (msPerCycle / floorMs - 1));
  std::printf("  program CPU              %8.2f %% of one core, %.0f wake-ups a second\n",
              CpuPercent(online), WakeUpsPerSecond(online));

  if (!shot.empty()) {
    RunEvents(kShotAt - (Clock::now() - started));
    const bool saved = monitor.grab().save(QString::fromStdString(shot));
    std::printf("  picture                  %s%s\n", shot.c_str(), saved ? "" : " (not saved)");
  }

  kill(gateway, SIGSTOP);  // the gateway falls silent
  RunEvents(kSettle / divisor);
  const Span silent = Measure(kSilent / divisor);
  PrintQuiet("gateway silent:", silent);

  // The adapter is pulled out: the gateway's side of the line goes and no device remains.
  port.PointAtNothing();
  kill(gateway, SIGKILL);
  waitpid(gateway, nullptr, 0);
  if (!AwaitLostLine(kLostNoticed)) {
    std::fprintf(stderr, "the library did not notice the lost line\n");
    return 1;
  }
  RunEvents(kSettle / divisor);
  const Span lost = Measure(kLost / divisor);
  PrintQuiet("line lost:", lost);

  monitor.Form_Unload();
  klvn::close_klvn();
  return 0;
}
