/*
 * Helpers the link tests share: a thread that calls one PC function over and over, one poll
 * answer, a check of the gateway's next response frame, and a search of this process's threads by
 * name under /proc/self/task, repeated until the link thread is gone.
 */
#include "LinkTestSupport.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vuz::test {

// The jthread asks for a stop and joins on destruction; the loop sees the stop only between calls,
// so each call to ask must return.
CallerThread::CallerThread(void (*ask)())
    : thread_([ask](std::stop_token stop) {
        while (!stop.stop_requested()) ask();
      }) {}

void answer_one_poll() {
  int32_t poll_data = 0;
  exec_poll_answer(&poll_data, 4);
}

::testing::AssertionResult next_response_is(sim::GatewaySimulator& gateway, char letter,
                                            std::uint32_t data) {
  const auto reply = gateway.read_response();
  if (!reply.response) return ::testing::AssertionFailure() << reply.error;
  if (reply.response->letter != letter || reply.response->data != data)
    return ::testing::AssertionFailure() << "got " << sim::printable(reply.bytes);
  return ::testing::AssertionSuccess();
}

bool link_thread_running() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    // Only an exact name matches; a thread whose comm cannot be read is passed over.
    if (std::getline(comm, name) && name == "klvn_link") return true;
  }
  return false;
}

bool link_thread_gone() {
  // A joined thread can linger in /proc for a moment after the join returns.
  for (int i = 0; i < 100 && link_thread_running(); ++i)
    std::this_thread::sleep_for(milliseconds(20));
  return !link_thread_running();
}

}  // namespace vuz::test
