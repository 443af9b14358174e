// Receiving command frames: what the line has is read in one go and scanned; bytes up to STX are
// skipped, and a frame is the 16 bytes from STX on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "ByteLine.h"
#include "Frame.h"

namespace klvn {

enum class ReceiveEnd {
  Frame,     // a valid command frame
  Invalid,   // 16 bytes from STX on that are no valid frame; dropped
  TimedOut,  // no STX, or fewer than 15 bytes after it, within the read time-out
  Stopped,   // `stop` said so while no frame had started
  LineLost,  // the line hung up or its device failed
};

struct Receipt {
  ReceiveEnd end = ReceiveEnd::TimedOut;
  CommandFields fields{};  // for Frame
};

// Bytes read past the end of a frame stay here for the next receive, as the front of the line's
// input queue; they go when the line's input is purged. So a frame that no caller takes (its
// caller gave up, or it is invalid) leaves the next one where it was, as the port's queue would;
// and once a frame has been handed over, its exchange ends with a purge (the response, or its
// window running out unanswered), which drops them as stale with the rest of the queue.
class FrameReceiver {
 public:
  // Reads one command frame into `frame` within the read time-outs of `timeouts` (each read of n
  // bytes: constant + multiplier x n; noise keeps the wait for STX going). `stop` is asked only
  // until STX arrives: the rest of a started frame is read whoever waits, since the frame
  // belongs to the request that waited when its STX came. `started` is told when STX is found.
  Receipt receive(ByteLine& line, const TimeoutRecord& timeouts, FrameBytes& frame,
                  const std::function<bool()>& stop, const std::function<void()>& started);

 private:
  // Enough for the bytes a serial line or a pty hands over at once, with room to spare.
  static constexpr std::size_t kReadAhead = 1024;
  // Some lines hand noise over byte by byte. Once reads in a row have brought only noise, and
  // the last one took all the line had, what follows gathers for a pause before it is read: a
  // flood at the line's rate costs a read per pause, not one a byte. A backlog is still read at
  // full speed; a frame behind a flood waits at most one pause more, one behind a stray byte
  // does not wait.
  static constexpr int kNoiseReadsBeforePause = 2;
  static constexpr std::chrono::microseconds kNoisePause{5000};

  std::size_t pending() const { return end_ - begin_; }
  void drop_pending() { begin_ = end_ = 0; }
  // Reads what the line has after the pending bytes (moved to the front first).
  LineRead read_more(ByteLine& line, LineClock::time_point deadline,
                     const std::function<bool()>& stop);

  std::array<std::uint8_t, kReadAhead> bytes_{};  // [begin_, end_) not yet used
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::uint32_t purges_seen_ = 0;
};

}  // namespace klvn
