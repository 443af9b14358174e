// What comes in while a frame's exchange runs is stale once it ends, answered or not: the
// gateway waits milliseconds for an answer, so frames nobody answers cost the link one response
// window at most, not one each.
#include <optional>
#include <string>
#include <thread>

#include "LinkTestSupport.h"

namespace vuz::test {
namespace {

using Clock = std::chrono::steady_clock;
using sim::command_frame;

// Longer than the 300 ms the link thread keeps a frame's response window open.
constexpr milliseconds kPastTheWindow{450};
// How long the gateway waits for an answer before it sends its frame again.
constexpr milliseconds kGatewayWait{50};
// Far below the 0.3 s a frame it cost before (30 s for 100 frames), far above one window.
constexpr milliseconds kAnsweredAgainWithin{2000};

// The gateway sends `letter` frames until one is answered, or the bound passes.
std::optional<milliseconds> time_to_answer(sim::GatewaySimulator& gateway, char letter) {
  const auto start = Clock::now();
  for (std::uint32_t n = 0; Clock::now() - start < kAnsweredAgainWithin; ++n) {
    gateway.send_command({letter, 0, n});
    if (gateway.read_response(kGatewayWait).response)
      return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  }
  return std::nullopt;
}

// Another letter is left to run out its window.
void answer_reads_only() {
  int32_t address = 0, data = 0;
  if (check_command(1, &address, &data) == 1) put_responce(1, data);
}

struct Burst {
  const char* name;
  void (*ask)();      // one call of the PC's
  char answered;     // the letter it answers
  int frames;        // of a letter it does not answer
  milliseconds gap;  // between them; 0: all in one write
};

void PrintTo(const Burst& burst, std::ostream* out) { *out << burst.name; }

class BurstTest : public LinkTest, public ::testing::WithParamInterface<Burst> {};

TEST_P(BurstTest, LinkAnswersAgainSoonAfterIt) {
  open_link();
  const Burst& burst = GetParam();
  const CallerThread caller(burst.ask);
  ASSERT_TRUE(time_to_answer(gateway, burst.answered)) << "not answered before the burst";
  const std::string frame = command_frame({'X', 0, 0});
  if (burst.gap.count() == 0) {
    std::string frames;
    for (int i = 0; i < burst.frames; ++i) frames += frame;
    gateway.send(frames);
  } else {
    for (int i = 0; i < burst.frames; ++i) {
      gateway.send(frame);
      std::this_thread::sleep_for(burst.gap);
    }
  }
  const auto took = time_to_answer(gateway, burst.answered);
  ASSERT_TRUE(took) << "not answered within " << kAnsweredAgainWithin.count() << " ms";
  RecordProperty("answered_again_ms", static_cast<int>(took->count()));
}

INSTANTIATE_TEST_SUITE_P(
    Callers, BurstTest,
    ::testing::Values(
        Burst{"PollAnswerAfter100AtOnce", answer_one_poll, 'P', 100, milliseconds(0)},
        Burst{"PollAnswerAfterOneEvery20Ms", answer_one_poll, 'P', 50, milliseconds(20)},
        Burst{"CheckWithoutPutAfter100AtOnce", answer_reads_only, 'R', 100, milliseconds(0)},
        Burst{"CheckWithoutPutAfterOneEvery20Ms", answer_reads_only, 'R', 50, milliseconds(20)}),
    [](const auto& info) { return std::string(info.param.name); });

// A call that finds a letter it does not answer leaves that frame at once, so a poll right
// behind it is read and answered; had the frame's window run on, its end would have dropped it.
struct Leaver {
  const char* name;
  void (*ask)();
  uint32_t poll_answer;
};

void PrintTo(const Leaver& leaver, std::ostream* out) { *out << leaver.name; }

void read_word_5_of_axis_0() {
  int32_t value = 0;
  exec_addr_rd_upload(0, 5, &value);
}

class LeftFrameTest : public LinkTest, public ::testing::WithParamInterface<Leaver> {};

TEST_P(LeftFrameTest, PollRightBehindItIsAnswered) {
  open_link();
  const CallerThread pc(GetParam().ask);
  gateway.send_command({'X', 0, 0});
  std::this_thread::sleep_for(milliseconds(100));  // read and left; a third of the window
  ASSERT_EQ(gateway.unread_by_pc(), 0u);
  gateway.send_poll(1);
  EXPECT_TRUE(next_response_is(gateway, 'P', GetParam().poll_answer));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, LeftFrameTest,
    ::testing::Values(Leaver{"PollAnswer", answer_one_poll, 4},
                      Leaver{"WordRead", read_word_5_of_axis_0, 5 * 65536 + 17}),
    [](const auto& info) { return std::string(info.param.name); });

// Frame 2 comes in one write with frame 1, so the link reads it together with frame 1.
class QueuedBehindTest : public LinkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QueuedBehindTest, IsDroppedWhenTheExchangeEnds) {
  const bool answered = GetParam();
  open_link();
  gateway.send(command_frame({'R', 1, 1}) + command_frame({'R', 2, 2}));
  int32_t address = 0, data = 0;
  ASSERT_EQ(check_command(1, &address, &data), 1);
  ASSERT_EQ(address, 1);
  if (answered) {
    ASSERT_EQ(put_responce(1, 7), 1);
    ASSERT_TRUE(next_response_is(gateway, 'R', 7));
  } else {
    std::this_thread::sleep_for(kPastTheWindow);
  }
  gateway.send_command({'R', 3, 3});
  ASSERT_EQ(check_command(1, &address, &data), 1);
  EXPECT_EQ(address, 3) << "a frame that came during the exchange was handed over after it";
}

INSTANTIATE_TEST_SUITE_P(Exchanges, QueuedBehindTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Answered" : "Unanswered"; });

// A frame nobody takes leaves the next one queued; clearing the port drops it, also when the
// link has read it already.
TEST_F(LinkTest, ClearDropsFramesTheLinkHasReadAhead) {
  open_link();
  const std::string first = command_frame({'R', 1, 1});
  gateway.send(first.substr(0, 8));
  int32_t address = 0, data = 0;
  ASSERT_EQ(check_command(1, &address, &data), -1);  // only half a frame within 300 ms
  gateway.send(first.substr(8) + command_frame({'R', 2, 2}));
  // The link reads what is there in one go: frame 2 with the rest of frame 1, as a rule. (A pty
  // hands written bytes on a moment later.)
  std::this_thread::sleep_for(milliseconds(100));
  for (int i = 0; i < 50 && gateway.unread_by_pc() > 0; ++i)
    std::this_thread::sleep_for(milliseconds(10));

  EXPECT_EQ(clear_klvn(), 1);
  gateway.send_command({'R', 3, 3});
  ASSERT_EQ(check_command(1, &address, &data), 1);
  EXPECT_EQ(address, 3);
}

}  // namespace
}  // namespace vuz::test
