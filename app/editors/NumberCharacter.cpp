/*
 * Decides, one character at a time, what a number in a given notation takes, turning full-width
 * forms and lower-case hex letters into the forms the text keeps.
 */
#include "editors/NumberCharacter.h"

#include "axisdata/Notation.h"
#include "platform/DecimalSign.h"

namespace editors {

namespace {

// Full-width forms of "!" to "~" lie this far above the characters themselves.
constexpr char32_t kFirstFullWidth = 0xFF01;
constexpr char32_t kLastFullWidth = 0xFF5E;
// Example: full-width "７" (0xFF17) minus this offset (0xFEE0) gives "7" (0x37).
constexpr char32_t kFullWidthOffset = 0xFF01 - 0x21;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

char32_t NumberCharacter(std::int16_t notation, char32_t c, bool leading, bool narrow) {
  if (narrow) c = NarrowForm(c);
  const bool sign = c == U'-' && leading;
  switch (notation) {
    case axisdata::kHexadecimal:
      if (IsDigit(c) || (c >= U'A' && c <= U'F')) return c;
      // Lower-case letters a to f are raised to upper case, so "b" becomes "B"; hexadecimal never
      // takes a minus.
      return c >= U'a' && c <= U'f' ? c - U'a' + U'A' : 0;
    case axisdata::kDecimal: return IsDigit(c) || sign ? c : 0;
    case axisdata::kUserUnits:
      c = platform::PointAsDecimalSign(c);
      return IsDigit(c) || sign || c == static_cast<char32_t>(platform::DecimalSign()) ? c : 0;
    default: return 0;
  }
}

char32_t NarrowForm(char32_t c) {
  return c >= kFirstFullWidth && c <= kLastFullWidth ? c - kFullWidthOffset : c;
}

}  // namespace editors
