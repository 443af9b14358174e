// The monitor's polling against a gateway of fixed words: the link state, the seven steps, the
// unit set-up, and what a word that does not arrive does.
#include <gtest/gtest.h>

#include "MonitorFakes.h"
#include "axisdata/Tables.h"
#include "editors/MonitorLamps.h"
#include "resources/UiText.h"

using editors::MonitorPolling;
using Reopening = editors::SerialLine::Reopening;
using editors::Shade;

namespace {

// Bit 0 reports the fieldbus side and bit 16 the serial side: 0x00010000 shows the fieldbus
// offline, and 0x00000001 shows the serial side offline.
constexpr std::int32_t kBothOnline = 0x00010001;

class MonitorPollingTest : public testing::Test {
 protected:
  void SetUp() override {
    resources::LoadUiText(4000);
    axisdata::InitActuatorTables();
    // Axis 0's six step words answer zero and the link state reads both sides online, so each tick
    // moves on to the next step unless a test removes a word.
    for (std::uint16_t word : {0x9010, 0xA000, 0x7400, 0x8011, 0x8033, 0x7001}) {
      reader.words[word] = 0;
    }
    reader.words[0x8040] = kBothOnline;
  }

  // The unit set-up's words, for an actuator counted in pulses.
  void GiveUnitWords() {
    // With a type byte of 0 and a zero factor, the unit setup shows "pulse".
    reader.words[0x0017] = 0x00;
    reader.words[0xFD46] = 0;
  }

  // Ticks until `step` is the next to run (at most one cycle); forgets the reads.
  void TickTo(std::int16_t step) {
    // Stops after eight ticks, and the ASSERT fails if the step never comes. Clearing the reads
    // leaves only the next tick's addresses to check.
    for (int n = 0; n < 8 && polling.PollStep() != step; ++n) polling.Tick();
    ASSERT_EQ(polling.PollStep(), step);
    reader.reads.clear();
  }

  FakeReader reader;
  FakeLine line;
  FakeView view;
  std::int16_t curAxis = 0;
  // polling is declared last, so the fakes and curAxis it is built on exist first. A curAxis set
  // after construction still changes the addresses read, as axis 5 shows.
  MonitorPolling polling{reader, line, view, curAxis, axisdata::GetLead};
};

using Addresses = std::vector<std::uint16_t>;

}  // namespace

// Each tick reads the link state at 0x8040 and then one step word; the status and point-number
// words are offset by the shown axis, giving 0x9015 and 0xA005 for axis 5. After six ticks the
// step is back at kStatus.
TEST_F(MonitorPollingTest, OneCycleReadsTheLinkStateAndThenOneWordPerTickForTheShownAxis) {
  curAxis = 5;
  reader.words[0x9015] = 0;
  reader.words[0xA005] = -7;
  reader.words[0x7400] = 1600;
  reader.words[0x8011] = 0x1234;
  reader.words[0x8033] = 0x00050003;
  reader.words[0x7001] = 0x21;
  std::vector<Addresses> ticks;
  for (int n = 0; n < 6; ++n) {
    polling.Tick();
    ticks.push_back(reader.TakeAddresses());
  }
  EXPECT_EQ(ticks, (std::vector<Addresses>{{0x8040, 0x9015}, {0x8040, 0xA005}, {0x8040, 0x7400},
                                           {0x8040, 0x8011}, {0x8040, 0x8033}, {0x8040, 0x7001}}));
  EXPECT_EQ(polling.PollStep(), MonitorPolling::kStatus);
  EXPECT_EQ(view.pointNumber, "-7");
  EXPECT_EQ(view.position, "1600.000");  // no unit set up yet: the pulses themselves
  EXPECT_EQ(view.unifiedPoint, "52");     // byte 0 of 0x1234
  EXPECT_EQ(view.groupPfin, 0x00050003u);
  EXPECT_EQ(view.groupAlarm, 0x00050003u);
  EXPECT_EQ(view.history[0], std::make_pair(std::string("Alarm : 21"), Shade::Alarm));
  EXPECT_EQ(view.fieldbus, true);
  EXPECT_EQ(view.serial, true);
}

// The fieldbus side being offline does not hold back the step.
TEST_F(MonitorPollingTest, FieldbusOfflineWithTheSerialSideOnlineStillAdvances) {
  reader.words[0x8040] = 0x00010000;
  polling.Tick();
  EXPECT_EQ(view.fieldbus, false);
  EXPECT_EQ(view.serial, true);
  EXPECT_EQ(polling.PollStep(), MonitorPolling::kPointNumber);
}

// With the serial side offline only the link state is read and the step stays, so the next online
// tick reads the status word.
TEST_F(MonitorPollingTest, TheSerialSideOfflineSkipsTheStepAndResumesAtIt) {
  reader.words[0x8040] = 0x00000001;
  polling.Tick();
  EXPECT_EQ(view.fieldbus, true);
  EXPECT_EQ(view.serial, false);
  EXPECT_EQ(reader.TakeAddresses(), (Addresses{0x8040}));
  EXPECT_EQ(polling.PollStep(), MonitorPolling::kStatus);
  reader.words[0x8040] = kBothOnline;
  polling.Tick();
  EXPECT_EQ(reader.TakeAddresses(), (Addresses{0x8040, 0x9010}));
}

// Status bytes map to lamp groups from the top: bits 31 to 24 go to lamps 0 to 7, and bits 7 to 0
// go to lamps 24 to 31. So bit 31 is lamp 7 and bit 0 is lamp 24.
TEST_F(MonitorPollingTest, StatusWordWithBits31And0LightsLamps7And24) {
  reader.words[0x9010] = static_cast<std::int32_t>(0x80000001u);
  // The alarm byte of this status word is zero, so the code shows Normal and this earlier address
  // is cleared.
  view.alarmAddress = "Address=123     ";
  polling.Tick();
  EXPECT_EQ(view.bitLamps, (std::map<int, std::uint8_t>{{0, 0x80}, {8, 0}, {16, 0}, {24, 0x01}}));
  const auto status = editors::BitLampShades(view.bitLamps[0]);
  const auto outputs = editors::BitLampShades(view.bitLamps[24]);
  EXPECT_EQ(status[7], Shade::Set);  // lamp 7, "Rejection of command"
  EXPECT_EQ(outputs[0], Shade::Set);  // lamp 24, "PM1"
  EXPECT_EQ(status[6], Shade::Clear);
  EXPECT_EQ(outputs[1], Shade::Clear);
  EXPECT_EQ(view.alarmCode, std::make_pair(std::string("Normal : 00"), Shade::Set));
  EXPECT_EQ(view.alarmAddress, "");
  EXPECT_EQ(polling.PollStep(), MonitorPolling::kPointNumber);
}

// Code B0 makes the next tick read 0x7009 in place of the point number, and polling then goes on
// at kPointNumber.
TEST_F(MonitorPollingTest, AlarmB0IsFollowedByTheAlarmAddressOnTheNextTick) {
  reader.words[0x9010] = 0x00B00000;
  reader.words[0x7009] = 0x12345678;
  polling.Tick();
  EXPECT_EQ(view.alarmCode, std::make_pair(std::string("Alarm : B0"), Shade::Alarm));
  reader.reads.clear();
  polling.Tick();
  EXPECT_EQ(reader.TakeAddresses(), (Addresses{0x8040, 0x7009}));
  EXPECT_EQ(view.alarmAddress, "Address=678     ");
  EXPECT_EQ(polling.PollStep(), MonitorPolling::kPointNumber);
}

// Code 21 reads no address; the next tick goes to the point number and the shown address stays.
TEST_F(MonitorPollingTest, Alarm21GoesOnToThePointNumberAndKeepsTheLastAddress) {
  view.alarmAddress = "Address=678     ";
  reader.words[0x9010] = 0x00210000;
  polling.Tick();
  EXPECT_EQ(view.alarmCode, std::make_pair(std::string("Alarm : 21"), Shade::Alarm));
  reader.reads.clear();
  polling.Tick();
  EXPECT_EQ(reader.TakeAddresses(), (Addresses{0x8040, 0xA000}));
  EXPECT_EQ(view.alarmAddress, "Address=678     ");
}

namespace {

struct AddressCase {
  const char* name;
  std::uint32_t word;
  const char* text;
};
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class AlarmAddress : public MonitorPollingTest,
                     public testing::WithParamInterface<AddressCase> {};

}  // namespace

// The text takes characters six to eight of the word's hexadecimal text, with no leading zeros,
// padded with spaces to 16. ABCDEF gives F, 12345 has no sixth character, and FFFFFABC gives ABC.
TEST_P(AlarmAddress, ShowsDigitsSixToEightOfItsHexadecimalText) {
  reader.words[0x9010] = 0x00B10000;
  reader.words[0x7009] = static_cast<std::int32_t>(GetParam().word);
  polling.Tick();
  polling.Tick();
  EXPECT_EQ(view.alarmAddress, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Words, AlarmAddress,
    testing::Values(AddressCase{"EightDigits", 0x12345678, "Address=678     "},
                    AddressCase{"SixDigits", 0xABCDEF, "Address=F       "},
                    AddressCase{"FiveDigits", 0x12345, "Address=        "},
                    AddressCase{"Negative", 0xFFFFFABC, "Address=ABC     "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonitorPollingTest, TheHistoryIndexWrapsToZeroAfterEntrySeven) {
  // Only 0x7008 holds an alarm; the others are zero and show Normal : 00.
  for (std::uint16_t a = 0x7001; a <= 0x7008; ++a) reader.words[a] = a == 0x7008 ? 0xB1 : 0;
  Addresses history;
  for (int cycle = 0; cycle < 9; ++cycle) {
    // Nine cycles read the eight history words and then 0x7001 again, leaving the index at 1.
    TickTo(MonitorPolling::kHistory);
    polling.Tick();
    history.push_back(reader.TakeAddresses().back());
  }
  EXPECT_EQ(history, (Addresses{0x7001, 0x7002, 0x7003, 0x7004, 0x7005, 0x7006, 0x7007, 0x7008,
                                0x7001}));
  EXPECT_EQ(polling.HistoryIndex(), 1);
  EXPECT_EQ(view.history[7], std::make_pair(std::string("Alarm : B1"), Shade::Alarm));
  EXPECT_EQ(view.history[0], std::make_pair(std::string("Normal : 00"), Shade::Set));
}

// A missing position word shows the serial side offline and keeps the step. Once the word arrives
// it is shown without a unit, as -1234.000, and polling moves on.
TEST_F(MonitorPollingTest, AStepWhoseWordDoesNotArriveShowsTheSerialSideOfflineAndRunsAgain) {
  reader.words.erase(0x7400);
  TickTo(MonitorPolling::kPosition);
  polling.Tick();
  EXPECT_EQ(view.serial, false);
  EXPECT_EQ(polling.PollStep(), MonitorPolling::kPosition);
  reader.words[0x7400] = -1234;
  polling.Tick();
  EXPECT_EQ(view.serial, true);
  EXPECT_EQ(view.position, "-1234.000");
  EXPECT_EQ(polling.PollStep(), MonitorPolling::kUnifiedPoint);
}

namespace {

// Axis 0's six step words, in step order.
constexpr std::uint16_t kStepWords[] = {0x9010, 0xA000, 0x7400, 0x8011, 0x8033, 0x7001};

// A gateway that stops answering in one way and answers again.
struct QuietCase {
  const char* name;
  void (*quiet)(FakeReader&);
  void (*back)(FakeReader&);
  bool fieldbus;                   // as shown while it is quiet
  std::chrono::milliseconds pace;  // of the ticks while it is quiet
};
void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

class QuietGateway : public MonitorPollingTest, public testing::WithParamInterface<QuietCase> {};

}  // namespace

// After a live tick, kQuickSilentTicks quiet ticks keep the quick pace and mark nothing. The next
// quiet tick marks the picture stale once and takes the case's pace. An answer makes it live
// again, and the test expects the first quiet tick after that to mark it stale again.
TEST_P(QuietGateway, MarksThePictureStaleOnceAndGoesOnLiveWhenItAnswersAgain) {
  polling.Tick();
  ASSERT_EQ(view.fieldbus, true);
  ASSERT_EQ(polling.Pace(), MonitorPolling::kTick);
  GetParam().quiet(reader);
  for (int quick = 0; quick < MonitorPolling::kQuickSilentTicks; ++quick) {
    polling.Tick();
    EXPECT_EQ(polling.Pace(), MonitorPolling::kTick);  // a short silence is asked again at once
  }
  polling.Tick();
  EXPECT_EQ(view.staleShown, 1);
  EXPECT_EQ(view.serial, false);
  EXPECT_EQ(view.fieldbus, GetParam().fieldbus);
  EXPECT_EQ(polling.Pace(), GetParam().pace);

  GetParam().back(reader);
  polling.Tick();
  EXPECT_EQ(view.serial, true);
  EXPECT_EQ(view.fieldbus, true);
  EXPECT_EQ(polling.Pace(), MonitorPolling::kTick);
  GetParam().quiet(reader);
  polling.Tick();
  EXPECT_EQ(view.staleShown, 2);  // a new silence is shown again
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QuietGateway,
    testing::Values(
        // Nothing comes from the gateway: after a few quick tries, asked once a second.
        QuietCase{"NoLinkStateWord", [](FakeReader& r) { r.words.erase(0x8040); },
                  [](FakeReader& r) { r.words[0x8040] = kBothOnline; }, false,
                  MonitorPolling::kSilentTick},
        QuietCase{"NoStepWord",
                  [](FakeReader& r) {
                    for (std::uint16_t word : kStepWords) r.words.erase(word);
                  },
                  [](FakeReader& r) {
                    for (std::uint16_t word : kStepWords) r.words[word] = 0;
                  },
                  true, MonitorPolling::kTick},
        QuietCase{"SerialSideOffline", [](FakeReader& r) { r.words[0x8040] = 0x00000001; },
                  [](FakeReader& r) { r.words[0x8040] = kBothOnline; }, true,
                  MonitorPolling::kTick}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the line is reopened in the tick, the unit setup is read again before the status step, and
// no loss is told.
TEST_F(MonitorPollingTest, ALostLineIsOpenedAgainAtOnceAndItsUnitReadAgain) {
  GiveUnitWords();
  line.lost = true;
  line.outcomes = {Reopening::Opened};
  polling.Tick();
  EXPECT_EQ(line.reopens, 1);
  EXPECT_EQ(view.lossesTold, 0);
  EXPECT_EQ(reader.TakeAddresses(),
            (Addresses{0x8040, 0x0017, 0x0017, 0xFD46, 0xFD46, 0x9010}));
  EXPECT_EQ(view.unit, "pulse");
  EXPECT_EQ(view.serial, true);
}

// The first reopen does not open the line: the loss is told, both sides go offline and the picture
// is marked stale. For kReopenPauseTicks ticks nothing is reopened or read. The next attempt fails
// again, so another pause passes before the third attempt opens the line. A loss is told only
// once.
TEST_F(MonitorPollingTest, ALineThatCannotBeOpenedAgainIsToldOnceAndTriedAgainAfterAPause) {
  GiveUnitWords();
  line.lost = true;
  polling.Tick();
  EXPECT_EQ(line.reopens, 1);
  EXPECT_EQ(view.lossesTold, 1);
  EXPECT_EQ(view.staleShown, 1);
  EXPECT_EQ(view.serial, false);
  EXPECT_EQ(view.fieldbus, false);
  for (int n = 0; n < MonitorPolling::kReopenPauseTicks; ++n) polling.Tick();
  EXPECT_EQ(line.reopens, 1);
  EXPECT_TRUE(reader.reads.empty());  // nothing is read from a lost line
  EXPECT_EQ(polling.Pace(), MonitorPolling::kLostLineTick);  // the pause counts these ticks

  line.outcomes = {Reopening::Failed, Reopening::Opened};
  polling.Tick();
  EXPECT_EQ(line.reopens, 2);
  EXPECT_EQ(view.lossesTold, 1);  // the same loss is not told again
  for (int n = 0; n <= MonitorPolling::kReopenPauseTicks; ++n) polling.Tick();
  EXPECT_EQ(line.reopens, 3);
  EXPECT_EQ(view.serial, true);

  line.lost = true;  // lost once more
  polling.Tick();
  EXPECT_EQ(view.lossesTold, 2);
}

// While the device is missing it is looked for on each lost-line tick with no pause, and once it
// is found polling resumes at kTick.
TEST_F(MonitorPollingTest, ALineWhoseDeviceIsGoneIsToldOnceAndLookedForOnEveryTickAFewASecond) {
  GiveUnitWords();
  line.lost = true;
  line.outcomes = {Reopening::NoDevice, Reopening::NoDevice, Reopening::Opened};
  polling.Tick();
  EXPECT_EQ(view.lossesTold, 1);
  EXPECT_EQ(view.serial, false);
  EXPECT_EQ(polling.Pace(), MonitorPolling::kLostLineTick);
  polling.Tick();
  EXPECT_EQ(line.reopens, 2);
  EXPECT_EQ(view.lossesTold, 1);
  EXPECT_TRUE(reader.reads.empty());
  polling.Tick();  // the device is back: found at the next look, and read at once
  EXPECT_EQ(line.reopens, 3);
  EXPECT_EQ(view.serial, true);
  EXPECT_EQ(polling.Pace(), MonitorPolling::kTick);
}

TEST_F(MonitorPollingTest, TicksThatComeWhileTheLineIsReopenedDoNothing) {
  GiveUnitWords();
  line.lost = true;
  line.outcomes = {Reopening::Opened};
  // Ticks made from inside the reopen neither reopen nor read, so only the outer tick's addresses
  // appear.
  line.duringReopen = [this] {
    polling.Tick();
    polling.Tick();
  };
  polling.Tick();
  EXPECT_EQ(line.reopens, 1);
  EXPECT_EQ(reader.TakeAddresses(),
            (Addresses{0x8040, 0x0017, 0x0017, 0xFD46, 0xFD46, 0x9010}));  // the one tick's
}

// SetAxisUnit reads the type word and the factor word twice each for the given axis. Byte 0 of the
// type word selects deg here, and the test expects a scale of 12000.
TEST_F(MonitorPollingTest, TheUnitSetUpReadsTypeAndFactorsTwiceForItsAxis) {
  reader.words[0x0017] = 0x7702;            // type 0x02 in byte 0
  reader.words[0xFD46] = 0x00000300;        // A = 3
  EXPECT_TRUE(polling.SetAxisUnit(10));
  EXPECT_EQ(reader.reads, (std::vector<FakeReader::AxisRead>{
                              {10, 0x0017}, {10, 0x0017}, {10, 0xFD46}, {10, 0xFD46}}));
  EXPECT_EQ(view.unit, "deg");
  EXPECT_EQ(polling.Unit().scale, 12000);
}

TEST_F(MonitorPollingTest, TheUnitSetUpReadsAPairAgainUntilBothReadsAgree) {
  // The type word reads 0x11 and then 0x00; since these disagree, the pair is read again and
  // agrees on 0x00, and the factor pair agrees at once.
  reader.changing[0x0017] = {0x11, 0x00, 0x00};
  reader.words[0x0017] = 0x00;
  reader.words[0xFD46] = 0;
  EXPECT_TRUE(polling.SetAxisUnit(0));
  EXPECT_EQ(reader.TakeAddresses(), (Addresses{0x0017, 0x0017, 0x0017, 0x0017, 0xFD46, 0xFD46}));
  EXPECT_EQ(view.unit, "pulse");
}

// Without a type word SetAxisUnit returns false and shows no unit. Each tick then retries the
// setup after the link state and before any step, shows the serial side offline and keeps kStatus.
// Once the setup succeeds, that tick reads status and the next reads the point number.
TEST_F(MonitorPollingTest, AnUnfinishedUnitSetUpIsDoneBeforeTheNextStep) {
  EXPECT_FALSE(polling.SetAxisUnit(0));  // no type word
  EXPECT_EQ(view.unit, "");
  reader.reads.clear();
  polling.Tick();
  EXPECT_EQ(reader.TakeAddresses(), (Addresses{0x8040, 0x0017}));
  EXPECT_EQ(view.serial, false);
  EXPECT_EQ(polling.PollStep(), MonitorPolling::kStatus);

  reader.words[0x0017] = 0x00;
  reader.words[0xFD46] = 0;
  polling.Tick();
  EXPECT_EQ(reader.TakeAddresses(),
            (Addresses{0x8040, 0x0017, 0x0017, 0xFD46, 0xFD46, 0x9010}));
  EXPECT_EQ(view.unit, "pulse");
  EXPECT_EQ(view.serial, true);
  polling.Tick();
  EXPECT_EQ(reader.TakeAddresses(), (Addresses{0x8040, 0xA000}));
}

// Alarm lamps follow bits 0 to 15, where a set bit shows Set and a clear bit shows Alarm.
// Completion lamps follow bits 16 to 31, which are all clear here.
TEST(MonitorLamps, GroupWordWithOnlyBit15LightsAlarmLampFAlone) {
  const auto alarm = editors::GroupAlarmShades(0x00008000u, 16);
  for (int k = 0; k < 15; ++k) EXPECT_EQ(alarm[k], Shade::Alarm) << k;
  EXPECT_EQ(alarm[15], Shade::Set);
  for (Shade pfin : editors::GroupPfinShades(0x00008000u)) EXPECT_EQ(pfin, Shade::Clear);
}

// With an axis count of 3, lamps 3 to F stay Clear whatever their bits. Clear bits 0 and 2 show
// Alarm and set bit 1 shows Set, and the all-ones upper half sets every completion lamp.
TEST(MonitorLamps, WithThreeAxesAlarmLamps3ToFStayDarkAndCompletionLampsFollowTheirBits) {
  const auto alarm = editors::GroupAlarmShades(0xFFFF0002u, 3);
  EXPECT_EQ(alarm[0], Shade::Alarm);
  EXPECT_EQ(alarm[1], Shade::Set);
  EXPECT_EQ(alarm[2], Shade::Alarm);
  for (int k = 3; k < 16; ++k) EXPECT_EQ(alarm[k], Shade::Clear) << k;
  for (Shade pfin : editors::GroupPfinShades(0xFFFF0002u)) EXPECT_EQ(pfin, Shade::Set);
}

// Bits 0 to 31 each have a hint, and 32 gives empty text.
TEST(MonitorLamps, HintsNameTheBitOfEachLamp) {
  EXPECT_EQ(editors::BitHint(0), "Main Power on");
  EXPECT_EQ(editors::BitHint(19), "P8");
  EXPECT_EQ(editors::BitHint(31), "*ALM");
  EXPECT_EQ(editors::BitHint(32), "");
}
