// The unit set-up: an axis's common block into the editor's fields and the unit state.
#include "editors/ComEditCore.h"

#include <cstdio>
#include <iterator>
#include <limits>

#include "axisdata/ConversionError.h"
#include "axisdata/NumberText.h"
#include "axisdata/Selection.h"
#include "axisdata/Tables.h"
#include "axisdata/Units.h"
#include "editors/ActuatorKind.h"
#include "editors/EditorText.h"
#include "platform/UiServices.h"

namespace editors {

namespace {

using namespace axisdata;

// Every axis is set up with 800 encoder pulses per motor revolution.
constexpr const char* kResolutionText = "800";

// Slider maxima of the pulse motor: 4500 r/min in speed codes, acceleration code, percent.
constexpr int kPulseMotorSpeedMaximum = 22500;
constexpr int kPulseMotorAccMaximum = 2047;
constexpr int kPulseMotorThrustMaximum = 100;
constexpr double kSpeedCodeRpm = 0.2;  // r/min per speed code

constexpr int kDecimalsPulses = 0;
constexpr int kDecimalsUnits = 3;

// Takes the top byte of the expansion word; the unsigned cast makes the shift logical, so a word
// of 0x12345678 gives 0x12 and a negative word still gives 0..255.
int ExpansionByte(const AxisWords& words) {
  return static_cast<int>((static_cast<std::uint32_t>(ExpansionWord(words)) >> 24) & 0xFF);
}

// A home-mode word outside 16 bits is no mode the lists know.
std::int16_t HomeModeOf(std::int32_t word) {
  // A word of 70000, for example, becomes mode 0 instead of wrapping to 4464, so SetHomeSel falls
  // back to list entry 0.
  return word < std::numeric_limits<std::int16_t>::min() ||
                 word > std::numeric_limits<std::int16_t>::max()
             ? 0
             : static_cast<std::int16_t>(word);
}

// Used for lead and resolution; a text that is no number gives 0, which RefreshUnits then refuses
// with a message.
double NumberOrZero(const std::string& text) {
  try {
    return ParseNumber(text);
  } catch (const ConversionError&) {
    return 0;
  }
}

// The catalogue stroke in pulses, at most the largest 32-bit value.
std::int32_t StrokePulses(const std::string& stroke) {
  // A catalogue stroke that cannot be converted sets no upper bound, so ApplyStroke caps a typed
  // stroke only at the least stroke.
  try {
    return UnitToPulses(stroke);
  } catch (const ConversionError&) {
    return std::numeric_limits<std::int32_t>::max();
  }
}

// The homing current in whole percent, as the box takes it (with the blank of a sign place).
std::string HomeCurrentText(std::int32_t word) {
  // Example: a word of 112 gives 112 * 100 / 224 = 50, formatted with no decimals.
  return FormatSignPlaceRounded(word * 100.0 / kHomeCurrentFullScale, 0);
}

std::string HexText(std::int16_t value) {
  char buf[8];
  // The 16-bit unsigned cast shows a negative axis as four hex digits, -1 as FFFF; 8 characters
  // hold that and the terminator.
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(static_cast<std::uint16_t>(value)));
  return buf;
}

}  // namespace

ComEditCore::Batch::Batch(ComEditCore& core) : core_(core) { ++core_.batchDepth_; }

// Batches nest by counting, so only the outermost one tells the views, and an operation that calls
// other operations sends one notification.
ComEditCore::Batch::~Batch() {
  if (--core_.batchDepth_ == 0) core_.TellViews();
}

void ComEditCore::TellViews() {
  // Compares with the copy the view was last told about, so a view is told only of a real change,
  // and only once for it.
  if (view_ && fields_ != shownFields_) {
    shownFields_ = fields_;
    view_->ShowComParam();
  }
  if (pointView_ && point_ != shownPoint_) {
    shownPoint_ = point_;
    pointView_->ShowPointSetup(point_);
  }
}

void ComEditCore::SetView(ComEditView* view) {
  view_ = view;
  // Counts the present fields as already shown, so TellViews reports only later changes to this
  // view.
  shownFields_ = fields_;
}

void ComEditCore::SetPointView(PointEditorView* view) {
  pointView_ = view;
  shownPoint_ = point_;
}

// Uses no Batch, so the views learn of the reset only when a later operation ends; CurAxis and the
// other shared unit values are left as they are.
void ComEditCore::Reset() {
  fields_ = {};
  point_ = {};
  homeMode_ = 0;
  fwdZone_ = rvsZone_ = strokeMax_ = 0;
  written_ = {};
}

// CurAxis is set even for an axis outside the slots; the model name then keeps its previous text
// and ReadComParam returns at once.
void ComEditCore::SetAxNum(std::int16_t axis) {
  const Batch batch(*this);
  CurAxis = axis;
  fields_.axisNumber = HexText(axis);
  if (axis >= 0 && axis < kAxisSlots) {
    const AxisWords& words = AxisData[axis];
    fields_.typeName = ModelName(words[kTypeCodeWord], words[kOptionWord]);
  }
  ReadComParam(axis);
}

std::int16_t ComEditCore::AxNum() const { return CurAxis; }

void ComEditCore::ReadComParam(std::int16_t axis) {
  if (axis < 0 || axis >= kAxisSlots) return;
  const Batch batch(*this);
  const AxisWords& words = AxisData[axis];
  fields_.resolution = kResolutionText;
  // Must come before the type set-up, because SetHomeSel selects the list entry whose mode matches
  // homeMode_.
  homeMode_ = HomeModeOf(words[kHomeModeWord]);
  const int code = words[kTypeCodeWord];
  fields_.homeListEnabled = true;
  // KindOf splits pulse motors, rotaries and the rest; SetUpLinear calls it again to tell a
  // catalogue model from a user linear type.
  switch (KindOf(code)) {
    case ActuatorKind::PulseMotor:
      SetUpPulseMotor();
      break;
    case ActuatorKind::Rotary:
      SetUpRotary(code, ExpansionByte(words));
      break;
    default:
      SetUpLinear(code, ExpansionByte(words));
      break;
  }
  // Runs after the type set-up because ReadLimitsAndZones picks the rotary or linear limit words
  // through IsRotary, which reads the typeIndex set above.
  ShowBoxWords(words);
  fields_.interlockShown = true;
  fields_.interlock = (words[kAxisFlagsWord] & kInterlockBit) == kInterlockBit;
  fields_.homeAcc = AccCodeToText(words[kHomeAccWord]);
}

void ComEditCore::ShowBoxWords(const AxisWords& words) {
  ReadLimitsAndZones(words);
  Show(ComBox::HomeSpeed, SpeedCodeToText(words[kHomeSpeedWord]), words[kHomeSpeedWord]);
  Show(ComBox::HomeCurrent, HomeCurrentText(words[kHomeCurrentWord]), words[kHomeCurrentWord]);
}

void ComEditCore::SetUpPulseMotor() {
  // With lead equal to resolution, UnitPerPulse comes out as 800 / 800 = 1.
  fields_.lead = fields_.resolution;  // one unit is one pulse
  fields_.unit = "pulse";
  DisplayUnit = fields_.unit;
  fields_.typeIndex = kPulseType;
  fields_.decimalsIndex = kDecimalsPulses;
  // TypeChanged rewrites the unit only for linear and rotary types, so "pulse" stays.
  TypeChanged();
  fields_.listsEnabled = true;
  fields_.strokeShown = fields_.strokeEditable = false;
  fields_.limitsShown = true;
  CatalogueModel = false;
  point_.row4Caption = EditorText(EditorTxt::StopCurrentCaption);
  point_.stopFwdCaption = EditorText(EditorTxt::PushFwd);
  point_.stopRvsCaption = EditorText(EditorTxt::PushRvs);
  point_.speedMaximum = kPulseMotorSpeedMaximum;
  point_.accMaximum = kPulseMotorAccMaximum;
  point_.thrustMaximum = kPulseMotorThrustMaximum;
  SetHomeSel();
  RefreshUnits();
}

void ComEditCore::SetUpRotary(int code, int expansionByte) {
  fields_.lead = LeadText(code, expansionByte);
  fields_.unit = "DEG";
  fields_.typeIndex = kRotaryType;
  TypeChanged();  // "deg"
  fields_.listsEnabled = false;
  fields_.decimalsIndex = kDecimalsUnits;
  fields_.strokeShown = true;
  fields_.limitsShown = false;
  // A rotary actuator is a user type; without this it would take the home list and stroke rule
  // of whichever axis was set up before it.
  CatalogueModel = false;
  fields_.strokeEditable = false;
  SetUpTypeTail(code);
}

void ComEditCore::SetUpLinear(int code, int expansionByte) {
  // Must be set before SetUpTypeTail, whose SetHomeSel and stop captions depend on it.
  CatalogueModel = KindOf(code) == ActuatorKind::Catalogue;
  fields_.lead = LeadText(code, expansionByte);
  fields_.unit = "mm";
  // Only a catalogue model sets the margin; otherwise point_.limitMargin keeps the value it
  // already had.
  if (CatalogueModel) point_.limitMargin = LimitMarginOf(code);
  DisplayUnit = fields_.unit;
  fields_.typeIndex = kLinearType;
  TypeChanged();
  fields_.decimalsIndex = kDecimalsUnits;
  fields_.listsEnabled = false;
  // A catalogue model shows an editable stroke and hides the limit boxes; a user linear type does
  // the opposite.
  fields_.strokeShown = fields_.strokeEditable = CatalogueModel;
  fields_.limitsShown = !CatalogueModel;
  SetUpTypeTail(code);
}

void ComEditCore::SetUpTypeTail(int code) {
  point_.row4Caption = EditorText(EditorTxt::PushForceCaption);
  point_.stopFwdCaption = EditorText(CatalogueModel ? EditorTxt::EndFwd : EditorTxt::PushFwd);
  point_.stopRvsCaption = EditorText(CatalogueModel ? EditorTxt::EndRvs : EditorTxt::PushRvs);
  SetHomeSel();
  RefreshUnits();
  // Converts the model's maximum speed from r/min to speed codes, rounding half to even: 3000
  // r/min / 0.2 = 15000.
  point_.speedMaximum = static_cast<std::int16_t>(RoundHalfEven(GetMaxSpeed(code) / kSpeedCodeRpm));
  point_.accMaximum = GetMaxAcc(code);
  point_.thrustMaximum = GetThrust(code);
  // The upper bound ApplyStroke holds a typed stroke to.
  strokeMax_ = StrokePulses(GetStroke(code));
}

void ComEditCore::ReadLimitsAndZones(const AxisWords& words) {
  const bool rotary = IsRotary();
  // Held as doubles, so forward + 1 below is computed without 32-bit integer overflow.
  double reverse = words[rotary ? kRotaryRvsLimitWord : kRvsLimitWord];
  double forward = words[rotary ? kRotaryFwdLimitWord : kFwdLimitWord];
  ClampValue(reverse, kLimitMinimum, kLimitMaximum);
  ClampValue(forward, kLimitMinimum, kLimitMaximum);
  // Example: forward 500 and reverse 200 become reverse 501. Only the shared values change; the
  // axis words are left alone.
  if (forward >= reverse) reverse = forward + 1;
  FwdLimitPulses = static_cast<std::int32_t>(forward);
  RvsLimitPulses = static_cast<std::int32_t>(reverse);
  RefreshLimitScales();

  // Forward stays below reverse: reverse moves up to forward + 1, or, with forward at the top of
  // the 32-bit range, forward moves down below reverse.
  fwdZone_ = words[kFwdZoneWord];
  rvsZone_ = words[kRvsZoneWord];
  if (fwdZone_ >= rvsZone_) {
    // Example: forward INT32_MAX with reverse 5 becomes forward INT32_MAX - 1 and reverse
    // INT32_MAX.
    if (fwdZone_ == std::numeric_limits<std::int32_t>::max()) {
      --fwdZone_;
      rvsZone_ = std::numeric_limits<std::int32_t>::max();
    } else {
      rvsZone_ = fwdZone_ + 1;
    }
  }
  // Show records the exact pulses, so at OK a zone box that is still unchanged stores its word
  // rather than its rounded text.
  ShowZones();
}

void ComEditCore::ShowZones() {
  Show(ComBox::FwdZone, FormatPulses(fwdZone_), fwdZone_);
  Show(ComBox::RvsZone, FormatPulses(rvsZone_), rvsZone_);
}

// The pulse type leaves fields_.unit as it is; DisplayUnit always follows the field.
void ComEditCore::TypeChanged() {
  if (fields_.typeIndex == kLinearType) fields_.unit = "mm";
  if (fields_.typeIndex == kRotaryType) fields_.unit = "deg";
  DisplayUnit = fields_.unit;
}

void ComEditCore::SetHomeSel() {
  const Batch batch(*this);
  fields_.homeListShown = false;
  // The list is rebuilt with no selection; the Batch keeps the view from ever seeing it hidden or
  // half filled.
  fields_.homeItems.clear();
  fields_.homeIndex = -1;
  fields_.homeCaption = EditorText(EditorTxt::HomeModeCaption);
  if (CatalogueModel) {
    // The home side follows from the limits (RefreshLimitScales selects it).
    for (const HomeEntry& entry : kCatalogueHomes) {
      fields_.homeItems.push_back(EditorText(entry.item));
    }
    fields_.pushShown = fields_.homingShown = true;
  } else {
    // Entry 0 (mode 0) also stands for every mode the list does not hold.
    fields_.homeIndex = 0;
    for (int i = 0; i < static_cast<int>(std::size(kUserHomes)); ++i) {
      fields_.homeItems.push_back(EditorText(kUserHomes[i].item));
      if (kUserHomes[i].mode == homeMode_) fields_.homeIndex = i;
    }
    // Example: home mode 7 selects entry 3, the first stopper entry, so the push current is shown;
    // mode 0 or an unlisted mode selects entry 0 and hides homing.
    fields_.pushShown = fields_.homeIndex >= kFirstPushHomeEntry;
    fields_.homingShown = fields_.homeIndex != 0;
  }
  fields_.homeListShown = true;
}

void ComEditCore::SetupLead() {
  const Batch batch(*this);
  RefreshUnits();
}

void ComEditCore::RefreshUnits() {
  const double lead = NumberOrZero(fields_.lead);
  const double resolution = NumberOrZero(fields_.resolution);
  // Either zero would give no usable unit per pulse. The refusal keeps the previous lead,
  // resolution and unit per pulse, and leaves the unit labels unchanged.
  if (lead == 0 || resolution == 0) {
    platform::Ui().MessageBox(EditorText(EditorTxt::ZeroLead), platform::MsgButtons::Ok,
                              platform::MsgIcon::Exclamation, "");
    return;
  }
  Lead = lead;
  Resolution = resolution;
  // Example: a lead of 20 with resolution 800 gives 0.025 units per pulse.
  UnitPerPulse = lead / resolution;
  RefreshLimitScales();
  // The zone boxes are formatted again because their text depends on the new unit per pulse.
  ShowZones();
  fields_.unitLabel = fields_.unit;
  point_.positionUnit = fields_.unit;
}

void ComEditCore::SetSliderScale(int slider, int minimum, int maximum, int step) {
  // Only sliders 0 and 1 exist; any other index changes nothing.
  if (slider < 0 || slider > 1) return;
  const Batch batch(*this);
  point_.positionSliders[slider] = {minimum, maximum, step};
}

void ComEditCore::ShowLimits(const std::string& forward, const std::string& reverse) {
  const Batch batch(*this);
  // The unit conversions show the shared limits as they now are.
  Show(ComBox::FwdLimit, forward, FwdLimitPulses);
  Show(ComBox::RvsLimit, reverse, RvsLimitPulses);
}

void ComEditCore::SelectHomeSide(int index) {
  const Batch batch(*this);
  fields_.homeIndex = index;
}

void ComEditCore::ShowStroke(const std::string& stroke) {
  const Batch batch(*this);
  Show(ComBox::Stroke, stroke, 0);  // the travel between the limits: applied only once changed
}

void ComEditCore::ShowAccUnit(const std::string& unit) {
  const Batch batch(*this);
  fields_.accUnit = unit;
  point_.accUnit = unit;
}

ComEditCore& ComEdit() {
  // A function-local static, built on first use and shared by every caller.
  static ComEditCore core;
  return core;
}

void InstallComEdit() {
  // The same instance serves both interfaces, and UninstallComEdit clears both registrations.
  RegisterComParamView(&ComEdit());
  RegisterUnitControls(&ComEdit());
}

void UninstallComEdit() {
  RegisterComParamView(nullptr);
  RegisterUnitControls(nullptr);
}

}  // namespace editors
