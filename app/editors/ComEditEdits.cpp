// The user's edits in the common-parameter editor and the store of its fields.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "axisdata/ConversionError.h"
#include "axisdata/NumberText.h"
#include "axisdata/Selection.h"
#include "axisdata/Units.h"
#include "editors/ComEditCore.h"
#include "editors/EditorText.h"
#include "editors/NotStored.h"
#include "editors/PosEditNumbers.h"

namespace editors {

namespace {

using namespace axisdata;

// A catalogue model's limits lie this far beyond the home end, and its stroke is at least
// kMinStrokePulses.
constexpr std::int32_t kHomeMarginPulses = 8;
constexpr std::int32_t kMinStrokePulses = 32;

// The caption the window shows beside the box.
EditorTxt CaptionOf(ComBox box) {
  switch (box) {
    case ComBox::FwdLimit:
      return EditorTxt::FwdLimitCaption;
    case ComBox::RvsLimit:
      return EditorTxt::RvsLimitCaption;
    case ComBox::Stroke:
      return EditorTxt::StrokeCaption;
    case ComBox::FwdZone:
      return EditorTxt::FwdZoneCaption;
    case ComBox::RvsZone:
      return EditorTxt::RvsZoneCaption;
    case ComBox::HomeSpeed:
      return EditorTxt::HomeSpeedCaption;
    case ComBox::HomeCurrent:
      break;
  }
  return EditorTxt::HomeCurrentCaption;
}

// The typed number converted and held within 0..maximum, as the single-point editor holds its
// speeds: a number beyond what the conversion holds stands for the end of its side. Throws
// ConversionError for a text that is no number.
std::int32_t CodeWithin(std::string_view text, std::int32_t (*convert)(std::string_view),
                        int maximum) {
  try {
    ParseNumber(text);
  } catch (const ConversionError& error) {
    if (error.fault() == ConversionFault::NotANumber) throw;
  }
  return static_cast<std::int32_t>(
      std::clamp(CodeOrEnd(text, convert), 0.0, static_cast<double>(maximum)));
}

std::int32_t WholePercent(std::string_view text) { return RoundToInt32(ParseNumber(text)); }

}  // namespace

std::string& ComEditCore::Text(ComBox box) {
  switch (box) {
    case ComBox::FwdLimit:
      return fields_.fwdLimit;
    case ComBox::RvsLimit:
      return fields_.rvsLimit;
    case ComBox::Stroke:
      return fields_.stroke;
    case ComBox::FwdZone:
      return fields_.fwdZone;
    case ComBox::RvsZone:
      return fields_.rvsZone;
    case ComBox::HomeSpeed:
      return fields_.homeSpeed;
    case ComBox::HomeCurrent:
      break;
  }
  return fields_.homeCurrent;
}

void ComEditCore::SetText(ComBox box, std::string text) { Text(box) = std::move(text); }

void ComEditCore::Show(ComBox box, std::string text, std::int32_t value) {
  written_.Wrote(static_cast<std::size_t>(box), text, value);
  Text(box) = std::move(text);
}

std::optional<std::int32_t> ComEditCore::UnchangedValue(ComBox box) {
  return written_.ValueOf(static_cast<std::size_t>(box), Text(box));
}

template <class Convert>
std::int32_t ComEditCore::BoxValue(ComBox box, Convert convert) {
  return written_.ValueOr(static_cast<std::size_t>(box), Text(box), convert);
}

void ComEditCore::CommitBox(ComBox box) {
  const Batch batch(*this);
  try {
    switch (box) {
      case ComBox::FwdLimit:
        FwdLimitPulses = BoxValue(box, UnitToPulses);
        break;
      case ComBox::RvsLimit:
        RvsLimitPulses = BoxValue(box, UnitToPulses);
        break;
      case ComBox::FwdZone:
        fwdZone_ = BoxValue(box, UnitToPulses);
        break;
      case ComBox::RvsZone:
        rvsZone_ = BoxValue(box, UnitToPulses);
        break;
      case ComBox::Stroke:
        // The box shows the travel with its margins: applied again it would widen the limits.
        if (!UnchangedValue(box) && IsNumber(fields_.stroke)) ApplyStroke();
        break;
      case ComBox::HomeSpeed:
      case ComBox::HomeCurrent:
        break;  // read by OK only
    }
  } catch (const ConversionError&) {
    // The box keeps the typed text; OK names it and stores nothing.
  }
}

bool ComEditCore::ApplyTypedStroke() {
  if (!CatalogueModel || UnchangedValue(ComBox::Stroke)) return true;
  if (!IsNumber(fields_.stroke)) {
    TellNotStored(EditorText(CaptionOf(ComBox::Stroke)), fields_.stroke);
    return false;
  }
  ApplyStroke();
  return true;
}

// The stroke box holds a number. One beyond 32 bits of pulses lies beyond the catalogue stroke
// (or below the least stroke) as well.
void ComEditCore::ApplyStroke() {
  if (!CatalogueModel) return;
  if (CodeOrEnd(fields_.stroke, UnitToPulses) > strokeMax_) {
    fields_.stroke = FormatPulses(strokeMax_);
  }
  if (CodeOrEnd(fields_.stroke, UnitToPulses) < kMinStrokePulses) {
    fields_.stroke = FormatPulses(kMinStrokePulses);
  }
  const std::int64_t stroke = UnitToPulses(fields_.stroke);
  const bool homeAtReverse = fields_.homeIndex == kReverseEndEntry;
  const std::int64_t forward = homeAtReverse ? -kHomeMarginPulses - stroke : -kHomeMarginPulses;
  const std::int64_t reverse = homeAtReverse ? kHomeMarginPulses : stroke + kHomeMarginPulses;
  ShowLimitPulses(ComBox::FwdLimit, forward);
  ShowLimitPulses(ComBox::RvsLimit, reverse);
  Show(ComBox::Stroke, fields_.stroke, static_cast<std::int32_t>(stroke));
}

// A limit beyond 32 bits is shown all the same; OK then refuses it.
void ComEditCore::ShowLimitPulses(ComBox box, std::int64_t pulses) {
  std::string text = FormatPulses(static_cast<double>(pulses));
  if (pulses == static_cast<std::int32_t>(pulses)) {
    Show(box, std::move(text), static_cast<std::int32_t>(pulses));
  } else {
    Text(box) = std::move(text);
  }
}

void ComEditCore::ComboType_Click(int index) {
  const Batch batch(*this);
  fields_.typeIndex = index;
  TypeChanged();
}

void ComEditCore::ComboReso_Click(int index) {
  const Batch batch(*this);
  fields_.decimalsIndex = index;
}

void ComEditCore::CmbHomeSel_Click(int index) {
  const Batch batch(*this);
  fields_.homeIndex = index;
  if (!CatalogueModel) {
    fields_.homingShown = index != 0;
    fields_.pushShown = index >= kFirstPushHomeEntry;
    return;
  }
  fields_.pushShown = fields_.homingShown = true;
  double forward = 0, reverse = 0;
  try {
    forward = ParseNumber(fields_.fwdLimit);
    reverse = ParseNumber(fields_.rvsLimit);
  } catch (const ConversionError&) {
    return;  // limits not yet valid: nothing to turn round
  }
  // The home end changed sides: the limits are mirrored so the stroke lies on the other side.
  const bool homeAtReverse = index == kReverseEndEntry;
  if ((index == 0 && std::abs(reverse) <= std::abs(forward)) ||
      (homeAtReverse && std::abs(reverse) > std::abs(forward))) {
    // Both values are taken before either box changes: each box takes the other's.
    const std::optional<std::int32_t> fwd = UnchangedValue(ComBox::FwdLimit);
    const std::optional<std::int32_t> rvs = UnchangedValue(ComBox::RvsLimit);
    ShowMirrored(ComBox::FwdLimit, -reverse, rvs);
    ShowMirrored(ComBox::RvsLimit, -forward, fwd);
  }
}

// The box shows the other box's number negated; an unchanged other box passes on its value.
void ComEditCore::ShowMirrored(ComBox box, double number, std::optional<std::int32_t> other) {
  if (other && *other != std::numeric_limits<std::int32_t>::min()) {
    Show(box, FormatGeneral(number), -*other);
  } else {
    Text(box) = FormatGeneral(number);
  }
}

void ComEditCore::CheckILK_Click(bool checked) {
  const Batch batch(*this);
  fields_.interlock = checked;
}

std::optional<ComEditCore::BoxValues> ComEditCore::ReadBoxes() {
  BoxValues v{};
  const auto read = [this](ComBox box, auto convert, std::int32_t& value) {
    try {
      value = BoxValue(box, convert);
      return true;
    } catch (const ConversionError&) {
      TellNotStored(EditorText(CaptionOf(box)), Text(box));
      return false;
    }
  };
  const auto pulses = [](const std::string& text) { return UnitToPulses(text); };
  // The model's ranges are those of the single-point editor's speed and thrust sliders.
  const auto speed = [this](const std::string& text) {
    return CodeWithin(text, TextToSpeedCode, point_.speedMaximum);
  };
  const auto current = [this](const std::string& text) {
    const std::int32_t percent = CodeWithin(text, WholePercent, point_.thrustMaximum);
    return RoundToInt32(percent * kHomeCurrentFullScale / 100);
  };
  const bool complete = read(ComBox::FwdLimit, pulses, v.fwdLimit) &&
                        read(ComBox::RvsLimit, pulses, v.rvsLimit) &&
                        read(ComBox::FwdZone, pulses, v.fwdZone) &&
                        read(ComBox::RvsZone, pulses, v.rvsZone) &&
                        read(ComBox::HomeSpeed, speed, v.homeSpeed) &&
                        read(ComBox::HomeCurrent, current, v.homeCurrent) &&
                        InOrder(ComBox::FwdLimit, v.fwdLimit, ComBox::RvsLimit, v.rvsLimit) &&
                        InOrder(ComBox::FwdZone, v.fwdZone, ComBox::RvsZone, v.rvsZone);
  if (!complete) return std::nullopt;
  return v;
}

// Forward lies below reverse. A pair stored the other way round would come back moved (an
// opening puts reverse just above forward), so it is refused instead.
bool ComEditCore::InOrder(ComBox forward, std::int32_t forwardValue, ComBox reverse,
                          std::int32_t reverseValue) {
  if (forwardValue < reverseValue) return true;
  TellNotInOrder(EditorText(CaptionOf(forward)), Text(forward), EditorText(CaptionOf(reverse)),
                 Text(reverse));
  return false;
}

bool ComEditCore::CmdConf_Click() {
  const Batch batch(*this);
  if (CurAxis < 0 || CurAxis >= kAxisSlots) return false;
  if (!ApplyTypedStroke()) return false;
  std::optional<BoxValues> boxes = ReadBoxes();
  if (!boxes) return false;
  FwdLimitPulses = boxes->fwdLimit;
  RvsLimitPulses = boxes->rvsLimit;
  fwdZone_ = boxes->fwdZone;
  rvsZone_ = boxes->rvsZone;
  RefreshUnits();
  // The limits as the refresh keeps them (within the range soft limits take).
  boxes->fwdLimit = FwdLimitPulses;
  boxes->rvsLimit = RvsLimitPulses;
  StoreComParam(CurAxis, *boxes);
  ShowBoxWords(AxisData[CurAxis]);
  return true;
}

void ComEditCore::StoreComParam(std::int16_t axis, const BoxValues& v) {
  AxisWords& words = AxisData[axis];
  if (IsRotary()) {
    words[kRotaryRvsLimitWord] = v.rvsLimit;
    words[kRotaryFwdLimitWord] = v.fwdLimit;
  }
  words[kRvsLimitWord] = v.rvsLimit;
  words[kFwdLimitWord] = v.fwdLimit;
  words[kRvsZoneWord] = v.rvsZone;
  words[kFwdZoneWord] = v.fwdZone;
  words[kAxisFlagsWord] = fields_.interlock ? words[kAxisFlagsWord] | kInterlockBit
                                            : words[kAxisFlagsWord] & ~kInterlockBit;
  words[kHomeSpeedWord] = v.homeSpeed;
  words[kHomeCurrentWord] = v.homeCurrent;
  const int home = fields_.homeIndex;
  if (CatalogueModel) {
    words[kHomeModeWord] = kCatalogueHomes[home == kReverseEndEntry ? 1 : 0].mode;
  } else {
    const bool listed = home >= 0 && home < static_cast<int>(std::size(kUserHomes));
    words[kHomeModeWord] = listed ? kUserHomes[home].mode : 0;
  }
  AxisUnsaved[axis] = AxisUnsent[axis] = true;
}

}  // namespace editors
