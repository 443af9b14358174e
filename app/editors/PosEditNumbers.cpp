/*
 * Reads numbers and codes out of the editors' box texts and turns results into 32-bit words.
 * NumberIn and CodeOrEnd turn conversion errors into a value instead of letting them escape.
 * CodeOrEnd turns an overflow into an infinity of the text's sign, so a later clamp lands on the
 * end of the range. The stop-current helpers convert between a word of 1/180ths and a percent.
 */
#include "editors/PosEditNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "axisdata/ConversionError.h"
#include "axisdata/NumberText.h"
#include "axisdata/Units.h"

namespace editors {

using axisdata::ConversionError;

std::optional<double> NumberIn(std::string_view text) {
  try {
    return axisdata::ParseNumber(text);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

double CodeOrEnd(std::string_view text, std::int32_t (*convert)(std::string_view)) {
  try {
    return convert(text);
  } catch (const ConversionError& error) {
    // Only an out-of-range fault becomes an end of the range; any other fault gives 0.
    if (error.fault() != axisdata::ConversionFault::OutOfRange) return 0;
    const bool negative = axisdata::TrimBlanks(text).starts_with('-');
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
}

std::int32_t SaturateToInt32(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(axisdata::RoundHalfEven(x), kLowest, kHighest));
}

namespace {
// The stop current's word holds this value as 100 %.
constexpr double kCurrentFullScale = 180;
}  // namespace

double CurrentPercent(double word) { return word * 100 / kCurrentFullScale; }

std::int32_t CurrentWord(double percent) {
  // For example, 50 % gives 50 * 180 / 100 = 90.
  return SaturateToInt32(percent * kCurrentFullScale / 100);
}

std::string CurrentText(std::int32_t word) {
  // For example, word 1 gives 0.555… %, shown as 0.6.
  return axisdata::FormatSignPlaceRounded(CurrentPercent(word), 1);
}

double LimitSpan() {
  // Subtracting in double means two 32-bit limits cannot overflow; for example, limits -1000 and
  // 9000 give 10000.
  return std::fabs(static_cast<double>(axisdata::RvsLimitPulses) - axisdata::FwdLimitPulses);
}

}  // namespace editors
