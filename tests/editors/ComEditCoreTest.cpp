// The unit set-up and the store of the common block, without a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ComEditFixture.h"
#include "RecordingUi.h"
#include "axisdata/Selection.h"
#include "axisdata/Units.h"
#include "editors/ActuatorKind.h"

using namespace axisdata;
using editors::ComBox;
using editors::ComEditFields;

namespace {

// Core of the common-block editor without a window. SetAxis and Words come from ComEditFixture,
// Read runs the same set-up as choosing an axis, and Type changes a box's text without committing
// it. Each test then decides whether Enter (CommitBox) or OK (CmdConf_Click) follows.
class ComEditCoreTest : public ComEditFixture {
 protected:
  const ComEditFields& F() const { return core.Fields(); }

  // Reads the axis through the set-up, as AxNum does.
  void Read(std::int16_t axis = kAxis) { core.SetAxNum(axis); }

  void Type(ComBox box, const std::string& text) { core.SetText(box, text); }

  // Collects the message boxes the core shows, so tests can check their count, text and icon.
  RecordingUi ui;
};

// ---- Type codes -------------------------------------------------------------------------------

struct TypeCase {
  // One row per type code: what the set-up must show and set, and the captions and maxima it hands
  // to the single-point editor.
  const char* name;
  int code;
  int expansionByte;
  const char* unit;
  const char* lead;
  double leadValue;
  int typeIndex;
  int decimalsIndex;
  bool listsEnabled;
  bool catalogue;  // stroke box instead of limit boxes, two home entries
  bool strokeShown;
  const char* row4Caption;
  const char* stopFwdCaption;
  int speedMaximum, accMaximum, thrustMaximum;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class TypeCodes : public ComEditCoreTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(TypeCodes, SetUpFollowsTheTypeCode) {
  const TypeCase& c = GetParam();
  // Rows for user and rotary codes pass an expansion byte and read a lead that varies with it.
  // Catalogue rows pass 0 and still get a lead.
  SetAxis(c.code, c.expansionByte);
  Read();
  EXPECT_EQ(F().unit, c.unit);
  EXPECT_EQ(DisplayUnit, c.unit);
  EXPECT_EQ(F().lead, c.lead);
  EXPECT_EQ(F().resolution, "800");
  EXPECT_DOUBLE_EQ(Lead, c.leadValue);
  EXPECT_EQ(Resolution, 800);
  // For every row, unit per pulse is the lead over the 800-pulse resolution, e.g. 26.6 / 800.
  EXPECT_DOUBLE_EQ(UnitPerPulse, c.leadValue / 800);
  EXPECT_EQ(F().typeIndex, c.typeIndex);
  EXPECT_EQ(F().decimalsIndex, c.decimalsIndex);
  EXPECT_EQ(F().listsEnabled, c.listsEnabled);
  EXPECT_EQ(CatalogueModel, c.catalogue);
  EXPECT_EQ(F().strokeShown, c.strokeShown);
  EXPECT_EQ(F().strokeEditable, c.catalogue);
  EXPECT_EQ(F().limitsShown, !c.strokeShown);
  // Catalogue models offer two home entries and the other types five.
  EXPECT_EQ(F().homeItems.size(), c.catalogue ? 2u : 5u);
  EXPECT_TRUE(F().homeListShown && F().homeListEnabled && F().interlockShown);
  EXPECT_EQ(F().unitLabel, F().unit);
  EXPECT_TRUE(ui.messages.empty());

  // The same read fills the single-point editor's set-up, whose captions and slider maxima differ
  // by model and whose position unit follows the common block.
  const editors::PointEditorSetup& point = core.PointSetup();
  EXPECT_EQ(point.row4Caption, c.row4Caption);
  EXPECT_EQ(point.stopFwdCaption, c.stopFwdCaption);
  EXPECT_EQ(point.speedMaximum, c.speedMaximum);
  EXPECT_EQ(point.accMaximum, c.accMaximum);
  EXPECT_EQ(point.thrustMaximum, c.thrustMaximum);
  EXPECT_EQ(point.positionUnit, F().unit);
}

// Rotary leads carry a sign place (" 90"). Code 88 lies just past the last user linear code 87 and
// reads as a catalogue model.
INSTANTIATE_TEST_SUITE_P(
    Codes, TypeCodes,
    testing::Values(
        TypeCase{"PulseMotor", 0, 9, "pulse", "800", 800, 2, 0, true, false, false,
                 "Stop current", "Forward side", 22500, 2047, 100},
        TypeCase{"RotaryDegrees", 1, 4, "deg", " 90", 90, 1, 3, false, false, true,
                 "PusherForceCommand", "Forward side", 22500, 1000, 100},
        TypeCase{"RotaryHundredths", 2, 7, "deg", " 5142", 5142, 1, 3, false, false, true,
                 "PusherForceCommand", "Forward side", 22500, 1000, 100},
        TypeCase{"UserLinearWithBase", 4, 10, "mm", "26.6", 26.6, 0, 3, false, false, false,
                 "PusherForceCommand", "Forward side", 22500, 1000, 100},
        TypeCase{"UserLinear", 0x15, 3, "mm", "4.8", 4.8, 0, 3, false, false, false,
                 "PusherForceCommand", "Forward side", 22500, 1000, 100},
        TypeCase{"LastUserLinear", 87, 2, "mm", "1.885", 1.885, 0, 3, false, false, false,
                 "PusherForceCommand", "Forward side", 22500, 1000, 100},
        TypeCase{"Code88IsCatalogue", 88, 0, "mm", "16", 16, 0, 3, false, true, true,
                 "PusherForceCommand", "Forward end side", 22500, 1000, 100},
        TypeCase{"CatalogueB", 0x2B, 0, "mm", "3", 3, 0, 3, false, true, true,
                 "PusherForceCommand", "Forward end side", 12500, 1000, 100},
        TypeCase{"CatalogueC", 0x2C, 0, "mm", "6", 6, 0, 3, false, true, true,
                 "PusherForceCommand", "Forward end side", 22500, 1000, 65},
        TypeCase{"CatalogueF", 0xCF, 0, "mm", "8", 8, 0, 3, false, true, true,
                 "PusherForceCommand", "Forward end side", 12500, 750, 100}),
    [](const auto& info) { return std::string(info.param.name); });

struct MarginCase {
  const char* name;
  int code;
  std::int16_t margin;
};

void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }

class LimitMargins : public ComEditCoreTest, public testing::WithParamInterface<MarginCase> {};

TEST_P(LimitMargins, CatalogueCodesSetTheMarginOtherCodesKeepIt) {
  const MarginCase& c = GetParam();
  // Axis 1 is read first with 0x0B, which sets margin 15. Codes that keep the margin therefore
  // show 15 left by that read. kAxis is then read with the case's code.
  SetAxis(0x0B, 0, 1);
  Read(1);
  ASSERT_EQ(core.PointSetup().limitMargin, 15);
  SetAxis(c.code, 1);
  Read();
  EXPECT_EQ(core.PointSetup().limitMargin, c.margin);
}

// Catalogue codes set their own margin (15, 7 or 0 in these rows). User, rotary and pulse-motor
// codes keep the 15 from the first read.
INSTANTIATE_TEST_SUITE_P(Codes, LimitMargins,
                         testing::Values(MarginCase{"B", 0x1B, 15}, MarginCase{"C", 0x3C, 7},
                                         MarginCase{"E", 0x0E, 7}, MarginCase{"F", 0x6F, 7},
                                         MarginCase{"A", 0x4A, 0}, MarginCase{"D", 0xDD, 0},
                                         MarginCase{"UserLinear", 0x15, 15},
                                         MarginCase{"Rotary", 1, 15},
                                         MarginCase{"PulseMotor", 0, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComEditCoreTest, AxNumShowsTheAxisAndItsModel) {
  SetAxis(0x2C, 0, 10);
  // An option word is set so the shown model name is checked against ModelName with that option,
  // not with the type code alone.
  Words(10)[kOptionWord] = kAbsoluteEncoderOption;
  Read(10);
  EXPECT_EQ(CurAxis, 10);
  EXPECT_EQ(core.AxNum(), 10);
  EXPECT_EQ(F().axisNumber, "A");
  EXPECT_EQ(F().typeName, ModelName(0x2C, kAbsoluteEncoderOption));
}

TEST_F(ComEditCoreTest, ARotaryActuatorIsAUserTypeWhateverTheAxisBefore) {
  SetAxis(0x2C, 0, 1);
  Read(1);
  ASSERT_TRUE(CatalogueModel);
  SetAxis(1, 4);
  // Mode 6 is looked up in the five-entry user list, where it is index 2. The catalogue state from
  // axis 1 must not carry over.
  Words()[kHomeModeWord] = 6;
  Read();
  EXPECT_FALSE(CatalogueModel);
  EXPECT_EQ(F().homeItems.size(), 5u);
  EXPECT_EQ(F().homeIndex, 2);
  EXPECT_FALSE(F().strokeEditable);
}

TEST_F(ComEditCoreTest, ZeroLeadIsRefusedAndTheUnitsStay) {
  // The first read sets lead 6 and resolution 800 from a catalogue model. Each bad code afterwards
  // must leave these shared values alone.
  SetAxis(0x2C);
  Read();
  struct Case {
    const char* name;
    int code;
    int expansionByte;
    const char* lead;
  };
  const Case cases[] = {{"UserLinearWithoutExpansion", 3, 0, "0"},
                        {"UserLinearLeadZero", 0x40, 0, "0"},
                        {"RotaryWithoutExpansion", 1, 0, " 0"},
                        {"DamagedTypeWord", 300, 0, "0"}};
  for (const Case& c : cases) {
    ui.messages.clear();
    SetAxis(c.code, c.expansionByte);
    Read();
    // The lead box shows the zero read, with a sign place on the rotary code. The shared Lead
    // keeps 6, and each read shows exactly one exclamation message.
    EXPECT_EQ(F().lead, c.lead) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, "Pitch=0 is not allowed.") << c.name;
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Exclamation) << c.name;
    EXPECT_EQ(Lead, 6) << c.name;
    EXPECT_EQ(Resolution, 800) << c.name;
    EXPECT_EQ(UnitPerPulse, 6.0 / 800) << c.name;
  }
}

TEST_F(ComEditCoreTest, CatalogueLeadTakesTheDecimalSign) {
  // With a comma as decimal sign, the catalogue lead is shown as 2,5 while Lead holds 2.5.
  platform::SetDecimalSign(',');
  SetAxis(0x60);  // lead "2.5"
  Read();
  EXPECT_EQ(F().lead, "2,5");
  EXPECT_EQ(Lead, 2.5);
  EXPECT_TRUE(ui.messages.empty());
}

// ---- Limits and zones -------------------------------------------------------------------------

TEST_F(ComEditCoreTest, EqualLimitsBecomeReverseIsForwardPlusOne) {
  SetAxis(0x15, 3);
  // Equal limit words are read as reverse = forward + 1, so 500 and 500 become 500 and 501 and the
  // pair stays strictly ordered.
  Words()[kFwdLimitWord] = Words()[kRvsLimitWord] = 500;
  Read();
  EXPECT_EQ(FwdLimitPulses, 500);
  EXPECT_EQ(RvsLimitPulses, 501);
  EXPECT_EQ(UnitToPulses(F().fwdLimit), 500);
  EXPECT_EQ(UnitToPulses(F().rvsLimit), 501);
}

TEST_F(ComEditCoreTest, LimitsAreClampedAndSliderScalesHandedOn) {
  SetAxis(0);
  // Words far outside the allowed travel are clamped to kLimitMinimum and kLimitMaximum on read.
  Words()[kFwdLimitWord] = -2000000000;
  Words()[kRvsLimitWord] = 2000000000;
  Read();
  EXPECT_EQ(FwdLimitPulses, kLimitMinimum);
  EXPECT_EQ(RvsLimitPulses, kLimitMaximum);
  Words()[kFwdLimitWord] = 0;
  Words()[kRvsLimitWord] = 1000;
  Read();
  // Each position slider of the single-point editor gets kSliderMaximum and a step derived from
  // the limits.
  for (const auto& slider : core.PointSetup().positionSliders) {
    EXPECT_EQ(slider.maximum, kSliderMaximum);
    EXPECT_EQ(slider.step, 33);
  }
}

TEST_F(ComEditCoreTest, RotaryAxesTakeTheirOwnLimitWords) {
  // Rotary axes read the rotary limit words. At 360 / 800 degrees a pulse, 0 to 800 pulses is a
  // stroke of 360.000.
  SetAxis(1, 1);
  Words()[kRotaryFwdLimitWord] = 0;
  Words()[kRotaryRvsLimitWord] = 800;
  Read();
  EXPECT_EQ(FwdLimitPulses, 0);
  EXPECT_EQ(RvsLimitPulses, 800);
  EXPECT_EQ(F().stroke, "360.000");
}

TEST_F(ComEditCoreTest, ZonesKeepForwardBelowReverse) {
  struct Case {
    const char* name;
    std::int32_t fwd, rvs, fwdRead, rvsRead;
  };
  // When forward is not below reverse, reverse becomes forward + 1. At INT_MAX there is no room
  // above, so forward drops to INT_MAX - 1 and reverse takes INT_MAX.
  const Case cases[] = {
      {"Ordered", 100, 900, 100, 900},
      {"Equal", 100, 100, 100, 101},
      {"Reversed", 900, 100, 900, 901},
      {"ForwardAtTheTop", 2147483647, 0, 2147483646, 2147483647},
  };
  SetAxis(0);
  for (const Case& c : cases) {
    Words()[kFwdZoneWord] = c.fwd;
    Words()[kRvsZoneWord] = c.rvs;
    Read();
    EXPECT_EQ(core.FwdZonePulses(), c.fwdRead) << c.name;
    EXPECT_EQ(core.RvsZonePulses(), c.rvsRead) << c.name;
    EXPECT_EQ(F().fwdZone, std::to_string(c.fwdRead)) << c.name;
    EXPECT_EQ(F().rvsZone, std::to_string(c.rvsRead)) << c.name;
  }
}

TEST_F(ComEditCoreTest, HomeSpeedAccelerationAndCurrent) {
  SetAxis(0x2C);  // lead 6
  Words()[kHomeCurrentWord] = 87;
  Read();
  EXPECT_EQ(F().homeSpeed, "10.00");  // 6 x 500 x 0.2 / 60
  EXPECT_EQ(F().homeAcc, "0.102");    // 6 x 100 x 0.1 / 588
  EXPECT_EQ(F().accUnit, "G");
  EXPECT_EQ(core.PointSetup().accUnit, "G");
  EXPECT_EQ(F().homeCurrent, " 39");  // 87 of 224 is 38.8 %, shown whole as the box takes it
}

// ---- Home modes -------------------------------------------------------------------------------

struct HomeCase {
  const char* name;
  std::int32_t word;
  int index;
  bool homing, push;
  std::int32_t stored;
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }

class UserHomeModes : public ComEditCoreTest, public testing::WithParamInterface<HomeCase> {};

TEST_P(UserHomeModes, ListEntryAndStoredMode) {
  const HomeCase& c = GetParam();
  SetAxis(0x15, 3);
  // Only words 0 and 5 to 8 have list entries. Words 3 and 4, and 0x10005 whose low 16 bits are 5,
  // fall back to entry 0, so OK stores 0 over them.
  Words()[kHomeModeWord] = c.word;
  Read();
  EXPECT_EQ(F().homeIndex, c.index);
  EXPECT_EQ(F().homingShown, c.homing);
  EXPECT_EQ(F().pushShown, c.push);
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[kHomeModeWord], c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UserHomeModes,
    testing::Values(HomeCase{"Immediately", 0, 0, false, false, 0},
                    HomeCase{"Mode3NotListed", 3, 0, false, false, 0},
                    HomeCase{"Mode4NotListed", 4, 0, false, false, 0},
                    HomeCase{"EdgePlus", 5, 1, true, false, 5},
                    HomeCase{"EdgeMinus", 6, 2, true, false, 6},
                    HomeCase{"StopperPlus", 7, 3, true, true, 7},
                    HomeCase{"StopperMinus", 8, 4, true, true, 8},
                    HomeCase{"Beyond16Bits", 0x10005, 0, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComEditCoreTest, UserHomeClickShowsTheGroupsOfTheMode) {
  SetAxis(0x15, 3);
  Read();
  // Groups shown per list index: index 0 shows neither, 1 and 2 show homing only, and 3 and 4 show
  // both.
  const std::pair<bool, bool> shown[] = {
      {false, false}, {true, false}, {true, false}, {true, true}, {true, true}};
  // The indices are walked downward, so each click starts from a different previous state.
  for (int index = 4; index >= 0; --index) {
    core.CmbHomeSel_Click(index);
    EXPECT_EQ(F().homingShown, shown[index].first) << index;
    EXPECT_EQ(F().pushShown, shown[index].second) << index;
  }
}

TEST_F(ComEditCoreTest, CatalogueHomeSideFollowsTheLimits) {
  SetAxis(0x2C);
  // On a catalogue model the entry follows the side the limits put home on, not the word. Word 0
  // with limits -8/1008 shows entry 0 and OK stores 8, while mirrored limits -1008/8 show entry 1
  // and store 7.
  Words()[kHomeModeWord] = 0;
  Read();
  EXPECT_EQ(F().homeIndex, 0);
  EXPECT_TRUE(F().homingShown && F().pushShown);
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[kHomeModeWord], 8);

  Words()[kFwdLimitWord] = -1008;
  Words()[kRvsLimitWord] = 8;
  Read();
  EXPECT_EQ(F().homeIndex, 1);
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[kHomeModeWord], 7);
}

TEST_F(ComEditCoreTest, ChoosingTheOtherHomeEndMirrorsTheLimits) {
  SetAxis(0x2C);  // -8 / 1008 pulses: -0.060 / 7.560 mm, home at the forward end
  Read();
  // Switching entry mirrors the pair: forward becomes minus the old reverse and reverse becomes
  // minus the old forward. At 0.0075 mm a pulse, -8/1008 become -1008/8, shown as -7.56/0.06.
  // Clicking the same entry again changes nothing.
  core.CmbHomeSel_Click(1);
  EXPECT_EQ(F().fwdLimit, "-7.56");
  EXPECT_EQ(F().rvsLimit, "0.06");
  core.CmbHomeSel_Click(1);  // already on that side
  EXPECT_EQ(F().fwdLimit, "-7.56");
  ASSERT_TRUE(core.CmdConf_Click());  // the mirrored limits are stored as they show
  EXPECT_EQ(Words()[kFwdLimitWord], -1008);
  EXPECT_EQ(Words()[kRvsLimitWord], 8);
  core.CmbHomeSel_Click(0);
  EXPECT_EQ(F().fwdLimit, "-0.06");
  EXPECT_EQ(F().rvsLimit, "7.56");
}

// ---- Stroke -----------------------------------------------------------------------------------

struct StrokeCase {
  const char* name;
  int homeIndex;
  const char* typed;
  std::int32_t stroke, fwd, rvs;
};

void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class Strokes : public ComEditCoreTest, public testing::WithParamInterface<StrokeCase> {};

TEST_P(Strokes, StrokeSetsTheLimitsBesideTheHomeEnd) {
  const StrokeCase& c = GetParam();
  SetAxis(0x2C);  // 150 mm, lead 6: 20000 pulses
  Read();
  // 150 mm at 6 / 800 mm a pulse is 20000 pulses.
  ASSERT_EQ(core.StrokeMaxPulses(), 20000);
  core.CmbHomeSel_Click(c.homeIndex);
  const std::int32_t fwdBefore = FwdLimitPulses;
  Type(ComBox::Stroke, c.typed);
  // Enter on the stroke box recomputes both limit boxes with an 8-pulse margin on each side. Home
  // forward gives -8 and stroke + 8, and home reverse gives -(stroke + 8) and 8.
  core.CommitBox(ComBox::Stroke);
  EXPECT_EQ(UnitToPulses(F().stroke), c.stroke);
  EXPECT_EQ(UnitToPulses(F().fwdLimit), c.fwd);
  EXPECT_EQ(UnitToPulses(F().rvsLimit), c.rvs);
  EXPECT_EQ(FwdLimitPulses, fwdBefore);  // the limits count from OK on
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[kFwdLimitWord], c.fwd);
  EXPECT_EQ(Words()[kRvsLimitWord], c.rvs);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, Strokes,
    testing::Values(StrokeCase{"AboveTheCatalogueStroke", 0, "200", 20000, -8, 20008},
                    StrokeCase{"BelowThirtyTwoPulses", 0, "0.075", 32, -8, 40},
                    StrokeCase{"NegativeStroke", 0, "-5", 32, -8, 40},
                    StrokeCase{"ThousandPulsesHomeForward", 0, "7.5", 1000, -8, 1008},
                    StrokeCase{"ThousandPulsesHomeReverse", 1, "7.5", 1000, -1008, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComEditCoreTest, UserTypesApplyNoStroke) {
  // A rotary axis applies no stroke, so committing one leaves the limits untouched.
  SetAxis(1, 1);
  Read();
  const std::string limit = F().fwdLimit;
  Type(ComBox::Stroke, "10");
  core.CommitBox(ComBox::Stroke);
  EXPECT_EQ(F().fwdLimit, limit);
}

// ---- Commits and the coordinate type ----------------------------------------------------------

TEST_F(ComEditCoreTest, EnterInABoxSetsItsSharedValueAtOnce) {
  SetAxis(0);
  Read();
  // Enter converts each box to pulses and sets the shared value at once. The block words wait for
  // OK, so the forward limit word still holds the -8 read.
  Type(ComBox::FwdLimit, "-50");
  core.CommitBox(ComBox::FwdLimit);
  Type(ComBox::RvsLimit, "5000");
  core.CommitBox(ComBox::RvsLimit);
  Type(ComBox::FwdZone, "10");
  core.CommitBox(ComBox::FwdZone);
  Type(ComBox::RvsZone, "20");
  core.CommitBox(ComBox::RvsZone);
  EXPECT_EQ(FwdLimitPulses, -50);
  EXPECT_EQ(RvsLimitPulses, 5000);
  EXPECT_EQ(core.FwdZonePulses(), 10);
  EXPECT_EQ(core.RvsZonePulses(), 20);
  EXPECT_EQ(Words()[kFwdLimitWord], -8);  // stored only by OK

  // A text that is no number leaves the shared limit unchanged on Enter and shows no message. The
  // box keeps the text.
  Type(ComBox::FwdLimit, "abc");
  core.CommitBox(ComBox::FwdLimit);
  EXPECT_EQ(FwdLimitPulses, -50);
  EXPECT_EQ(F().fwdLimit, "abc");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ComEditCoreTest, CoordinateTypeSetsTheUnit) {
  SetAxis(0);
  Read();
  // Type entries 0 and 2 give mm and entry 1 gives deg. Resolution entry 2 shows two places, so on
  // this pulse motor's 800 / 800 scale 5 pulses show as 5.00.
  core.ComboType_Click(0);
  EXPECT_EQ(F().unit, "mm");
  EXPECT_EQ(DisplayUnit, "mm");
  core.ComboType_Click(2);
  EXPECT_EQ(F().unit, "mm");
  core.ComboType_Click(1);
  EXPECT_EQ(DisplayUnit, "deg");
  core.ComboReso_Click(2);
  EXPECT_EQ(FormatPulses(5), "5.00");
}

// ---- Store ------------------------------------------------------------------------------------

TEST_F(ComEditCoreTest, OkStoresEveryWordRuleAndMarksTheAxis) {
  // At 0.006 mm a pulse, -1.2 → -200, 60 → 10000, 0.6 → 100 and 30 → 5000 pulses. 50.4 % is stored
  // as the whole 50, and 50 × 2.24 = 112.
  SetAxis(0x15, 3);  // lead 4.8 mm, 0.006 mm per pulse
  Words()[kHomeModeWord] = 7;
  Words()[kOptionWord] = 3;
  Read();
  Type(ComBox::FwdLimit, "-1.2");
  Type(ComBox::RvsLimit, "60");
  Type(ComBox::FwdZone, "0.6");
  Type(ComBox::RvsZone, "30");
  Type(ComBox::HomeSpeed, "8");
  Type(ComBox::HomeCurrent, "50.4");
  // Entry 2 stores home mode 6, and the checked interlock sets bit value 8, which gives a flags
  // word of 8.
  core.CmbHomeSel_Click(2);
  core.CheckILK_Click(true);
  AxisWords before = Words();
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[kFwdLimitWord], -200);
  EXPECT_EQ(Words()[kRvsLimitWord], 10000);
  EXPECT_EQ(Words()[kFwdZoneWord], 100);
  EXPECT_EQ(Words()[kRvsZoneWord], 5000);
  EXPECT_EQ(Words()[kHomeSpeedWord], 500);      // 8 x 60 / (4.8 x 0.2)
  EXPECT_EQ(Words()[kHomeCurrentWord], 112);    // 50 % of 224
  EXPECT_EQ(Words()[kHomeModeWord], 6);
  EXPECT_EQ(Words()[kAxisFlagsWord], 8);
  EXPECT_EQ(FwdLimitPulses, -200);
  EXPECT_EQ(RvsLimitPulses, 10000);
  // Both the unsaved and unsent marks are set, and only for the edited axis.
  EXPECT_TRUE(AxisUnsaved[kAxis]);
  EXPECT_TRUE(AxisUnsent[kAxis]);
  // Not written: rotary limits, home acceleration, option, type code, expansion word.
  for (int word : {32, 33, 43, 54, 55, kExpansionWord}) {
    EXPECT_EQ(Words()[word], before[word]) << word;
  }
  EXPECT_FALSE(AxisUnsaved[kAxis + 1]);
}

TEST_F(ComEditCoreTest, RotaryStoreWritesBothPairsOfLimits) {
  SetAxis(1, 1);  // 0.45 degrees per pulse
  Words()[kRotaryFwdLimitWord] = 0;
  Words()[kRotaryRvsLimitWord] = 800;
  Words()[kFwdLimitWord] = 5;
  Words()[kRvsLimitWord] = 6;
  Read();
  // The rotary limit words are written back and also copied over the standard pair's 5 and 6.
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[kRotaryFwdLimitWord], 0);
  EXPECT_EQ(Words()[kRotaryRvsLimitWord], 800);
  EXPECT_EQ(Words()[kFwdLimitWord], 0);
  EXPECT_EQ(Words()[kRvsLimitWord], 800);
}

TEST_F(ComEditCoreTest, InterlockChangesOnlyItsBit) {
  struct Case {
    const char* name;
    std::uint32_t word;
    bool checked;
    std::uint32_t stored;
  };
  // Only bit value 8 follows the check box; every other bit, set or clear, is kept.
  const Case cases[] = {{"SetOnBitZero", 0x00000001, true, 0x00000009},
                        {"ClearedOnAllBits", 0xFFFFFFFF, false, 0xFFFFFFF7},
                        {"KeptSet", 0x00000008, true, 0x00000008}};
  SetAxis(0);
  for (const Case& c : cases) {
    Words()[kAxisFlagsWord] = static_cast<std::int32_t>(c.word);
    Read();
    EXPECT_EQ(F().interlock, (c.word & 8) != 0) << c.name;
    core.CheckILK_Click(c.checked);
    ASSERT_TRUE(core.CmdConf_Click()) << c.name;
    EXPECT_EQ(static_cast<std::uint32_t>(Words()[kAxisFlagsWord]), c.stored) << c.name;
  }
}

// The box shows the word in percent of 224, not always a whole one; stored unchanged it keeps
// the word, and a typed percent is stored as a whole one.
TEST_F(ComEditCoreTest, HomingCurrentDoesNotDriftOverRepeatedStores) {
  SetAxis(0);
  // Each word is shown as a percent and stored again unchanged, so a shown percent that is not
  // whole must still map back to the same word.
  for (std::int32_t word : {0, 1, 87, 112, 200, 224, 255}) {
    Words()[kHomeCurrentWord] = word;
    Read();
    ASSERT_TRUE(core.CmdConf_Click()) << word;
    EXPECT_EQ(Words()[kHomeCurrentWord], word) << word;
  }
  Type(ComBox::HomeCurrent, "44.6");
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[kHomeCurrentWord], 101);  // 45 % of 224, rounded
}

// Every box shows a rounding of its word; with nothing typed, OK stores the block read.
TEST_F(ComEditCoreTest, OkWithNothingTypedKeepsTheBlockOfEveryKind) {
  for (const int code : {0x00, 0x01, 0x03, 0x15, 0x2C, 0x2B}) {
    SetAxis(code, 3);
    Words()[kFwdZoneWord] = 101;
    Words()[kRvsZoneWord] = 903;
    Words()[kHomeSpeedWord] = 1001;
    Words()[kHomeCurrentWord] = 101;
    // Catalogue kinds get mode 8 and others mode 5. Both modes have list entries, so entry 0 does
    // not overwrite the word.
    Words()[kHomeModeWord] = editors::KindOf(code) == editors::ActuatorKind::Catalogue ? 8 : 5;
    Read();
    const AxisWords read = Words();
    ASSERT_TRUE(core.CmdConf_Click()) << code;
    // Every word must match, including the odd zone, speed and current values whose displays are
    // rounded.
    EXPECT_EQ(Words(), read) << code;
  }
}

// The stroke box shows the travel between the limits, margins included; Enter on it unchanged,
// or OK again, moves no limit.
TEST_F(ComEditCoreTest, AnUnchangedStrokeLeavesTheLimits) {
  SetAxis(0x2C);
  Read();
  // 100 mm is 13333 pulses, so the limits become -8 and 13341. The box then shows the travel 13349
  // × 0.0075 = 100.118, not 100.000.
  Type(ComBox::Stroke, "100");
  core.CommitBox(ComBox::Stroke);
  ASSERT_TRUE(core.CmdConf_Click());
  const AxisWords stored = Words();
  const std::string shown = F().stroke;
  EXPECT_NE(shown, "100.000");  // the travel: stroke and both margins
  // Committing the shown travel, which includes the 16 margin pulses, must not count as a new
  // stroke that grows the limits on each pass.
  for (int i = 0; i < 3; ++i) {
    core.CommitBox(ComBox::Stroke);
    ASSERT_TRUE(core.CmdConf_Click());
    EXPECT_EQ(Words(), stored) << i;
    EXPECT_EQ(F().stroke, shown) << i;
  }
  Type(ComBox::Stroke, "50");  // a changed stroke still sets them
  core.CommitBox(ComBox::Stroke);
  // A changed stroke still applies, putting the limits stroke + 16 pulses apart.
  EXPECT_EQ(UnitToPulses(F().rvsLimit) - UnitToPulses(F().fwdLimit), UnitToPulses("50") + 16);
}

TEST_F(ComEditCoreTest, OkTwiceStoresTheSameBlock) {
  SetAxis(0x2C);
  Read();
  Type(ComBox::Stroke, "100");
  core.CommitBox(ComBox::Stroke);
  Type(ComBox::HomeSpeed, "12.34");
  ASSERT_TRUE(core.CmdConf_Click());
  const AxisWords first = Words();
  // The mark is cleared to show that a second OK sets it again even though no word changes.
  AxisUnsaved.fill(false);
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words(), first);
  EXPECT_TRUE(AxisUnsaved[kAxis]);
}

struct BadBoxCase {
  const char* name;
  ComBox box;
  const char* text;
  const char* caption;
};

void PrintTo(const BadBoxCase& c, std::ostream* os) { *os << c.name; }

class BadBoxes : public ComEditCoreTest, public testing::WithParamInterface<BadBoxCase> {};

TEST_P(BadBoxes, RefuseTheWholeStoreWithAMessage) {
  const BadBoxCase& c = GetParam();
  SetAxis(0x15, 3);
  Read();
  const AxisWords before = Words();
  const std::int32_t fwd = FwdLimitPulses, zone = core.FwdZonePulses();
  Type(ComBox::FwdZone, "0.12");  // a good edit that must not be stored alone either
  Type(c.box, c.text);
  // One bad box fails the whole OK with one message quoting the box caption and its text. No word,
  // mark or shared value changes.
  EXPECT_FALSE(core.CmdConf_Click());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, std::string(c.caption) + ": " + c.text +
                                     "\nThis is no number, or it is out of range. Nothing was "
                                     "stored.");
  EXPECT_EQ(Words(), before);
  EXPECT_FALSE(AxisUnsaved[kAxis] || AxisUnsent[kAxis]);
  EXPECT_EQ(FwdLimitPulses, fwd);
  EXPECT_EQ(core.FwdZonePulses(), zone);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BadBoxes,
    testing::Values(
        BadBoxCase{"ForwardLimitText", ComBox::FwdLimit, "abc", "Forward Stroke Limit"},
        // Quoted as typed, not as a "?" for every byte.
        BadBoxCase{"ForwardLimitFullWidth", ComBox::FwdLimit, "\uFF11\uFF12",
                   "Forward Stroke Limit"},
        BadBoxCase{"ReverseLimitEmpty", ComBox::RvsLimit, "", "Reverse Stroke Limit"},
        BadBoxCase{"ReverseZoneTooLarge", ComBox::RvsZone, "1e12", "Reverse Zone Boundary"},
        BadBoxCase{"HomeSpeedText", ComBox::HomeSpeed, "fast", "Homing Speed"},
        BadBoxCase{"HomingCurrentText", ComBox::HomeCurrent, "half", "Push Current"},
        BadBoxCase{"HomingCurrentEmpty", ComBox::HomeCurrent, "", "Push Current"}),
    [](const auto& info) { return std::string(info.param.name); });

// A forward limit or zone at or above its reverse partner would be stored and then moved by the
// next opening (reverse becomes forward + 1): the store is refused, naming both boxes.
struct PairCase {
  const char* name;
  int code;
  ComBox forward, reverse;
  const char* forwardText;
  const char* reverseText;
  const char* forwardCaption;
  const char* reverseCaption;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PairsOutOfOrder : public ComEditCoreTest, public testing::WithParamInterface<PairCase> {};

TEST_P(PairsOutOfOrder, RefuseTheStoreNamingBothBoxes) {
  const PairCase& c = GetParam();
  SetAxis(c.code, 3);
  Read();
  const AxisWords before = Words();
  // Both texts are committed with Enter first, so the shared values already hold the pair. OK must
  // still refuse to store it.
  Type(c.forward, c.forwardText);
  core.CommitBox(c.forward);
  Type(c.reverse, c.reverseText);
  core.CommitBox(c.reverse);
  EXPECT_FALSE(core.CmdConf_Click());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            std::string(c.forwardCaption) + ": " + c.forwardText + "\n" + c.reverseCaption +
                ": " + c.reverseText +
                "\nThe forward value must lie below the reverse value. Nothing was stored.");
  EXPECT_EQ(Words(), before);
  EXPECT_FALSE(AxisUnsaved[kAxis] || AxisUnsent[kAxis]);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairsOutOfOrder,
    testing::Values(
        PairCase{"LimitsInverted", 0, ComBox::FwdLimit, ComBox::RvsLimit, "250000", "200001",
                 "Forward Stroke Limit", "Reverse Stroke Limit"},
        PairCase{"LimitsEqual", 0, ComBox::FwdLimit, ComBox::RvsLimit, "500", "500",
                 "Forward Stroke Limit", "Reverse Stroke Limit"},
        // 4.8 mm a turn: 1000 mm forward, 900 mm reverse.
        PairCase{"ZonesInverted", 0x15, ComBox::FwdZone, ComBox::RvsZone, "1000", "900",
                 "Forward Zone Boundary", "Reverse Zone Boundary"},
        // Apart in millimetres, both 1 pulse.
        PairCase{"ZonesThatMeetInPulses", 0x15, ComBox::FwdZone, ComBox::RvsZone, "0.004",
                 "0.005", "Forward Zone Boundary", "Reverse Zone Boundary"},
        // Nothing lies above it, so no reverse zone can.
        PairCase{"ForwardZoneAtTheTop", 0, ComBox::FwdZone, ComBox::RvsZone, "2147483647",
                 "2147483647", "Forward Zone Boundary", "Reverse Zone Boundary"}),
    [](const auto& info) { return std::string(info.param.name); });

// The read rule stays for inverted words that come from a file or the gateway.
TEST_F(ComEditCoreTest, InvertedLimitsReadFromTheBlockAreStillPutInOrder) {
  // Inverted words read from the block are reordered as reverse = forward + 1 and stored that way
  // without a message, unlike typed ones.
  SetAxis(0);
  Words()[kFwdLimitWord] = 250000;
  Words()[kRvsLimitWord] = 200001;
  Read();
  EXPECT_EQ(F().fwdLimit, "250000");
  EXPECT_EQ(F().rvsLimit, "250001");
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[kRvsLimitWord], 250001);
  EXPECT_TRUE(ui.messages.empty());
}

// A stroke that is no number is refused like any other box, whether Enter (or leaving the box)
// came first or not; the box keeps the text to be mended. A number too large for 32 bits of
// pulses is the catalogue stroke.
struct StrokeTextCase {
  const char* name;
  const char* typed;
  const char* shown;  // in the message; nullptr: stored without one
};

void PrintTo(const StrokeTextCase& c, std::ostream* os) { *os << c.name; }

class StrokeTexts : public ComEditCoreTest, public testing::WithParamInterface<StrokeTextCase> {};

TEST_P(StrokeTexts, AreRefusedOrClampedNeverDropped) {
  const StrokeTextCase& c = GetParam();
  // Each case runs with and without Enter before OK. A text refused on Enter must not be dropped
  // and leave OK to store the old limits.
  for (const bool committed : {true, false}) {
    SetAxis(0x2C);  // 150 mm: 20000 pulses
    Read();
    ui.messages.clear();
    const AxisWords before = Words();
    Type(ComBox::Stroke, c.typed);
    if (committed) core.CommitBox(ComBox::Stroke);
    // A stroke too large for 32 bits of pulses is held to the catalogue stroke, so OK stores -8
    // and 20008 without a message.
    if (!c.shown) {
      ASSERT_TRUE(core.CmdConf_Click()) << committed;
      EXPECT_TRUE(ui.messages.empty()) << committed;
      EXPECT_EQ(Words()[kFwdLimitWord], -8) << committed;
      EXPECT_EQ(Words()[kRvsLimitWord], 20008) << committed;
      continue;
    }
    EXPECT_FALSE(core.CmdConf_Click()) << committed;
    ASSERT_EQ(ui.messages.size(), 1u) << committed;
    EXPECT_EQ(ui.messages[0].text,
              std::string("Stroke: ") + c.shown +
                  "\nThis is no number, or it is out of range. Nothing was stored.")
        << committed;
    EXPECT_EQ(Words(), before) << committed;
    // The refused text stays in the box to be mended.
    EXPECT_EQ(F().stroke, c.typed) << committed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, StrokeTexts,
    testing::Values(StrokeTextCase{"TwoDecimalSigns", "1.2.3", "1.2.3"},
                    StrokeTextCase{"SignAlone", "-", "-"},
                    StrokeTextCase{"Empty", "", ""},
                    StrokeTextCase{"TwoLines", "12\n34", "12\\n34"},
                    StrokeTextCase{"BeyondThirtyTwoBits", "99999999999", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A typed home speed or homing current beyond the model's range is stored as the end of that
// range, as the single-point editor holds its speeds and currents in its sliders.
struct RangeCase {
  const char* name;
  int code;
  ComBox box;
  const char* typed;
  int word;
  std::int32_t stored;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class TypedRanges : public ComEditCoreTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(TypedRanges, AreHeldToTheModel) {
  const RangeCase& c = GetParam();
  SetAxis(c.code);
  Read();
  // Texts are typed without Enter, and OK clamps them to the model with no message. At lead 6, 450
  // mm/s is 450 × 60 / (6 × 0.2) = 22500 codes, the model's top. Current is held to 65 % × 2.24 =
  // 145.6 → 146 on 0x2C and to 224 on the pulse motor.
  Type(c.box, c.typed);
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words()[c.word], c.stored);
  EXPECT_TRUE(ui.messages.empty());
}

// 0x2C: lead 6 mm, at most 4500 r/min (22500 codes) and 65 % thrust; the pulse motor: 22500
// codes and 100 %. A percent is 2.24 of the word.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedRanges,
    testing::Values(
        RangeCase{"SpeedAboveTheModel", 0x2C, ComBox::HomeSpeed, "1e3", kHomeSpeedWord, 22500},
        RangeCase{"SpeedBeyond32Bits", 0x2C, ComBox::HomeSpeed, "1e12", kHomeSpeedWord, 22500},
        RangeCase{"SpeedNegative", 0x2C, ComBox::HomeSpeed, "-5", kHomeSpeedWord, 0},
        RangeCase{"SpeedWithin", 0x2C, ComBox::HomeSpeed, "450", kHomeSpeedWord, 22500},
        RangeCase{"PulseMotorSpeed", 0, ComBox::HomeSpeed, "1e9", kHomeSpeedWord, 22500},
        RangeCase{"CurrentAboveTheModel", 0x2C, ComBox::HomeCurrent, "1e3", kHomeCurrentWord,
                  146},
        RangeCase{"CurrentBeyond32Bits", 0x2C, ComBox::HomeCurrent, "1e10", kHomeCurrentWord,
                  146},
        RangeCase{"CurrentNegative", 0x2C, ComBox::HomeCurrent, "-3", kHomeCurrentWord, 0},
        RangeCase{"PulseMotorCurrent", 0, ComBox::HomeCurrent, "1e3", kHomeCurrentWord, 224}),
    [](const auto& info) { return std::string(info.param.name); });

// After a store every box shows what was stored, in its own format: what the next opening
// shows. A store again without typing writes the same words.
struct StoredCase {
  const char* name;
  int code;
  char sign;
  ComBox box;
  const char* typed;
  const char* shown;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredValues : public ComEditCoreTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, AreShownOnceStored) {
  const StoredCase& c = GetParam();
  // The decimal sign is set before the read, so the boxes are shown and typed with it.
  platform::SetDecimalSign(c.sign);
  SetAxis(c.code, 3);
  Read();
  Type(c.box, c.typed);
  ASSERT_TRUE(core.CmdConf_Click());
  // The fields after OK are the reference: a second OK must store the same words and show the same
  // fields, and so must a fresh read.
  const ComEditFields shown = F();
  const AxisWords stored = Words();
  // Maps the tested box to its field. HomeCurrent breaks out of the switch to the final return.
  const auto text = [&shown](ComBox box) {
    switch (box) {
      case ComBox::FwdLimit: return shown.fwdLimit;
      case ComBox::RvsLimit: return shown.rvsLimit;
      case ComBox::Stroke: return shown.stroke;
      case ComBox::FwdZone: return shown.fwdZone;
      case ComBox::RvsZone: return shown.rvsZone;
      case ComBox::HomeSpeed: return shown.homeSpeed;
      case ComBox::HomeCurrent: break;
    }
    return shown.homeCurrent;
  };
  // Shown values are the stored words formatted back. 0.5 mm is 83.3 → 83 pulses → 0.498, and
  // 8.123 mm/s is 8.123 × 60 / 0.96 = 507.7 → 508 codes → 8.128 → 8.13.
  EXPECT_EQ(text(c.box), c.shown);
  ASSERT_TRUE(core.CmdConf_Click());
  EXPECT_EQ(Words(), stored);
  EXPECT_EQ(F(), shown);
  Read();
  EXPECT_EQ(F(), shown);
  EXPECT_TRUE(ui.messages.empty());
}

// 0x15 with expansion byte 3: 4.8 mm a turn, 0.006 mm a pulse; the pulse motor counts pulses.
INSTANTIATE_TEST_SUITE_P(
    Boxes, StoredValues,
    testing::Values(
        StoredCase{"PulseLimit", 0, '.', ComBox::FwdLimit, "-12.5", "-12"},
        StoredCase{"MillimetreLimit", 0x15, ',', ComBox::RvsLimit, "60,0001", "60,000"},
        StoredCase{"Zone", 0x15, '.', ComBox::FwdZone, "0.5", "0.498"},
        StoredCase{"HomeSpeed", 0x15, '.', ComBox::HomeSpeed, "8.123", "8.13"},
        StoredCase{"HomeSpeedHeld", 0x15, '.', ComBox::HomeSpeed, "1e3", "360.00"},
        // 46 % is 103.04 of 224: word 103, 45.98 %, shown as the whole percent the box takes.
        StoredCase{"HomingCurrentWithAHalf", 0x15, ',', ComBox::HomeCurrent, "45,5", " 46"},
        StoredCase{"HomingCurrentHeld", 0x15, '.', ComBox::HomeCurrent, "1e3", " 100"},
        // 100 mm of a 150 mm stroke with 6 mm a turn, home forward: -8 and 13341 pulses.
        StoredCase{"Stroke", 0x2C, '.', ComBox::Stroke, "100.0004", "100.118"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Views ------------------------------------------------------------------------------------

struct CountingViews : editors::ComEditView, editors::PointEditorView {
  // Counts the notifications and keeps the last set-up handed to the single-point view.
  void ShowComParam() override { ++fields; }
  void ShowPointSetup(const editors::PointEditorSetup& setup) override {
    ++points;
    last = setup;
  }
  int fields = 0, points = 0;
  editors::PointEditorSetup last;
};

TEST_F(ComEditCoreTest, ViewsAreToldOnceAfterAnOperationThatChangedWhatTheyShow) {
  CountingViews views;
  // Both views are attached before the read, so its notifications are counted.
  core.SetView(&views);
  core.SetPointView(&views);
  SetAxis(0x2C);
  Read();
  EXPECT_EQ(views.fields, 1);
  EXPECT_EQ(views.points, 1);
  EXPECT_EQ(views.last.speedMaximum, 22500);
  EXPECT_EQ(views.last.limitMargin, 7);
  // An OK that stores what is already shown changes no field and tells no view.
  core.CmdConf_Click();  // stores what is shown
  EXPECT_EQ(views.fields, 1);
  core.CheckILK_Click(true);
  EXPECT_EQ(views.fields, 2);
  EXPECT_EQ(views.points, 1);
  // With deg as unit, the next acceleration conversion switches the labels to r/min/ms and tells
  // both views once.
  DisplayUnit = "deg";
  AccCodeToText(100);  // a conversion outside the editor sets the acceleration labels
  EXPECT_EQ(views.fields, 3);
  EXPECT_EQ(views.points, 2);
  EXPECT_EQ(views.last.accUnit, "r/min/ms");
  // views is a local object, so the core is detached from it before the test ends.
  core.SetView(nullptr);
  core.SetPointView(nullptr);
}

TEST_F(ComEditCoreTest, ReadComParamIsTheProgramsUnitSetUp) {
  SetAxis(0x2C, 0, 3);
  // ReadComParam runs the same set-up as the editor read, filling Lead, CatalogueModel and the
  // lead box for axis 3.
  axisdata::ReadComParam(3);
  EXPECT_EQ(Lead, 6);
  EXPECT_TRUE(CatalogueModel);
  EXPECT_EQ(F().lead, "6");
  axisdata::ReadComParam(17);  // outside the image: nothing happens
  EXPECT_EQ(Lead, 6);
}

}  // namespace
