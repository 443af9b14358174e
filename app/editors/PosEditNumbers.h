#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the editors read the numbers in their boxes (a typed text that is no number is refused
// before): a value beyond what the conversion holds stands for the end of its side, so the
// box's clamp takes it to the end of its range instead of failing. And the single-point editor's
// stop current, held in a word of 1/180ths and shown in percent.
namespace editors {

// The number in a text (with the process-wide decimal sign), or nothing.
std::optional<double> NumberIn(std::string_view text);

inline bool IsNumber(std::string_view text) { return NumberIn(text).has_value(); }
inline double NumberOrZero(std::string_view text) { return NumberIn(text).value_or(0); }

// convert(text) (a conversion of Units.h); beyond 32 bits minus or plus infinity by the text's
// sign, and 0 for a text that is no number.
double CodeOrEnd(std::string_view text, std::int32_t (*convert)(std::string_view));

// x rounded (halves to even) and held within the signed 32-bit range.
std::int32_t SaturateToInt32(double x);

// R, the span of the current axis's soft limits: a relative move goes from -R to R.
double LimitSpan();

// The stop current's word (180 is 100 %) in percent, the word of a percent, and the percent of a
// word as its box shows it: to a tenth, which tells every word from its neighbours (a word is
// 0.56 %).
double CurrentPercent(double word);
std::int32_t CurrentWord(double percent);
std::string CurrentText(std::int32_t word);

}  // namespace editors
