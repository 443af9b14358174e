// CPU time as the benchmarks count it.
#pragma once

#include <time.h>

#include <chrono>

namespace bench {

using Ms = std::chrono::duration<double, std::milli>;

// CPU time used so far by the whole process, or by what another CPU-time clock counts.
inline Ms cpu_time(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec t{};
  clock_gettime(clock, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace bench
