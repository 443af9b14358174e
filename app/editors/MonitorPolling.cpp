/*
 * Polls the gateway for the monitor view, one word read per step on each tick. Tick first reads
 * the link state word, and only when the serial link is online and the axis unit is set up does
 * RunStep read one word and show it. The steps run in a cycle: status, then the alarm address
 * (only for codes B0 and B1), point number, position, unified point number, group lamps and one
 * alarm-history entry, then back to status. A lost line goes through LineOpen, and after a reopen
 * the unit is read again before any step runs. `stale_` and `lossTold_` keep the view's stale mark
 * and the lost-line message from repeating.
 */
#include "editors/MonitorPolling.h"

#include <cstdio>
#include <utility>

#include "axisdata/TransferLoop.h"
#include "editors/MonitorWords.h"
#include "resources/UiText.h"

namespace editors {

namespace {

using resources::Text;
using resources::Txt;

// Index 0 is the least significant byte: Byte(0x11223344, 2) gives 0x22.
std::uint8_t Byte(std::uint32_t word, int index) {
  return static_cast<std::uint8_t>(word >> (8 * index) & 0xFFu);
}

std::string TwoHexDigits(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

// "Normal : 00" in bright green, or "Alarm : " and the code in red.
std::pair<std::string, Shade> CodeText(std::uint8_t code) {
  if (code == 0) return {Text(Txt::NormalPrefix) + TwoHexDigits(code), Shade::Set};
  return {Text(Txt::AlarmPrefix) + TwoHexDigits(code), Shade::Alarm};
}

// "Address=" and characters 6 to 13 of the word's hexadecimal text padded with 16 blanks: the
// last three digits of an eight-digit address and five blanks, blanks alone for five digits or
// fewer.
std::string AddressText(std::uint32_t word) {
  // Nine characters hold the up to eight hex digits of a 32-bit word and the terminator.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%X", word);
  const std::string padded = std::string(hex) + std::string(16, ' ');
  return Text(Txt::AddressPrefix) + padded.substr(5, 8);
}

// Alarm codes that come with an alarm address.
bool HasAddress(std::uint8_t code) { return code == 0xB0 || code == 0xB1; }

// The set-up reads a word pair at most this often before it leaves the rest to the next tick.
constexpr int kMaxPairs = 3;

}  // namespace

// Keeps references only, so these objects must outlive the poller; a change of the current axis
// applies to the next read.
MonitorPolling::MonitorPolling(WordReader& reader, SerialLine& line, MonitorView& view,
                               const std::int16_t& curAxis, LeadOf leadOf)
    : reader_(reader), line_(line), view_(view), curAxis_(curAxis), leadOf_(std::move(leadOf)) {}

std::optional<std::int32_t> MonitorPolling::Read(std::uint16_t address) {
  return reader_.Read(curAxis_, address);
}

// Skipped while a transfer loop runs, so polling reads never interleave with it. `silentTicks_`
// counts consecutive ticks where the line was open but the link word did not come; a closed line
// or an answer resets it.
void MonitorPolling::Tick() {
  if (axisdata::LoopRunning()) return;
  const bool open = LineOpen();
  const std::optional<std::int32_t> link = open ? Read(kLinkStateWord) : std::nullopt;
  silentTicks_ = open && !link ? silentTicks_ + 1 : 0;
  pace_ = !open                             ? kLostLineTick
          : silentTicks_ > kQuickSilentTicks ? kSilentTick
                                             : kTick;
  if (!link) {
    ShowSilent();
    return;
  }
  const auto state = static_cast<std::uint32_t>(*link);
  view_.ShowFieldbus((state & kFieldbusOnlineBit) != 0);
  const bool serial = (state & kSerialOnlineBit) != 0;
  const bool unitReady = serial && (!unitPending_ || SetAxisUnit(*unitPending_));
  if (!unitReady || !RunStep()) {
    ShowNotCurrent();
    return;
  }
  view_.ShowSerial(true);
  stale_ = false;
}

// NoDevice sets no pause, so the next tick tries again, while Failed waits kReopenPauseTicks ticks
// first. The lost-line message is told once per loss, until a reopen succeeds.
bool MonitorPolling::LineOpen() {
  if (!line_.Lost()) return true;
  if (reopenPause_ > 0) {
    --reopenPause_;
    return false;
  }
  ShowSilent();  // shown before the open, which may take a while
  switch (line_.Reopen()) {
    case SerialLine::Reopening::Opened:
      lossTold_ = false;
      unitPending_ = curAxis_;  // the gateway may be another one now
      return true;
    case SerialLine::Reopening::NoDevice: break;
    case SerialLine::Reopening::Failed: reopenPause_ = kReopenPauseTicks; break;
  }
  if (!lossTold_) {
    lossTold_ = true;
    view_.TellLineLost();
  }
  return false;
}

void MonitorPolling::ShowSilent() {
  view_.ShowFieldbus(false);  // not known, so not shown online
  ShowNotCurrent();
}

// The stale mark is shown once, then suppressed until a successful Tick clears `stale_`.
void MonitorPolling::ShowNotCurrent() {
  view_.ShowSerial(false);
  if (stale_) return;
  stale_ = true;
  view_.ShowStale();
}

// Any pollStep_ outside [kStatus, kHistory) is taken as kHistory. When the read fails, pollStep_
// stays as it was, so the same step is retried on the next tick.
bool MonitorPolling::RunStep() {
  const std::int16_t step = pollStep_ >= kStatus && pollStep_ < kHistory ? pollStep_ : kHistory;
  const std::optional<std::int32_t> word = Read(StepAddress(step));
  if (!word) return false;
  pollStep_ = ShowStep(step, *word);
  return true;
}

std::uint16_t MonitorPolling::StepAddress(std::int16_t step) const {
  switch (step) {
    case kStatus: return static_cast<std::uint16_t>(kAxisStatusWord + curAxis_);
    case kAlarmAddress: return kAlarmAddressWord;
    case kPointNumber: return static_cast<std::uint16_t>(kPointNumberWord + curAxis_);
    case kPosition: return kActualPositionWord;
    case kUnifiedPoint: return kUnifiedPointNumberWord;
    case kGroupLamps: return kGroupLampWord;
    default: return static_cast<std::uint16_t>(kAlarmHistoryWord + historyIndex_);
  }
}

// Returns the next step. Only the status step can branch, and the history step closes the cycle.
std::int16_t MonitorPolling::ShowStep(std::int16_t step, std::int32_t word) {
  const auto bits = static_cast<std::uint32_t>(word);
  switch (step) {
    case kStatus: return ShowStatus(bits);
    case kAlarmAddress:
      view_.ShowAlarmAddress(AddressText(bits));
      return kPointNumber;
    case kPointNumber:
      view_.ShowPointNumber(std::to_string(word));
      return kPosition;
    case kPosition:
      view_.ShowPosition(FormatPosition(word, unit_));
      return kUnifiedPoint;
    case kUnifiedPoint:
      view_.ShowUnifiedPointNumber(std::to_string(Byte(bits, 0)));
      return kGroupLamps;
    case kGroupLamps:
      view_.ShowGroupPFIN(bits);
      view_.ShowGroupAlarm(bits);
      return kHistory;
    default:
      ShowHistoryEntry(bits);
      return kStatus;
  }
}

// Byte 3 lights lamps from offset 0 and byte 0 from offset 24. The alarm code sits in byte 2, and
// code 0 clears the shown address.
std::int16_t MonitorPolling::ShowStatus(std::uint32_t word) {
  for (int byte = 3; byte >= 0; --byte) view_.ShowBitLamps(8 * (3 - byte), Byte(word, byte));
  const std::uint8_t code = Byte(word, 2);
  const auto [text, shade] = CodeText(code);
  view_.ShowAlarmCode(text, shade);
  if (code == 0) view_.ShowAlarmAddress("");
  return HasAddress(code) ? kAlarmAddress : kPointNumber;
}

// One history entry per cycle; the index wraps to 0 after kHistoryEntries - 1.
void MonitorPolling::ShowHistoryEntry(std::uint32_t word) {
  const auto [text, shade] = CodeText(Byte(word, 0));
  view_.ShowHistory(historyIndex_, text, shade);
  historyIndex_ = historyIndex_ >= kHistoryEntries - 1 ? 0 : historyIndex_ + 1;
}

// Takes a value only when two reads in a row agree, with up to kMaxPairs tries. A failed read, or
// kMaxPairs pairs that all differ, gives nothing.
std::optional<std::int32_t> MonitorPolling::ReadTwiceAlike(std::int16_t axis,
                                                           std::uint16_t address) {
  for (int pair = 0; pair < kMaxPairs; ++pair) {
    const std::optional<std::int32_t> first = reader_.Read(axis, address);
    if (!first) return std::nullopt;
    const std::optional<std::int32_t> second = reader_.Read(axis, address);
    if (!second) return std::nullopt;
    if (*first == *second) return first;
  }
  return std::nullopt;
}

// unitPending_ is set before the reads, so a failure leaves it pending and Tick retries on its
// next tick; it is cleared only once the unit is shown.
bool MonitorPolling::SetAxisUnit(std::int16_t axis) {
  unitPending_ = axis;
  const std::optional<std::int32_t> type = ReadTwiceAlike(axis, kActuatorTypeWord);
  if (!type) return false;
  const std::optional<std::int32_t> factors = ReadTwiceAlike(axis, kScaleFactorWord);
  if (!factors) return false;
  const auto scale = static_cast<std::uint32_t>(*factors);
  unit_ = UnitForType(Byte(static_cast<std::uint32_t>(*type), 0), Byte(scale, 1), Byte(scale, 2),
                      leadOf_);
  view_.ShowUnit(unit_.name);
  unitPending_.reset();
  return true;
}

}  // namespace editors
