// The benchmarks' link on the gateway simulator's pty.
#pragma once

#include <cstdio>

#include "GatewaySimulator.h"
#include "klvndrv.h"

namespace bench {

// Opens the library's link on the simulator's device; false, with why on stderr, when it did not.
inline bool open_link(const vuz::sim::GatewaySimulator& link) {
  if (init_klvn_slave(link.device_path().c_str()) == 1) return true;
  std::fprintf(stderr,
               "the link did not open on %s (state %d, port error %d); another process using "
               "the library makes it inert here: set KLVNDRV_LOCK_FILE to a file of its own\n",
               link.device_path().c_str(), get_klvn_state(), get_sio_error());
  return false;
}

}  // namespace bench
