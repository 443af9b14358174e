// The single-point editor without a window: rows, clamps, limit checks, check boxes and the
// load and store of a point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "PosEditFixture.h"
#include "RecordingUi.h"
#include "axisdata/NumberText.h"
#include "axisdata/Selection.h"
#include "axisdata/Units.h"
#include "editors/PosEditCore.h"
#include "editors/PosEditNumbers.h"

using namespace axisdata;
using editors::EditorText;
using editors::EditorTxt;
using editors::kAccRow;
using editors::kCurrentRow;
using editors::kGainRow;
using editors::kInPosRow;
using editors::kPositionRow;
using editors::kSpeedRow;
using editors::WriteResult;

namespace {

// Records every message box; the confirmation before a write answers `confirm`.
struct AnsweringUi : RecordingUi {
  // Records the box through the base class and keeps its title alongside. Only an OK/Cancel box,
  // which is the confirmation before a write, gets `confirm`; every other box is answered Ok.
  platform::MsgAnswer MessageBox(const std::string& text, platform::MsgButtons buttons,
                                 platform::MsgIcon icon, const std::string& title) override {
    RecordingUi::MessageBox(text, buttons, icon, title);
    titles.push_back(title);
    return buttons == platform::MsgButtons::OkCancel ? confirm : platform::MsgAnswer::Ok;
  }
  // Messages other than the confirmation.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> texts;
    for (const Message& m : messages) {
      // Filters by exact text, so any message equal to the store question counts as a confirmation
      // and not as a warning.
      if (m.text != EditorText(EditorTxt::StoreQuestion)) texts.push_back(m.text);
    }
    return texts;
  }
  // Counts the confirmations as every message minus the warnings.
  int Confirmations() const { return static_cast<int>(messages.size() - Warnings().size()); }

  // Ok by default, so writes go through unless a test sets Cancel.
  platform::MsgAnswer confirm = platform::MsgAnswer::Ok;
  std::vector<std::string> titles;
};

// Fixture that drives a PosEditCore directly; all reads and writes go to kAxis and kPoint unless a
// test names another point.
class PosEditCoreTest : public PosEditFixture {
 protected:
  void SetUp() override {
    PosEditFixture::SetUp();
    // The editor is built after the fixture's SetUp and destroyed before its TearDown, so it
    // exists only while the fixture state it works on does.
    editor.emplace();
  }

  void TearDown() override {
    editor.reset();
    PosEditFixture::TearDown();
  }

  // Page 0 is the base point; a later page reads the extended point of the same axis and point.
  void Read(std::int16_t page = 0) { editor->ReadPointData(kAxis, kPoint, page); }
  WriteResult Write(std::int16_t page = 0) { return editor->WritePointData(kAxis, kPoint, page); }
  editors::PosEditFields F() const { return editor->Fields(); }
  // Reads the number the row's Text2 shows; text that is not a number reads as 0.
  double Number(int row) const { return editors::NumberOrZero(F().value[row]); }

  // Typed into Text2 of the row, then Enter.
  void Type(int row, const std::string& text) {
    // SetText alone leaves the text uncommitted. Several tests rely on that difference, for
    // example the one where an uncommitted non-number refuses the write.
    editor->SetText(row, text);
    editor->CommitText(row);
  }

  // A rotary axis of span 35999 pulses with a point of the given mode flags.
  void ReadRotaryPoint(std::int32_t mode, std::int32_t position = 0) {
    // With limits 0 and 35999 a turn is 36000 pulses; the turn tests use 100 + 2 x 36000 = 72100.
    SetAxis(kRotary, 0, 35999);
    Point()[kMXAC] = mode;
    Point()[kPCMD] = position;
    Read();
  }

  AnsweringUi ui;
  std::optional<editors::PosEditCore> editor;
};

// ---- Slider scalings --------------------------------------------------------------------------

TEST(ClampToIntRange, KeepsASliderPositionInside0To32767) {
  using editors::PosEditCore;
  // Clamps to 0..32767, maps NaN to 0, and keeps a fractional value inside the range as it is.
  EXPECT_EQ(PosEditCore::ClampToIntRange(40000), 32767);
  EXPECT_EQ(PosEditCore::ClampToIntRange(-1), 0);
  EXPECT_EQ(PosEditCore::ClampToIntRange(std::nan("")), 0);
  EXPECT_EQ(PosEditCore::ClampToIntRange(100.5), 100.5);
}

// Relative selects the relative range; slider is the position moved to; position is the expected
// number in the row.
struct SliderCase {
  const char* name;
  bool relative;
  int slider;
  double position;
};

void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

class SliderToPosition : public PosEditCoreTest, public testing::WithParamInterface<SliderCase> {};

TEST_P(SliderToPosition, OverTheLimitsOrTheRelativeRange) {
  const SliderCase& c = GetParam();
  SetAxis(kPulseMotor, 0, 10000);
  Read();
  // Ticked before the slider moves, because the box chooses which range the slider maps onto.
  editor->CheckIncre_Click(c.relative);
  editor->HScroll2_Change(kPositionRow, c.slider);
  EXPECT_EQ(Number(kPositionRow), c.position);
  // The unit box must show the same pulses, formatted by FormatPulses.
  EXPECT_EQ(F().unitValue[kPositionRow], FormatPulses(c.position));
}

// In absolute mode 0..32767 spans the limits 0..10000. In relative mode it spans -10000..9999 with
// 16384 as no move, so the top end stops one pulse short of 10000.
INSTANTIATE_TEST_SUITE_P(Positions, SliderToPosition,
                         testing::Values(SliderCase{"AbsoluteStart", false, 0, 0},
                                         SliderCase{"AbsoluteEnd", false, 32767, 10000},
                                         SliderCase{"RelativeStart", true, 0, -10000},
                                         SliderCase{"RelativeMiddleIsNoMove", true, 16384, 0},
                                         SliderCase{"RelativeEnd", true, 32767, 9999}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Typed positions and the soft limits ------------------------------------------------------

enum class Warned { No, AboveTheRange, BelowTheRange };

// Typed is what goes into Text2; text is what the row shows after Enter, with a blank in place of
// a minus for a value that is not negative; slider is where the slider then sits.
struct TypedCase {
  const char* name;
  bool relative;
  const char* typed;
  const char* text;
  int slider;
  Warned warned;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedPosition : public PosEditCoreTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedPosition, IsWarnedAboutAndClampedOutsideTheRange) {
  const TypedCase& c = GetParam();
  SetAxis(kPulseMotor, 0, 10000);
  Read();
  editor->CheckIncre_Click(c.relative);
  Type(kPositionRow, c.typed);
  // Compared as text, so the leading blank for a non-negative number is part of the expectation.
  EXPECT_EQ(F().value[kPositionRow], c.text);
  EXPECT_EQ(F().slider[kPositionRow].value, c.slider);
  if (c.warned == Warned::No) {
    EXPECT_TRUE(ui.messages.empty());
  } else {
    const bool above = c.warned == Warned::AboveTheRange;
    // A value out of range gives exactly one box, with the upper or lower limit text and title and
    // an exclamation icon.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              EditorText(above ? EditorTxt::UpperLimitMessage : EditorTxt::LowerLimitMessage));
    EXPECT_EQ(ui.titles[0],
              EditorText(above ? EditorTxt::UpperLimitTitle : EditorTxt::LowerLimitTitle));
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Exclamation);
  }
}

// 2500 of 10000 puts the slider at 2500 x 32768 / 10000 = 8192. A relative move may go from -10000
// to 10000 unwarned, and -10001 is clamped to -10000 with a warning.
INSTANTIATE_TEST_SUITE_P(
    Limits0To10000, TypedPosition,
    testing::Values(
        TypedCase{"Inside", false, "2500", " 2500", 8192, Warned::No},
        TypedCase{"AboveTheReverseLimit", false, "12000", " 10000", 32767, Warned::AboveTheRange},
        TypedCase{"BelowTheForwardLimit", false, "-5", " 0", 0, Warned::BelowTheRange},
        TypedCase{"RelativeLowestMove", true, "-10000", "-10000", 0, Warned::No},
        TypedCase{"RelativeNoMove", true, "0", " 0", 16384, Warned::No},
        TypedCase{"RelativeHighestMove", true, "10000", " 10000", 32767, Warned::No},
        TypedCase{"RelativeBeyond", true, "-10001", "-10000", 0, Warned::BelowTheRange}),
    [](const auto& info) { return std::string(info.param.name); });

// Before the editor shows, each load replaces the warning of the one before; the editor shown,
// it gives the last one, and from then on a load warns at once.
TEST_F(PosEditCoreTest, ALoadWarnsAboutTheLimitsWhenTheEditorIsUp) {
  // The first load is point 5 at -50 (below), the next two are the test point at 12000 (above),
  // all before the editor shows.
  SetAxis(kPulseMotor, 0, 10000);
  Point(5)[kPCMD] = -50;
  Point()[kPCMD] = 12000;
  editor->ReadPointData(kAxis, 5, 0);
  Read();
  Read();
  // Nothing is shown yet, but the value is already clamped to the reverse limit.
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(F().value[kPositionRow], " 10000");
  // Showing gives only the last pending warning, the upper one; the earlier lower one was
  // replaced.
  editor->Shown();
  EXPECT_EQ(ui.Warnings(), std::vector<std::string>{EditorText(EditorTxt::UpperLimitMessage)});
  // With the editor up, loading point 5 warns below at once.
  editor->ReadPointData(kAxis, 5, 0);
  EXPECT_EQ(ui.Warnings(), (std::vector<std::string>{EditorText(EditorTxt::UpperLimitMessage),
                                                     EditorText(EditorTxt::LowerLimitMessage)}));
}

TEST_F(PosEditCoreTest, APositionInTheDisplayUnitIsCheckedInPulses) {
  SetAxis(kUserLinear, 0, 10000);  // 0.008 mm a pulse
  Read();
  // 20 mm at 0.008 mm a pulse is 20 / 0.008 = 2500 pulses, and the unit box is then shown to three
  // places.
  editor->SetUnitText(kPositionRow, "20");
  editor->CommitUnitText(kPositionRow);
  EXPECT_EQ(F().value[kPositionRow], " 2500");
  EXPECT_EQ(F().unitValue[kPositionRow], "20.000");
  // A huge number in millimetres is converted and clamped in pulses, to 10000, with one upper
  // warning.
  editor->SetUnitText(kPositionRow, "1e30");
  editor->CommitUnitText(kPositionRow);
  EXPECT_EQ(F().value[kPositionRow], " 10000");
  EXPECT_EQ(ui.Warnings(), std::vector<std::string>{EditorText(EditorTxt::UpperLimitMessage)});
}

// Code is the axis type under test; typed goes uncommitted into Text2; stored is the expected
// position word; messages is the number of warnings.
struct MarginCase {
  const char* name;
  int code;
  bool relative;
  const char* typed;
  std::int32_t stored;
  int messages;
};

void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }

class LimitMarginOnWrite : public PosEditCoreTest,
                           public testing::WithParamInterface<MarginCase> {};

// A catalogue axis read before leaves a margin of 15 pulses in the set-up.
TEST_P(LimitMarginOnWrite, KeepsCatalogueModelsInsideTheirLimits) {
  const MarginCase& c = GetParam();
  // A catalogue axis read through ReadComParam leaves its set-up in place before the axis under
  // test gets its own code. Only the catalogue code then keeps the 15-pulse margin on a write.
  SetAxis(kCatalogue, 0, 10000, 5);
  core.ReadComParam(5);
  SetAxis(c.code, 0, 10000);
  Read();
  editor->CheckIncre_Click(c.relative);
  // Not committed: the write itself takes the text and checks it.
  editor->SetText(kPositionRow, c.typed);
  EXPECT_EQ(Write(), WriteResult::Written);
  EXPECT_EQ(Point()[kPCMD], c.stored);
  EXPECT_EQ(ui.Warnings().size(), static_cast<std::size_t>(c.messages));
}

// With limits 0..10000 and a margin of 15, 9990 becomes 9985 and 3 becomes 15 without a word.
// 12000 gets the usual upper warning and lands on 9985 as well. Relative moves, user types and
// rotary axes keep 9990.
INSTANTIATE_TEST_SUITE_P(
    Margin15, LimitMarginOnWrite,
    testing::Values(MarginCase{"ReverseEndMovesInSilently", kCatalogue, false, "9990", 9985, 0},
                    MarginCase{"ForwardEndMovesInSilently", kCatalogue, false, "3", 15, 0},
                    MarginCase{"InsideTheMarginStays", kCatalogue, false, "9985", 9985, 0},
                    MarginCase{"BeyondTheLimitLandsInsideTheMargin", kCatalogue, false, "12000",
                               9985, 1},
                    MarginCase{"RelativeMoveKeepsNoMargin", kCatalogue, true, "9990", 9990, 0},
                    MarginCase{"UserTypeKeepsNoMargin", kUserLinear, false, "9990", 9990, 0},
                    MarginCase{"RotaryTypeKeepsNoMargin", kRotary, false, "9990", 9990, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Limits 0..10 cannot keep 15 pulses from each end, so both ends meet at half the span: 10 is
// stored as 5.
TEST_F(PosEditCoreTest, AMarginWiderThanHalfTheSpanMeetsInTheMiddle) {
  SetAxis(kCatalogue, 0, 10);
  Read();
  editor->SetText(kPositionRow, "10");
  Write();
  EXPECT_EQ(Point()[kPCMD], 5);
}

// ---- In-position width ------------------------------------------------------------------------

struct WidthCase {
  // Typed goes into the in-position row; slider, shown and stored are where the slider lands, the
  // number shown and the word written.
  const char* name;
  const char* typed;
  int slider;
  double shown;
  std::int32_t stored;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class InPositionWidth : public PosEditCoreTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(InPositionWidth, IsShownInWholePulsesWithTheSliderFollowing) {
  const WidthCase& c = GetParam();
  // A slider step is about 0.305 pulses here, so the slider cannot hold every whole pulse exactly.
  SetAxis(kPulseMotor, 0, 10000);  // a step is 10000 / 32768 pulses
  Read();
  Type(kInPosRow, c.typed);
  EXPECT_EQ(F().slider[kInPosRow].value, c.slider);
  EXPECT_DOUBLE_EQ(Number(kInPosRow), c.shown);
  Write();
  EXPECT_EQ(Point()[kINP], c.stored);
}

// 1 pulse is 1 x 32768 / 10000 = 3.28, slider 3, and 4 pulses is 13.1, slider 13. In both cases
// the row and the word keep the whole pulses typed rather than what the slider position would give
// back. A negative width shows the least width of 1, and 20000 takes the slider's end of 10000.
INSTANTIATE_TEST_SUITE_P(
    Span10000, InPositionWidth,
    testing::Values(WidthCase{"NegativeShowsOne", "-3", 0, 1, 1},
                    WidthCase{"AboveTheSliderTakesItsEnd", "20000", 32767, 10000, 10000},
                    WidthCase{"OnePulseIsNotStoredAs0", "1", 3, 1, 1},
                    WidthCase{"FourPulses", "4", 13, 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PosEditCoreTest, AStoredWidthWritesBackUnchangedWhereASliderStepIsManyPulses) {
  // About 1000000 / 32768 = 30.5 pulses a step, so 40 lies between slider steps.
  SetAxis(kPulseMotor, 0, 1000000);  // a step of the slider is about 30 pulses
  Point()[kINP] = 40;
  Read();
  EXPECT_EQ(F().value[kInPosRow], " 40");
  // The stored 40 comes back as 40, not as the nearest slider step.
  Write();
  EXPECT_EQ(Point()[kINP], 40);
}

// The row shows the least width, 1 pulse, for a stored 0; the 0 stays until the width changes.
TEST_F(PosEditCoreTest, AStoredWidthOf0StaysUntilChanged) {
  SetAxis(kPulseMotor, 0, 10000);
  Point()[kINP] = 0;
  Read();
  EXPECT_EQ(F().value[kInPosRow], " 1");
  // Committing the row without changing it keeps the stored 0, although the row shows 1.
  editor->CommitText(kInPosRow);
  Write();
  EXPECT_EQ(Point()[kINP], 0);
  Read();
  // Typing 1, even though it is what the row already showed, counts as a change and stores 1.
  Type(kInPosRow, "1");
  Write();
  EXPECT_EQ(Point()[kINP], 1);
}

TEST_F(PosEditCoreTest, InPositionSliderGivesAtLeastOnePulse) {
  SetAxis(kPulseMotor, 0, 10000);
  Read();
  // The left end gives 1 pulse, not 0; the middle, 16384, gives half of 10000.
  editor->HScroll2_Change(kInPosRow, 0);
  EXPECT_EQ(F().value[kInPosRow], " 1");
  editor->HScroll2_Change(kInPosRow, 16384);
  EXPECT_EQ(F().value[kInPosRow], " 5000");
}

// ---- Speed, acceleration, current and gain ----------------------------------------------------

struct RowCase {
  // Row is the row typed into; slider and text are what it shows after Enter.
  const char* name;
  int row;
  const char* typed;
  int slider;
  const char* text;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class TypedRow : public PosEditCoreTest, public testing::WithParamInterface<RowCase> {};

// The pulse motor: speed up to 22500 codes (60000 pulses/s), acceleration up to 2047, current
// up to 100 %, gain up to 255.
TEST_P(TypedRow, IsClampedSilentlyToItsSlider) {
  const RowCase& c = GetParam();
  SetAxis(kPulseMotor, 0, 10000);
  Read();
  Type(c.row, c.typed);
  EXPECT_EQ(F().slider[c.row].value, c.slider);
  EXPECT_EQ(F().value[c.row], c.text);
  EXPECT_TRUE(ui.messages.empty());
}

// Speed is shown in pulses/s: 4000 is 4000 x 22500 / 60000 = code 1500. Values above the maximum,
// beyond 32 bits or below 0 land on the slider's ends without any message. Gain keeps the whole
// number stored, rounding 6.5 half to even to 6.
INSTANTIATE_TEST_SUITE_P(
    PulseMotor, TypedRow,
    testing::Values(RowCase{"SpeedInItsFormat", kSpeedRow, "4000", 1500, "4000.00"},
                    RowCase{"SpeedAboveTheMaximum", kSpeedRow, "99999", 22500, "60000.00"},
                    RowCase{"SpeedBeyond32Bits", kSpeedRow, "1e12", 22500, "60000.00"},
                    RowCase{"SpeedBelow0", kSpeedRow, "-3", 0, "0.00"},
                    RowCase{"AccelerationAboveTheMaximum", kAccRow, "300", 2047, "205"},
                    RowCase{"CurrentAboveTheMaximum", kCurrentRow, "150", 100, " 100"},
                    // 55.5 % is 99.9 of 180: word 100, 55.56 %.
                    RowCase{"CurrentShowsTheStoredPercent", kCurrentRow, "55.5", 56, " 55.6"},
                    RowCase{"GainAboveTheMaximum", kGainRow, "300", 255, " 255"},
                    RowCase{"GainShowsTheWholeNumberStored", kGainRow, "7.4", 7, " 7"},
                    RowCase{"GainHalfToEven", kGainRow, "6.5", 6, " 6"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that is no number (here "2.5" where the decimal sign is ",") is refused in every box,
// and the row keeps what it showed; the point is written as it was read.
struct NoNumberCase {
  const char* name;
  int row;
  bool unitBox;  // Text4 of the row, else Text2
  EditorTxt caption;
};
void PrintTo(const NoNumberCase& c, std::ostream* os) { *os << c.name; }

class NoNumber : public PosEditCoreTest, public testing::WithParamInterface<NoNumberCase> {};

TEST_P(NoNumber, IsRefusedAndTheRowKeepsItsValue) {
  const NoNumberCase& c = GetParam();
  // With ',' as the decimal sign, "2.5" is not a number in any box.
  platform::SetDecimalSign(',');
  SetAxis(kUserLinear, 0, 10000);
  Point()[kPCMD] = 2500;
  Point()[kVCMD] = 1000;
  Point()[kSPOW] = 90;
  Point()[kMXAC] = 2;      // a push point shows row 4
  Point()[kINP] = 10000;  // and pushes as far as the limits let it
  Read();
  // Fields and point words are snapshotted so the refused text can be shown to have changed
  // neither.
  const editors::PosEditFields before = F();
  const std::vector<std::int32_t> point(Point().begin(), Point().end());
  if (c.unitBox) {
    editor->SetUnitText(c.row, "2.5");
    editor->CommitUnitText(c.row);
  } else {
    Type(c.row, "2.5");
  }
  ASSERT_EQ(ui.Warnings().size(), 1u);
  // The warning names the row's caption and the refused text, then the not-stored line.
  EXPECT_EQ(ui.Warnings()[0],
            EditorText(c.caption) + ": 2.5\n" + EditorText(EditorTxt::NotStored));
  // The whole field set is compared, so no row, slider or check box may move.
  EXPECT_EQ(F(), before);
  EXPECT_EQ(Write(), WriteResult::Written);
  EXPECT_EQ(std::vector<std::int32_t>(Point().begin(), Point().end()), point);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBox, NoNumber,
    testing::Values(
        NoNumberCase{"Position", kPositionRow, false, EditorTxt::PositionCaption},
        NoNumberCase{"PositionInUnits", kPositionRow, true, EditorTxt::PositionCaption},
        NoNumberCase{"PushAmount", kInPosRow, false, EditorTxt::InPosCaption},
        NoNumberCase{"Speed", kSpeedRow, false, EditorTxt::SpeedCaption},
        NoNumberCase{"Acceleration", kAccRow, false, EditorTxt::AccCaption},
        NoNumberCase{"PushForce", kCurrentRow, false, EditorTxt::PushForceCaption},
        NoNumberCase{"Gain", kGainRow, false, EditorTxt::GainCaption}),
    [](const auto& info) { return std::string(info.param.name); });

// The sliders of the stop current and the gain show the word they choose: a whole percent is
// no whole word of 1/180ths.
TEST_F(PosEditCoreTest, CurrentAndGainSlidersShowTheWordTheyChoose) {
  SetAxis(kPulseMotor, 0, 10000);
  Point()[kMXAC] = 2;
  Read();
  const std::tuple<int, int, const char*, std::int32_t> cases[] = {
      {kCurrentRow, 56, " 56.1", 101}, {kCurrentRow, 100, " 100", 180}, {kGainRow, 7, " 7", 7}};
  for (const auto& [row, value, text, word] : cases) {
    editor->HScroll2_Change(row, value);
    EXPECT_EQ(F().value[row], text) << row << " " << value;
    ASSERT_EQ(Write(), WriteResult::Written);
    // The current row writes kSPOW and the gain row kPLG0.
    EXPECT_EQ(Point()[row == kCurrentRow ? kSPOW : kPLG0], word) << row << " " << value;
  }
}

// When the confirmation is asked, every row shows what will be written, as the next opening
// shows it, also where the typing was not committed.
TEST_F(PosEditCoreTest, TheRowsShowWhatIsWritten) {
  SetAxis(kPulseMotor, 0, 10000);
  Point()[kMXAC] = 2;  // a push point shows its force
  // The check is run once with every text committed and once with the texts only set, so the write
  // must take uncommitted texts the same way.
  for (const bool committed : {true, false}) {
    Read();
    const std::pair<int, const char*> typed[] = {
        {kSpeedRow, "12.3456"}, {kAccRow, "20.4"}, {kCurrentRow, "45.5"}, {kGainRow, "7.4"}};
    for (const auto& [row, text] : typed) {
      editor->SetText(row, text);
      if (committed) editor->CommitText(row);
    }
    ASSERT_EQ(Write(), WriteResult::Written) << committed;
    const editors::PosEditFields written = F();
    // 45.5 % of 180 is 81.9, which makes word 82, shown as 82 / 180 = 45.6 %.
    EXPECT_EQ(written.value[kCurrentRow], " 45.6") << committed;  // 82 of 180
    EXPECT_EQ(written.value[kGainRow], " 7") << committed;
    EXPECT_EQ(Point()[kSPOW], 82) << committed;
    EXPECT_EQ(Point()[kPLG0], 7) << committed;
    // Reading the point back must show the very texts shown when the confirmation was asked.
    Read();
    for (const auto& [row, text] : typed) {
      EXPECT_EQ(F().value[row], written.value[row]) << committed << " " << row;
    }
  }
}

TEST_F(PosEditCoreTest, AnUncommittedTextThatIsNoNumberRefusesTheWrite) {
  SetAxis(kUserLinear, 0, 10000);
  Point()[kPCMD] = 2500;
  Read();
  editor->SetText(kPositionRow, "x");
  // The refusal comes before the confirmation, the row goes back to what was read, and the word is
  // untouched.
  EXPECT_EQ(Write(), WriteResult::Refused);
  EXPECT_EQ(ui.Confirmations(), 0);
  EXPECT_EQ(F().value[kPositionRow], " 2500");
  EXPECT_EQ(Point()[kPCMD], 2500);
}

// ---- Check boxes ------------------------------------------------------------------------------

TEST_F(PosEditCoreTest, PusherTickShowsTheForceRowAndAPushAmount) {
  SetAxis(kUserLinear, 0, 10000);
  Point()[kINP] = 100;
  Read();
  EXPECT_FALSE(F().currentRowShown);
  EXPECT_TRUE(F().inPosUnitShown);
  EXPECT_FALSE(F().stopDirEnabled);

  // Ticking the pusher shows the force row, hides the in-position unit box, enables the stop
  // direction, and clears and disables relative and rotation.
  editor->CheckStopper_Click(true);
  EXPECT_TRUE(F().currentRowShown);
  EXPECT_FALSE(F().inPosUnitShown);
  EXPECT_TRUE(F().stopDirEnabled);
  EXPECT_FALSE(F().incre.checked || F().incre.enabled);  // a linear axis pushes absolute
  EXPECT_FALSE(F().rotate.checked || F().rotate.enabled);
  // The push amount is 32767 pulses held to the widest width of 10000, and 10000 x 0.008 mm =
  // 80.000 mm.
  EXPECT_EQ(F().unitValue[kInPosRow], "80.000");  // 32767 pulses, held to the widest width
  EXPECT_EQ(Number(kInPosRow), 10000);

  // Unticking keeps the width at 10000 and enables relative again.
  editor->CheckStopper_Click(false);
  EXPECT_FALSE(F().currentRowShown);
  EXPECT_TRUE(F().inPosUnitShown);
  EXPECT_FALSE(F().stopDirEnabled);
  EXPECT_TRUE(F().incre.enabled);
  EXPECT_DOUBLE_EQ(Number(kInPosRow), 10000);  // the widest width of the slider
}

TEST_F(PosEditCoreTest, PusherUntickedOnAPushPointResetsTheWidthTo4Pulses) {
  SetAxis(kUserLinear, 0, 10000);
  Point()[kMXAC] = 2;
  Point()[kINP] = 5000;
  Read();
  EXPECT_TRUE(F().stopper.checked);
  EXPECT_TRUE(editor->PushLoaded());
  // Unticking a loaded push point drops the push amount and sets the width to 4 pulses, which is 4
  // x 0.008 = 0.032 mm; the write clears the mode word to 0.
  editor->CheckStopper_Click(false);
  EXPECT_FALSE(editor->PushLoaded());
  EXPECT_EQ(F().unitValue[kInPosRow], "0.032");
  Write();
  EXPECT_EQ(Point()[kINP], 4);
  EXPECT_EQ(Point()[kMXAC], 0);
}

// Reverse is the reverse soft limit; stored is the expected push amount, both shown and written.
struct PushCase {
  const char* name;
  std::int32_t reverse;
  std::int32_t stored;
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class LinearPushPoint : public PosEditCoreTest, public testing::WithParamInterface<PushCase> {};

// The push amount of 32767 pulses, or the widest width of the in-position slider when that is
// smaller, shown as it is stored; `reverse` is the reverse soft limit here.
TEST_P(LinearPushPoint, ShowsAndStores32767PulsesAtMost) {
  const PushCase& c = GetParam();
  SetAxis(kUserLinear, 0, c.reverse);
  Point()[kMXAC] = 2;
  Point()[kINP] = 5000;
  Read();
  EXPECT_EQ(Number(kInPosRow), c.stored);
  EXPECT_EQ(F().unitValue[kInPosRow], axisdata::FormatPulses(c.stored));
  Write();
  EXPECT_EQ(Point()[kINP], c.stored);
  EXPECT_EQ(Point()[kMXAC], 2);
}

// With a reverse limit of 10000 the widest width, 10000, is smaller than 32767 and is used. With a
// reverse limit of 100000 the amount is 32767.
INSTANTIATE_TEST_SUITE_P(Spans, LinearPushPoint,
                         testing::Values(PushCase{"Span10000", 10000, 10000},
                                         PushCase{"Span100000", 100000, 32767}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PosEditCoreTest, EndlessRotationStillsPositionWidthRelativeAndPusher) {
  ReadRotaryPoint(0);
  // Endless rotation disables relative, both position and width sliders and unit boxes, and the
  // pusher with its frame. Only the position text stays enabled.
  editor->CheckRotate_Click(true);
  const editors::PosEditFields on = F();
  EXPECT_TRUE(on.rotateDirShown);
  EXPECT_FALSE(on.incre.enabled);
  EXPECT_FALSE(on.slider[kPositionRow].enabled || on.slider[kInPosRow].enabled);
  EXPECT_FALSE(on.unitValueEnabled[0] || on.unitValueEnabled[1]);
  EXPECT_FALSE(on.stopper.enabled || on.stopperFrameEnabled);
  EXPECT_TRUE(on.valueEnabled[kPositionRow]);

  // Unticking enables all of them again and hides the rotation direction.
  editor->CheckRotate_Click(false);
  const editors::PosEditFields off = F();
  EXPECT_FALSE(off.rotateDirShown);
  EXPECT_TRUE(off.incre.enabled && off.stopper.enabled && off.stopperFrameEnabled);
  EXPECT_TRUE(off.slider[kPositionRow].enabled && off.slider[kInPosRow].enabled);
  EXPECT_TRUE(off.unitValueEnabled[0] && off.unitValueEnabled[1]);
}

TEST_F(PosEditCoreTest, RotationIsOfferedForRotaryAxesAndThePulseMotor) {
  // The box is offered for rotary axes and the pulse motor only.
  for (const auto& [code, shown] : {std::pair{kRotary, true}, std::pair{kPulseMotor, true},
                                    std::pair{kUserLinear, false}, std::pair{kCatalogue, false}}) {
    SetAxis(code, 0, 1000);
    Read();
    EXPECT_EQ(F().rotate.shown, shown) << code;
  }
}

TEST_F(PosEditCoreTest, RelativeBoxChecksThePositionAgainstTheOtherRange) {
  SetAxis(kPulseMotor, 0, 10000);
  Read();
  editor->CheckIncre_Click(true);
  // -4000 is a valid relative move, so there is no warning.
  Type(kPositionRow, "-4000");
  EXPECT_TRUE(ui.messages.empty());
  // Back to absolute, the same -4000 is checked against 0..10000, clamped to 0, and warned as
  // below.
  editor->CheckIncre_Click(false);
  EXPECT_EQ(F().value[kPositionRow], " 0");
  EXPECT_EQ(ui.Warnings(), std::vector<std::string>{EditorText(EditorTxt::LowerLimitMessage)});
}

// ---- Mode flags -------------------------------------------------------------------------------

TEST(PointModeFlags, EverySumOfOneRotationDecodesToItself) {
  for (std::int32_t word = 0; word < 64; ++word) {
    // Words with both 16 and 32 set, such as 48, hold both rotation directions and do not
    // round-trip, so they are left to the ModeFlags cases.
    if ((word & 48) == 48) continue;
    EXPECT_EQ(editors::EncodePointMode(editors::DecodePointMode(word)), word) << word;
  }
}

struct ModeCase {
  const char* name;
  std::int32_t word;
  editors::PointMode shown;
  std::int32_t written;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeFlags : public PosEditCoreTest, public testing::WithParamInterface<ModeCase> {};

// Each mode flag is read back from the check boxes after loading a rotary point with the word.
TEST_P(ModeFlags, AreShownAndWrittenBack) {
  const ModeCase& c = GetParam();
  ReadRotaryPoint(c.word);
  const editors::PosEditFields f = F();
  const editors::PointMode shown{.rotate = f.rotate.checked,
                                 .clockwise = f.clockwise,
                                 .relative = f.incre.checked,
                                 .pushReverse = f.pushReverse,
                                 .pusher = f.stopper.checked,
                                 .maxAccel = f.accel.checked};
  EXPECT_EQ(shown, c.shown);
  Write();
  // The word written back can differ from the one read, where the pusher clears other flags.
  EXPECT_EQ(Point()[kMXAC], c.written);
}

// PointMode lists rotate, clockwise, relative, pushReverse, pusher and maxAccel in that order.
INSTANTIATE_TEST_SUITE_P(
    Words, ModeFlags,
    testing::Values(
        ModeCase{"CounterClockwiseWithMaxAccel", 17, {true, false, false, false, false, true}, 17},
        // The pusher clears rotation.
        ModeCase{"ClockwiseWithPusher", 34, {false, false, false, false, true, false}, 2},
        // 32, then 8, 4, 2 and 1 from what is left; the pusher clears rotation and relative.
        ModeCase{"BothRotations", 48, {false, false, false, true, true, true}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Whole points -----------------------------------------------------------------------------

TEST_F(PosEditCoreTest, AnUnchangedPointIsWrittenAsItWasRead) {
  SetAxis(kPulseMotor, 0, 10000);
  // The words go into the point in field order from its first word.
  const std::int32_t words[] = {2500, 0x33, 77, 50, 1500, 100, 100, 9, 5, 1, 3, 10, 11, 12, 99};
  std::copy(std::begin(words), std::end(words), Point().begin());
  const AxisWords before = Words();
  Read();
  // A stop current word of 100 shows 100 / 180 = 55.6 %, yet it is written back as 100.
  EXPECT_EQ(F().value[kCurrentRow], " 55.6");  // 100 of 180
  EXPECT_EQ(Write(), WriteResult::Written);
  EXPECT_EQ(Words(), before);
  // An unchanged write still marks the axis unsaved and unsent, but not the extended image.
  EXPECT_TRUE(AxisUnsaved[kAxis] && AxisUnsent[kAxis]);
  EXPECT_FALSE(XepUnsaved || XepUnsent);
  // Exactly one confirmation is asked, titled Store.
  EXPECT_EQ(ui.Confirmations(), 1);
  EXPECT_EQ(ui.titles.back(), EditorText(EditorTxt::Store));
}

// ---- Boxes nobody touched ----------------------------------------------------------------------

// Axes whose texts round what they show: millimetres of a catalogue model and of a user type
// (speed in 0.01 mm/s, acceleration in 0.001 G), degrees of a rotary axis and the pulse motor
// (acceleration in whole r/min/ms).
struct AxisKind {
  const char* name;
  int code;
  int expansionByte;
};

// Speed and acceleration words, chosen so that their texts round what they show.
struct SpeedAndAcc {
  const char* name;
  std::int32_t vcmd, acmd;
};

using PointCase = std::tuple<AxisKind, SpeedAndAcc, std::int16_t>;  // and the page

// Each instance runs a point of one axis kind with one speed and acceleration pair, on page 0 or
// extended page 2.
class UntouchedBoxes : public PosEditCoreTest, public testing::WithParamInterface<PointCase> {
 protected:
  // Four axes, so page 2 is an extended page of the point.
  void SetUp() override {
    PosEditCoreTest::SetUp();
    const auto& [kind, words, page] = GetParam();
    AxisCount = 4;
    SetAxis(kind.code, 0, 10000);
    // Sets the top byte of the expansion word from the case and clears the rest of that word.
    ExpansionWord(Words()) = kind.expansionByte << 24;
    const std::int32_t point[] = {2501, 0x33, 77, 37, words.vcmd, words.acmd, 91, 9, 6, 1};
    std::copy(std::begin(point), std::end(point), Point().begin());
    // The extended point gets its own position, 2503, and the base point's speed word.
    ExtPointData[ExtIndex()] = 2503;
    ExtPointData[ExtIndex() + 1] = words.vcmd;
  }

  static std::int16_t Page() { return std::get<2>(GetParam()); }
  static int ExtIndex() { return ExtPointIndex(2, kAxis, kPoint); }

  // What the editor writes: position, in-position width, speed, acceleration, stop current,
  // gain, mode flags.
  static std::vector<std::int32_t> Written() {
    // On an extended page, position and speed come from the extended words; the other five fields
    // come from the base point.
    const auto p = Point();
    const bool ext = Page() > 0;
    return {ext ? ExtPointData[ExtIndex()] : p[kPCMD],
            p[kINP],
            ext ? ExtPointData[ExtIndex() + 1] : p[kVCMD],
            p[kACMD],
            p[kSPOW],
            p[kPLG0],
            p[kMXAC]};
  }
};

// The user goes through every box (each commits as it loses the focus), then OK.
TEST_P(UntouchedBoxes, ChangeNoWord) {
  const AxisWords before = Words();
  const ExtPointWords extBefore = ExtPointData;
  const std::vector<std::int32_t> written = Written();
  Read(Page());
  // Every used row's Text2 is committed, and then both unit boxes. A text that only rounds its
  // word must not change the word when committed.
  for (const int row : editors::kUsedRows) editor->CommitText(row);
  for (const int row : {kPositionRow, kInPosRow}) editor->CommitUnitText(row);
  EXPECT_EQ(Write(Page()), WriteResult::Written);
  EXPECT_EQ(Written(), written);
  EXPECT_TRUE(Words() == before);
  EXPECT_TRUE(ExtPointData == extBefore);
  EXPECT_TRUE(ui.Warnings().empty());
}

TEST_P(UntouchedBoxes, LeaveWhatIsTypedBesideThemAsTyped) {
  Read(Page());
  editor->SetUnitText(kPositionRow, "3");
  editor->CommitUnitText(kPositionRow);
  Type(kSpeedRow, "1.5");
  std::vector<std::int32_t> expected = Written();
  // Only the typed boxes may differ from what was read: the position, the speed and, on page 0,
  // the acceleration.
  expected[0] = UnitToPulses("3");
  expected[2] = TextToSpeedCode("1.5");
  // An extended page disables the acceleration row, so it is typed only on page 0.
  if (Page() == 0) {  // an extended point takes its acceleration from the base point
    Type(kAccRow, "0.3");
    expected[3] = TextToAccCode("0.3");
  }
  EXPECT_EQ(Write(Page()), WriteResult::Written);
  EXPECT_EQ(Written(), expected);
}

// 5 axis kinds x 4 word pairs x 2 pages makes 40 instances, named kind_words_PageN.
INSTANTIATE_TEST_SUITE_P(
    AxisKindsAndWords, UntouchedBoxes,
    testing::Combine(testing::Values(AxisKind{"CatalogueLead2", 0x0A, 1},
                                     AxisKind{"OtherCatalogueLead2", 0x1A, 1},
                                     AxisKind{"UserLead1_8", 0x13, 3},
                                     AxisKind{"RotaryLead36", kRotary, 10},
                                     AxisKind{"PulseMotor", kPulseMotor, 1}),
                     testing::Values(SpeedAndAcc{"V7A7", 7, 7},
                                     SpeedAndAcc{"V1003A501", 1003, 501},
                                     SpeedAndAcc{"V1501A333", 1501, 333},
                                     SpeedAndAcc{"V1003A123", 1003, 123}),
                     testing::Values(std::int16_t{0}, std::int16_t{2})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
             "_Page" + std::to_string(std::get<2>(info.param));
    });

// The catalogue model keeps 15 pulses inside its limits: a position as loaded keeps its word,
// one typed (and committed) moves in.
TEST_F(PosEditCoreTest, APositionAsLoadedKeepsItsWordWithinTheMargin) {
  SetAxis(kCatalogue, 0, 10000);
  // 9990 lies inside the 15-pulse margin. Loaded and written unchanged it keeps its word; typed
  // and committed it moves in to 9985.
  Point()[kPCMD] = 9990;
  Read();
  EXPECT_EQ(Write(), WriteResult::Written);
  EXPECT_EQ(Point()[kPCMD], 9990);
  Read();
  Type(kPositionRow, "9991");
  Write();
  EXPECT_EQ(Point()[kPCMD], 9985);
}

// 2 mm a turn: speed code 7 shows "0.05" (7.5 read back), acceleration "0.0024" G is code 7 and
// shows "0.002" (5.9 read back). What the slider or the typing chose is stored.
TEST_F(PosEditCoreTest, ASpeedOrAccelerationChosenIsStoredAsItsCode) {
  SetAxis(0x0A, 0, 10000);
  Read();
  // Slider 7 chooses speed code 7, and the typed acceleration is converted to its code. Each is
  // stored as that code, not as the rounded text read back.
  editor->HScroll2_Change(kSpeedRow, 7);
  Type(kAccRow, "0.0024");
  EXPECT_EQ(F().value[kSpeedRow], "0.05");
  EXPECT_EQ(F().value[kAccRow], "0.002");
  Write();
  EXPECT_EQ(Point()[kVCMD], 7);
  EXPECT_EQ(Point()[kACMD], 7);
}

TEST_F(PosEditCoreTest, CancelInTheConfirmationWritesNothing) {
  AxisCount = 4;
  SetAxis(kPulseMotor, 0, 10000);
  // Tried on the base page and on extended page 2, with a changed position and the accel box
  // ticked.
  for (const std::int16_t page : {0, 2}) {
    const AxisWords before = Words();
    const ExtPointWords extBefore = ExtPointData;
    Read(page);
    editor->SetText(kPositionRow, "7000");
    editor->CheckAccel_Click(true);
    ui.confirm = platform::MsgAnswer::Cancel;
    EXPECT_EQ(Write(page), WriteResult::Cancelled);
    EXPECT_EQ(Words(), before);
    EXPECT_EQ(ExtPointData, extBefore);
    // After Cancel no word of either image changes and no unsaved or unsent flag is set.
    EXPECT_FALSE(AxisUnsaved[kAxis] || AxisUnsent[kAxis] || XepUnsaved || XepUnsent);
  }
}

TEST_F(PosEditCoreTest, PointsOutsideTheImagesAreIgnored) {
  SetAxis(kPulseMotor, 0, 10000);
  Read();
  const editors::PosEditFields before = F();
  // An axis index of kAxisSlots and a point index of kBasePoints lie outside the images; those
  // reads change nothing.
  editor->ReadPointData(kAxisSlots, 0, 0);
  editor->ReadPointData(kAxis, kBasePoints, 0);
  EXPECT_EQ(F(), before);
  // A negative point is refused as Cancelled, without any message box.
  EXPECT_EQ(editor->WritePointData(kAxis, -1, 0), WriteResult::Cancelled);
  EXPECT_TRUE(ui.messages.empty());
}

// ---- Pages ------------------------------------------------------------------------------------

TEST_F(PosEditCoreTest, FourAxesHave12PagesAndPage12IsPage0) {
  AxisCount = 4;
  SetAxis(kPulseMotor, 0, 10000);
  editor->SetAxNum(kAxis);
  // Four axes give 12 pages, 0 to 11. Page 11 shows as the single character "B".
  EXPECT_EQ(editor->MaxPage(), 12);
  editor->SetPgNum(11);
  EXPECT_EQ(editor->PgNum(), 11);
  EXPECT_EQ(F().pageNumber, "B");
  // Page 12 wraps to 0 and also sets the shared CurPage.
  editor->SetPgNum(12);
  EXPECT_EQ(editor->PgNum(), 0);
  EXPECT_EQ(CurPage, 0);
  EXPECT_EQ(F().pageNumber, "0");
  EXPECT_TRUE(F().pageShown);
}

TEST_F(PosEditCoreTest, PropertiesSetTheSharedSelection) {
  SetAxis(kPulseMotor, 0, 10000);
  Point()[kPCMD] = 1234;
  // Setting the axis and point also sets the shared CurAxis and CurPoint, and loads the point,
  // which shows its stored 1234.
  editor->SetAxNum(kAxis);
  editor->SetPointNum(kPoint);
  EXPECT_EQ(CurAxis, kAxis);
  EXPECT_EQ(CurPoint, kPoint);
  EXPECT_EQ(editor->AxNum(), kAxis);
  EXPECT_EQ(editor->PointNum(), kPoint);
  EXPECT_EQ(F().axisNumber, "2");
  EXPECT_EQ(F().pointNumber, "3");
  EXPECT_EQ(F().value[kPositionRow], " 1234");
}

TEST_F(PosEditCoreTest, AnExtendedPointWritesPositionAndSpeedThereAndTheRestToTheBasePoint) {
  AxisCount = 4;
  SetAxis(kPulseMotor, 0, 10000);
  // The tenth word of the point is 48, which sets both rotation directions.
  const std::int32_t words[] = {111, 0x33, 77, 50, 222, 100, 90, 9, 5, 48, 3, 10, 11, 12};
  std::copy(std::begin(words), std::end(words), Point().begin());
  const int index = ExtPointIndex(2, kAxis, kPoint);
  ExtPointData[index] = 4321;
  ExtPointData[index + 1] = 1500;
  const AxisWords before = Words();
  ExtPointWords expectedExt = ExtPointData;

  // The extended page shows the extended position and speed. It locks the in-position,
  // acceleration, current and gain rows, the relative, accel and pusher boxes and the stop
  // direction.
  Read(2);
  EXPECT_EQ(F().value[kPositionRow], " 4321");
  EXPECT_EQ(F().value[kSpeedRow], SpeedCodeToText(1500));
  const editors::PosEditFields locked = F();
  for (const int row : {kInPosRow, kAccRow, kCurrentRow, kGainRow}) {
    EXPECT_FALSE(locked.slider[row].enabled || locked.valueEnabled[row]) << row;
  }
  EXPECT_FALSE(locked.unitValueEnabled[kInPosRow]);
  EXPECT_FALSE(locked.incre.enabled || locked.accel.enabled || locked.stopper.enabled);
  EXPECT_FALSE(locked.stopDirEnabled);
  EXPECT_TRUE(locked.slider[kPositionRow].enabled && locked.slider[kSpeedRow].enabled);

  Type(kPositionRow, "5000");
  Type(kSpeedRow, "2000");
  EXPECT_EQ(Write(2), WriteResult::Written);
  expectedExt[index] = 5000;
  // 2000 pulses/s is 2000 x 22500 / 60000 = code 750.
  expectedExt[index + 1] = 750;
  EXPECT_EQ(ExtPointData, expectedExt);
  for (int k = 0; k < kAxisWords; ++k) {
    // Position of word k relative to the first field of this point's block. The five fields the
    // write takes from the base rows may change; any other word must stay as it was.
    const int field = k - (kFirstPointWord + kPointBlockWords * kPoint + kBlockWords);
    const bool ownField =
        field == kINP || field == kACMD || field == kSPOW || field == kPLG0 || field == kMXAC;
    if (!ownField) {
      EXPECT_EQ(Words()[k], before[k]) << "word " << k;
    }
  }
  // The mode word read as 48 is written as 7, as in the BothRotations case.
  EXPECT_EQ(Point()[kMXAC], 7);
  // Only the extended image is marked, not the axis.
  EXPECT_TRUE(XepUnsaved && XepUnsent);
  EXPECT_FALSE(AxisUnsaved[kAxis] || AxisUnsent[kAxis]);
}

TEST_F(PosEditCoreTest, APage0PointAfterAnExtendedOneHasAllItsRows) {
  AxisCount = 4;
  SetAxis(kPulseMotor, 0, 10000);
  Read(2);
  // A base point read after an extended one must unlock every row and box again.
  Read(0);
  const editors::PosEditFields f = F();
  for (const int row : {kInPosRow, kAccRow, kCurrentRow, kGainRow}) {
    EXPECT_TRUE(f.slider[row].enabled && f.valueEnabled[row]) << row;
  }
  EXPECT_TRUE(f.incre.enabled && f.accel.enabled && f.stopper.enabled);
}

// ---- Rotary axes: turns and push amounts ------------------------------------------------------

TEST_F(PosEditCoreTest, TurnsOfARelativeMoveAreAddedOnWriteAndSplitOffOnRead) {
  // Mode word 8 gives a relative move, which shows the turns box.
  ReadRotaryPoint(8);
  EXPECT_TRUE(F().turnsShown);
  editor->SetTurns("2");
  Type(kPositionRow, "100");
  EXPECT_EQ(Write(), WriteResult::Written);
  // The turns are added on write as whole spans of 36000 pulses, and split off again on read.
  EXPECT_EQ(Point()[kPCMD], 72100);  // 100 + 2 x 36000
  Read();
  EXPECT_EQ(F().turns, "2");
  EXPECT_EQ(F().value[kPositionRow], " 100");
}

// Forward and reverse are the soft limits; stored is the position word; turns and position are
// what the editor shows.
struct TurnsCase {
  const char* name;
  std::int32_t forward, reverse, stored;
  const char* turns;
  double position;
};

void PrintTo(const TurnsCase& c, std::ostream* os) { *os << c.name; }

class StoredTurns : public PosEditCoreTest, public testing::WithParamInterface<TurnsCase> {};

TEST_P(StoredTurns, AreShownAndWrittenBackUnchanged) {
  const TurnsCase& c = GetParam();
  SetAxis(kRotary, c.forward, c.reverse);
  Point()[kMXAC] = 8;
  Point()[kPCMD] = c.stored;
  Read();
  EXPECT_EQ(F().turns, c.turns);
  EXPECT_EQ(Number(kPositionRow), c.position);
  EXPECT_TRUE(ui.messages.empty());
  Write();
  EXPECT_EQ(Point()[kPCMD], c.stored);
}

// Span 0..1 makes a turn 2 pulses, so 100000 is 50000 turns and position 0. A count beyond 16 bits
// must still be shown and written back.
INSTANTIATE_TEST_SUITE_P(
    Spans, StoredTurns,
    testing::Values(TurnsCase{"TwoTurns", 0, 35999, 72100, "2", 100},
                    TurnsCase{"TwoTurnsBack", 0, 35999, -72100, "-2", -100},
                    TurnsCase{"TurnsBeyond16Bits", 0, 1, 100000, "50000", 0},
                    // Spans from 2^30 take no turns on write, so none are split off.
                    TurnsCase{"SpanOf2To30", -1073741824, 0, 1000, "0", 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// A write adds no turns on such a span, so none are split off: the stored move lies beyond the
// relative range and is warned about and clamped like a typed one, instead of losing a turn.
TEST_F(PosEditCoreTest, TurnsAreSplitOffOnlyWhereAWriteAddsThemBack) {
  // The stored move is split into no turns, so the whole 1073741829 stands as the position. It is
  // clamped to 1073741824 and the upper warning follows once the editor shows.
  SetAxis(kRotary, -1073741824, 0);
  Point()[kMXAC] = 8;
  Point()[kPCMD] = 1073741829;
  Read();
  editor->Shown();
  EXPECT_EQ(F().turns, "0");
  EXPECT_EQ(Number(kPositionRow), 1073741824);
  EXPECT_EQ(ui.Warnings(), std::vector<std::string>{EditorText(EditorTxt::UpperLimitMessage)});
}

struct TurnsTypedCase {
  const char* name;
  const char* turns;
  bool written;
  std::int32_t stored;
};

void PrintTo(const TurnsTypedCase& c, std::ostream* os) { *os << c.name; }

class TypedTurns : public PosEditCoreTest, public testing::WithParamInterface<TurnsTypedCase> {};

// A position of 100 on span 35999: 59652 turns reach 2147472100, one more leaves 32 bits.
TEST_P(TypedTurns, ThatLeave32BitsAreRefused) {
  const TurnsTypedCase& c = GetParam();
  // The stored position is 5, so a refused write shows as the word staying 5.
  ReadRotaryPoint(8, 5);
  editor->SetTurns(c.turns);
  Type(kPositionRow, "100");
  // 59652 turns give 59652 x 36000 + 100 = 2147472100. One more turn gives 2147508100, which is
  // above 2147483647 and is refused before the confirmation.
  EXPECT_EQ(Write(), c.written ? WriteResult::Written : WriteResult::Refused);
  EXPECT_EQ(Point()[kPCMD], c.stored);
  EXPECT_EQ(AxisUnsaved[kAxis], c.written);
  if (!c.written) {
    EXPECT_EQ(ui.Confirmations(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The refusal names the turns text as typed, then the not-stored line.
    EXPECT_EQ(ui.messages[0].text,
              std::string("Turns: ") + c.turns + "\n" + EditorText(EditorTxt::NotStored));
  }
}

INSTANTIATE_TEST_SUITE_P(Span35999, TypedTurns,
                         testing::Values(TurnsTypedCase{"LargestCountThatFits", "59652", true,
                                                        2147472100},
                                         TurnsTypedCase{"CountTooLarge", "59653", false, 5},
                                         TurnsTypedCase{"CountBeyond32Bits", "1e10", false, 5},
                                         TurnsTypedCase{"NoNumber", "2x", false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reverse selects the pushing side, relative the move type, and stored is the push amount expected
// in kINP.
struct RotaryPushCase {
  const char* name;
  bool reverse;
  bool relative;
  std::int32_t stored;
};

void PrintTo(const RotaryPushCase& c, std::ostream* os) { *os << c.name; }

class RotaryPush : public PosEditCoreTest, public testing::WithParamInterface<RotaryPushCase> {};

TEST_P(RotaryPush, AmountFollowsSideAndMove) {
  const RotaryPushCase& c = GetParam();
  ReadRotaryPoint(2);
  Type(kPositionRow, "9000");
  // The 123 typed into the width row is not what is stored; the push amount is worked out on
  // write.
  Type(kInPosRow, "123");
  editor->SelectPushReverse(c.reverse);
  EXPECT_TRUE(F().incre.enabled);  // a rotary axis pushes in relative moves too
  editor->CheckIncre_Click(c.relative);
  EXPECT_EQ(Write(), WriteResult::Written);
  EXPECT_EQ(Point()[kPCMD], 9000);
  EXPECT_EQ(Point()[kINP], c.stored);
}

// At 9000 on span 0..35999, pushing toward the forward side stores 35999 - 9000 = 26999, and
// toward the reverse side 9000 - 0 = 9000.
INSTANTIATE_TEST_SUITE_P(Span35999, RotaryPush,
                         testing::Values(RotaryPushCase{"TowardTheForwardSide", false, false,
                                                        26999},
                                         RotaryPushCase{"TowardTheReverseSide", true, false, 9000},
                                         RotaryPushCase{"RelativeMove", false, true, 200000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PosEditCoreTest, RotaryPushAmountStaysWithin32Bits) {
  // From -2^30 to 2^30 - 1 the distance from -2^30 is exactly 2147483647, the int32 maximum. The
  // push amount must reach that without overflowing.
  SetAxis(kRotary, -1073741824, 1073741823);
  Point()[kMXAC] = 2;
  Point()[kPCMD] = -1073741824;
  Read();
  Write();
  EXPECT_EQ(Point()[kINP], std::numeric_limits<std::int32_t>::max());
}

// ---- The set-up ---------------------------------------------------------------------------------

TEST_F(PosEditCoreTest, FieldsFollowTheUnitSetUpOfTheAxis) {
  SetAxis(kUserLinear, 0, 10000);
  Read();
  EXPECT_EQ(F().positionUnit, "mm");
  EXPECT_EQ(F().accUnit, "G");
  EXPECT_EQ(F().currentCaption, EditorText(EditorTxt::PushForceCaption));
  // The speed slider's maximum comes from the core's point set-up; the gain slider always takes
  // kGainMaximum.
  EXPECT_EQ(F().slider[kSpeedRow].maximum, core.PointSetup().speedMaximum);
  EXPECT_EQ(F().slider[kGainRow].maximum, editors::kGainMaximum);
  // Another window sets up another axis while the editor is registered for the set-up.
  core.SetPointView(&*editor);
  SetAxis(kPulseMotor, 0, 10000, 4);
  core.ReadComParam(4);
  core.SetPointView(nullptr);
  EXPECT_EQ(F().positionUnit, "pulse");
  EXPECT_EQ(F().currentCaption, EditorText(EditorTxt::StopCurrentCaption));
  EXPECT_EQ(F().slider[kSpeedRow].maximum, 22500);
}

}  // namespace
