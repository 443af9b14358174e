// Link burst benchmark: the link library against the gateway simulator over a pty, with a caller
// on a thread of its own asking for frames all the time. Prints how soon the link answers again
// after frames of a letter its caller does not answer, and the CPU the library uses while the
// line brings noise at the line's rate, unthrottled, and as one long stretch without STX.
//
//   link_burst_bench [--short]   --short: spans and counts of a tenth, for a run that only
//                                checks it works
#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "CpuTime.h"
#include "GatewaySimulator.h"
#include "klvndrv.h"
#include "OpenLink.h"
#include "ShortOption.h"

namespace {

using namespace vuz::sim;
using bench::Ms;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr char kUnexpected = 'X';
// How long the gateway waits for an answer (once the PC has read its frame) before it asks again.
constexpr milliseconds kGatewayWait{50};
constexpr auto kGiveUp = std::chrono::seconds(90);
constexpr std::int32_t kPollAnswer = 4;
constexpr double kLineBytesPerSecond = 115200 / 10.0;

int g_divisor = 1;  // 10 with --short

// A caller asking for frames one after the other on a thread of its own, until destroyed.
class Caller {
 public:
  explicit Caller(void (*ask)())
      : thread_([ask](std::stop_token stop) {
          while (!stop.stop_requested()) ask();
        }) {}

  // The CPU time its thread has used.
  Ms cpu() {
    clockid_t clock{};
    pthread_getcpuclockid(thread_.native_handle(), &clock);
    return bench::cpu_time(clock);
  }

 private:
  std::jthread thread_;
};

// The CPU time the link thread has used, as the scheduler counts it.
Ms link_thread_cpu() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (!std::getline(comm, name) || name != "klvn_link") continue;
    std::ifstream schedstat(task.path() / "schedstat");
    long long on_cpu_ns = 0;
    schedstat >> on_cpu_ns;
    return std::chrono::nanoseconds(on_cpu_ns);
  }
  return Ms(0);
}

struct CallerKind {
  const char* name;
  char answers;  // the one letter it answers
  void (*ask)();
};

const CallerKind kCallers[] = {
    {"poll answer (leaves it at once)", 'P',
     [] {
       std::int32_t data = 0;
       exec_poll_answer(&data, kPollAnswer);
     }},
    {"check, no put (window runs out)", 'R',
     [] {
       std::int32_t address = 0, data = 0;
       if (check_command(1, &address, &data) == 1) put_responce(1, data);
     }},
};

// Sends `letter` frames until one is answered; the time that took, nothing after kGiveUp.
std::optional<Ms> time_to_answer(GatewaySimulator& link, char letter) {
  const auto start = Clock::now();
  for (std::uint32_t n = 0; Clock::now() - start < kGiveUp; ++n) {
    link.send_command({letter, 0, n});
    if (link.await_response(kGatewayWait).response) return Clock::now() - start;
  }
  return std::nullopt;
}

std::string unexpected_frames(int count) {
  std::string frames;
  for (int i = 0; i < count; ++i)
    frames += command_frame({kUnexpected, static_cast<unsigned>(i % 256), 0});
  return frames;
}

struct Burst {
  const char* name;
  int frames;
  milliseconds gap;  // 0: all in one write
};

void print_recovery(GatewaySimulator& link) {
  const Burst bursts[] = {
      {"10 frames at once", 10, milliseconds(0)},
      {"100 frames at once", 100, milliseconds(0)},
      {"one every 20 ms for 3 s", 150 / g_divisor, milliseconds(20)},
  };
  std::printf("answered again after frames the caller does not answer (the gateway asking "
              "every %lld ms)\n",
              static_cast<long long>(kGatewayWait.count()));
  for (const CallerKind& kind : kCallers) {
    const Caller caller(kind.ask);
    for (const Burst& burst : bursts) {
      time_to_answer(link, kind.answers);  // the link answers before the burst
      if (burst.gap.count() == 0) {
        link.send(unexpected_frames(burst.frames));
      } else {
        for (int i = 0; i < burst.frames; ++i) {
          link.send(unexpected_frames(1));
          std::this_thread::sleep_for(burst.gap);
        }
      }
      const auto took = time_to_answer(link, kind.answers);
      std::printf("  %-32s %-24s ", kind.name, burst.name);
      if (took) std::printf("%8.0f ms after the last\n", took->count());
      else std::printf("no answer within %lld s\n", static_cast<long long>(kGiveUp.count()));
    }
  }
}

// Bytes of anything but STX.
std::string noise(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    const auto value = static_cast<unsigned>(random() % 255);
    byte = static_cast<char>(value >= static_cast<unsigned>(kStx) ? value + 1 : value);
  }
  return bytes;
}

// CPU the library uses (its link thread, and the caller's thread in its calls) while `gateway`
// runs on this thread.
struct Load {
  Ms wall, library_cpu;
};
Load measure(Caller& caller, const std::function<void()>& gateway) {
  const Ms before = link_thread_cpu() + caller.cpu();
  const auto start = Clock::now();
  gateway();
  const Ms wall = Clock::now() - start;
  return {wall, link_thread_cpu() + caller.cpu() - before};
}

struct Flood {
  const char* name;
  std::size_t piece;    // bytes a write
  microseconds every;   // between writes; 0: as fast as the pty takes them
};

void print_floods(GatewaySimulator& link) {
  const auto span = std::chrono::milliseconds(3000 / g_divisor);
  const microseconds line_piece(static_cast<long long>(16 * 1e6 / kLineBytesPerSecond));
  const microseconds line_byte(static_cast<long long>(1e6 / kLineBytesPerSecond));
  const Flood floods[] = {
      {"none (a silent line)", 0, microseconds(10000)},
      {"line rate, 16-byte pieces", 16, line_piece},
      {"line rate, single bytes", 1, line_byte},
      {"unthrottled, 4 KB writes", 4096, microseconds(0)},
  };
  const std::string bytes = noise(4096);
  Caller caller(kCallers[0].ask);
  std::printf("\nnoise without STX, a caller waiting for polls (%.1f s each)\n",
              std::chrono::duration<double>(span).count());
  for (const Flood& flood : floods) {
    std::size_t sent = 0;
    const Load load = measure(caller, [&] {
      const auto start = Clock::now();
      for (auto next = start; Clock::now() - start < span; next += flood.every) {
        if (flood.every.count() != 0) std::this_thread::sleep_until(next);
        link.send(std::string_view(bytes).substr(sent % bytes.size(), flood.piece));
        sent += flood.piece;
      }
    });
    std::printf("  %-26s %9.1f KB/s   library CPU %6.2f %% of one core\n", flood.name,
                static_cast<double>(sent) / load.wall.count(),
                100 * load.library_cpu.count() / load.wall.count());
    time_to_answer(link, 'P');  // the pty empties before the next
  }

  const std::size_t stretch = (1 << 20) / static_cast<std::size_t>(g_divisor);
  std::optional<Ms> answered;
  const Load load = measure(caller, [&] {
    link.send(noise(stretch));
    answered = time_to_answer(link, 'P');
  });
  const std::string name = std::to_string(stretch >> 10) + " KB in one go, then polls";
  std::printf("  %-26s %9.0f ms to the next answered poll, library CPU %.2f %% of one core\n",
              name.c_str(), answered ? load.wall.count() : -1.0,
              100 * load.library_cpu.count() / load.wall.count());
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<bool> shortRun = bench::short_option(argc, argv);
  if (!shortRun) return 2;
  const bool brief = *shortRun;
  g_divisor = brief ? 10 : 1;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes
  GatewaySimulator link;
  if (!bench::open_link(link)) return 1;
  print_recovery(link);
  print_floods(link);
  close_klvn();
  return 0;
}
