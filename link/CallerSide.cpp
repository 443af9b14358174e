/*
 * Pairs each caller with one command frame and one response. A request gets a fresh nonzero tag,
 * wakes the link thread and waits up to 300 ms for a frame bearing that tag. The tag then waits in
 * answered_frame until a response or a decline uses it. All this state lives in the shared Library
 * record under the call lock.
 */
#include "CallerSide.h"

#include <algorithm>
#include <utility>

#include "LinkBlock.h"
#include "Library.h"
#include "klvndrv.h"

namespace klvn {

namespace {
constexpr milliseconds kCallWait{300};
}

bool connect_link() {
  Library& lib = library();
  if (lib.inert) return false;
  if (lib.connected) return true;
  if (!lib.server_exist) return false;
  lib.connected = true;
  return true;
}

bool is_link_ready() {
  const Library& lib = library();
  return !lib.inert && lib.connected && lib.client_held && link_state() == KLVNDRV_STATE_READY;
}

LinkLock::LinkLock()
    : held_(library().client_held && library().resaurce.try_lock_for(kCallWait)) {}

LinkLock::~LinkLock() {
  if (held_) library().resaurce.unlock();
}

void signal_open_request() { library().init_event.set(); }

std::optional<CommandFields> request_command_frame() {
  Library& lib = library();
  // Tag 0 means no request, so wrapping skips it: 4294967295 + 1 gives 0, then 1.
  if (++lib.last_request == 0) ++lib.last_request;
  const std::uint32_t request = lib.last_request;
  lib.wanted = request;
  lib.rx_req_event.set();
  const bool arrived = lib.rx_event.wait_for_tag(request, kCallWait);
  lib.wanted = 0;
  lib.answered_frame = arrived ? request : 0;
  if (!arrived) return std::nullopt;
  return with_link_block([](const link_block& b) {
    CommandFields frame{b.received_letter, b.received_address, {}};
    std::copy_n(b.received_data, 8, frame.data.begin());
    return frame;
  });
}

// A frame gets one response or none: after either signal, a put has no frame to answer.
void signal_response_ready() {
  Library& lib = library();
  // Exchanging with 0 makes a second signal for the same frame do nothing.
  const std::uint32_t frame = std::exchange(lib.answered_frame, 0);
  if (frame != 0) lib.tx_event.set(frame);
}

void signal_no_response() {
  Library& lib = library();
  const std::uint32_t frame = std::exchange(lib.answered_frame, 0);
  if (frame == 0) return;
  lib.declined = frame;
  lib.tx_event.set(frame);
}

}  // namespace klvn
