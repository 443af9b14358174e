#include "FrameReceiver.h"

#include <algorithm>
#include <cstring>

namespace klvn {

namespace {

LineClock::time_point read_deadline(const TimeoutRecord& timeouts, std::size_t count) {
  return LineClock::now() +
         std::chrono::milliseconds(timeouts.read_constant_ms + timeouts.read_multiplier_ms * count);
}

}  // namespace

LineRead FrameReceiver::read_more(ByteLine& line, LineClock::time_point deadline,
                                  const std::function<bool()>& stop) {
  std::memmove(bytes_.data(), bytes_.data() + begin_, pending());
  end_ = pending();
  begin_ = 0;
  const LineRead got = line.read_some(bytes_.data() + end_, bytes_.size() - end_, deadline, stop);
  end_ += got.bytes;
  return got;
}

Receipt FrameReceiver::receive(ByteLine& line, const TimeoutRecord& timeouts, FrameBytes& frame,
                               const std::function<bool()>& stop,
                               const std::function<void()>& started) {
  int noise_reads = 0;        // reads in a row that brought no STX
  bool line_emptied = false;  // the last read took all the line had
  for (;;) {
    if (line.purges() != purges_seen_) {
      purges_seen_ = line.purges();
      drop_pending();
    }
    if (stop()) return {ReceiveEnd::Stopped};
    const auto* begin = bytes_.data() + begin_;
    const auto* stx = static_cast<const std::uint8_t*>(std::memchr(begin, kStx, pending()));
    if (stx) {
      begin_ += static_cast<std::size_t>(stx - begin);
      break;
    }
    drop_pending();  // noise
    if (noise_reads >= kNoiseReadsBeforePause && line_emptied) line.let_gather(kNoisePause);
    // Timed as a read of one byte, as the wait for STX is; any byte starts the next.
    const LineRead got = read_more(line, read_deadline(timeouts, 1), stop);
    if (got.lost) return {ReceiveEnd::LineLost};
    if (got.bytes == 0) return {stop() ? ReceiveEnd::Stopped : ReceiveEnd::TimedOut};
    ++noise_reads;
    line_emptied = got.bytes < bytes_.size();
  }
  started();

  if (pending() < kFrameSize) {
    const auto deadline = read_deadline(timeouts, kFrameSize - pending());
    const auto never = [] { return false; };
    while (pending() < kFrameSize) {
      const LineRead got = read_more(line, deadline, never);
      if (got.lost) return {ReceiveEnd::LineLost};
      if (got.bytes == 0) {
        drop_pending();  // the cut frame is gone, as the read of its rest would have taken it
        return {ReceiveEnd::TimedOut};
      }
    }
  }
  std::copy_n(bytes_.data() + begin_, kFrameSize, frame.begin());
  begin_ += kFrameSize;
  const auto fields = parse_command_frame(frame);
  if (!fields) return {ReceiveEnd::Invalid};
  return {ReceiveEnd::Frame, *fields};
}

}  // namespace klvn
