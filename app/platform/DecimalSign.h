#pragma once

// The process-wide decimal sign. Every number text the program formats or parses goes through
// it, never through the C locale, so the European setting can switch it to ',' for the whole run.
namespace platform {

char DecimalSign();
void SetDecimalSign(char sign);

// What a "." stands for in a number: the decimal sign in use. The one mapping from the point to
// the sign, for numbers the program writes out and for those the user types, pastes or drops,
// so "1.5" typed where the sign is "," keeps its point. Any other character unchanged.
char32_t PointAsDecimalSign(char32_t c);

}  // namespace platform
