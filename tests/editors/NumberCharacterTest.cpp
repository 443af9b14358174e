/*
 * Checks which character editors::NumberCharacter takes into a number box, and what it turns it
 * into, for each notation, decimal sign, position and narrow flag; a result of 0 means the
 * character is refused. Each case sets the process-wide decimal sign before the call, and the
 * fixture's TearDown puts '.' back so a ',' case cannot leak into the next one. A separate test
 * checks that NarrowForm maps full-width forms to their narrow ones and leaves other characters
 * unchanged.
 */
#include "editors/NumberCharacter.h"

#include <gtest/gtest.h>

#include "axisdata/Notation.h"
#include "platform/DecimalSign.h"

namespace {

using axisdata::kDecimal;
using axisdata::kHexadecimal;
using axisdata::kUserUnits;

// One row of the table: the four inputs to NumberCharacter, the decimal sign in force, and the
// character expected back.
struct CharCase {
  const char* name;
  // Kept as a plain int16 so that a value outside the named notations, such as 3 in
  // UnknownNotation, can be passed.
  std::int16_t notation;
  char decimalSign;
  char32_t c;
  bool leading;  // nothing but blanks before it
  bool narrow;   // Japanese
  char32_t taken;  // 0: refused
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }

class NumberCharacter : public testing::TestWithParam<CharCase> {
 protected:
  // The decimal sign is shared state, so it is restored after every case, including a failed one.
  void TearDown() override { platform::SetDecimalSign('.'); }
};

TEST_P(NumberCharacter, ByNotation) {
  const CharCase& c = GetParam();
  // Set before the call because the result depends on it: in the user-unit rows the same typed '.'
  // comes back as '.' or ',' depending on this sign.
  platform::SetDecimalSign(c.decimalSign);
  EXPECT_EQ(editors::NumberCharacter(c.notation, c.c, c.leading, c.narrow), c.taken);
}

// The table spells out the rules. Hexadecimal takes 0-9 and A-F, folds lower case to upper case,
// and refuses anything else, even a leading minus. Decimal takes digits, plus a minus only in
// leading position. User units also take the decimal sign, and a typed '.' becomes ',' when ',' is
// the sign. With the narrow flag set, full-width forms pass as their narrow forms; without it they
// are refused.
INSTANTIATE_TEST_SUITE_P(
    Notations, NumberCharacter,
    testing::Values(
        CharCase{"HexDigit", kHexadecimal, '.', U'9', false, false, U'9'},
        CharCase{"HexLowerLetterInUpperCase", kHexadecimal, '.', U'f', false, false, U'F'},
        CharCase{"HexUpperLetter", kHexadecimal, '.', U'E', false, false, U'E'},
        CharCase{"HexBeyondF", kHexadecimal, '.', U'G', false, false, 0},
        CharCase{"HexPoint", kHexadecimal, '.', U'.', false, false, 0},
        CharCase{"HexPointBesideACommaSign", kHexadecimal, ',', U'.', false, false, 0},
        CharCase{"HexLeadingMinus", kHexadecimal, '.', U'-', true, false, 0},
        CharCase{"DecimalDigit", kDecimal, '.', U'0', false, false, U'0'},
        CharCase{"DecimalLetter", kDecimal, '.', U'A', false, false, 0},
        CharCase{"DecimalExponent", kDecimal, '.', U'e', false, false, 0},
        CharCase{"DecimalPoint", kDecimal, '.', U'.', false, false, 0},
        CharCase{"DecimalPointBesideACommaSign", kDecimal, ',', U'.', false, false, 0},
        CharCase{"DecimalLeadingMinus", kDecimal, '.', U'-', true, false, U'-'},
        CharCase{"DecimalMinusWithinTheNumber", kDecimal, '.', U'-', false, false, 0},
        CharCase{"DecimalPlus", kDecimal, '.', U'+', true, false, 0},
        CharCase{"DecimalBlank", kDecimal, '.', U' ', true, false, 0},
        CharCase{"UnitsPoint", kUserUnits, '.', U'.', false, false, U'.'},
        CharCase{"UnitsPointAsTheCommaSign", kUserUnits, ',', U'.', false, false, U','},
        CharCase{"UnitsCommaSign", kUserUnits, ',', U',', false, false, U','},
        CharCase{"UnitsCommaBesideAPointSign", kUserUnits, '.', U',', false, false, 0},
        CharCase{"UnitsExponent", kUserUnits, '.', U'E', false, false, 0},
        CharCase{"UnitsLeadingMinus", kUserUnits, ',', U'-', true, false, U'-'},
        CharCase{"UnitsMinusWithinTheNumber", kUserUnits, ',', U'-', false, false, 0},
        CharCase{"UnknownNotation", 3, '.', U'1', false, false, 0},
        CharCase{"JapaneseFullWidthDigit", kDecimal, '.', U'\uFF17', false, true, U'7'},
        CharCase{"JapaneseFullWidthLetter", kHexadecimal, '.', U'\uFF41', false, true, U'A'},
        CharCase{"JapaneseFullWidthPoint", kUserUnits, ',', U'\uFF0E', false, true, U','},
        CharCase{"JapaneseFullWidthMinus", kUserUnits, '.', U'\uFF0D', true, true, U'-'},
        CharCase{"JapaneseKana", kHexadecimal, '.', U'\u3042', false, true, 0},
        CharCase{"FullWidthDigitOutsideJapanese", kDecimal, '.', U'\uFF17', false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Full-width digit, letter and point map to '7', 'A' and '.', while an ASCII digit and a kana come
// back unchanged.
TEST(NarrowForm, FullWidthFormsNarrow) {
  EXPECT_EQ(editors::NarrowForm(U'\uFF17'), U'7');
  EXPECT_EQ(editors::NarrowForm(U'\uFF21'), U'A');
  EXPECT_EQ(editors::NarrowForm(U'\uFF0E'), U'.');
  EXPECT_EQ(editors::NarrowForm(U'7'), U'7');
  EXPECT_EQ(editors::NarrowForm(U'\u3042'), U'\u3042');
}

}  // namespace
