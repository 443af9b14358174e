/*
 * Converts point-table words to cell text and back in hexadecimal, decimal or user units. Each
 * value type maps to a width (byte, 16-bit or 32-bit) that bounds what a parse may return, and a
 * text that is refused throws ConversionError with the reason. The overloads without a notation
 * forward DispMode to the ones that take one; user-unit conversions are handed to the unit
 * routines according to the type.
 */
#include "axisdata/Notation.h"

#include <cstdint>

#include "axisdata/ConversionError.h"
#include "axisdata/NumberText.h"
#include "axisdata/TextRoutines.h"
#include "axisdata/Units.h"

namespace axisdata {

// Starts in hexadecimal; ResetSharedState puts it back there.
std::int16_t DispMode = kHexadecimal;

namespace {

enum class Width { Byte, Int16, Int32 };

Width WidthOf(int type) {
  switch (type) {
    case kByte:
      return Width::Byte;
    case kSpeedCode:
    case kAccCode:
    case kInt16:
    case kHundredths:
    case kSpeedCode16:
      return Width::Int16;
    // kRawWord, kPulses, kInt32 and any unknown type take the full 32 bits.
    default:
      return Width::Int32;
  }
}

std::int32_t InRange(std::int32_t value, Width width) {
  // A 32-bit value always fits, as it is already an int32; a byte is 0 to 255, so -1 is refused.
  const bool fits = width == Width::Byte    ? value >= 0 && value <= 0xFF
                    : width == Width::Int16 ? value >= INT16_MIN && value <= INT16_MAX
                                            : true;
  if (!fits) throw ConversionError(ConversionFault::OutOfRange);
  return value;
}

// 0-15, or -1 for a character that is no hexadecimal digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Hexadecimal digits without prefix, at most 32 bits worth (leading zeros aside).
std::uint32_t HexValue(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) throw ConversionError(ConversionFault::NotANumber);
  // Accumulates in 64 bits so a value past 32 bits is caught before it wraps: "100000000" throws
  // OutOfRange, while "000000001" passes because leading zeros keep the value 0.
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) throw ConversionError(ConversionFault::NotANumber);
    value = value * 16 + static_cast<unsigned>(digit);
    if (value > UINT32_MAX) throw ConversionError(ConversionFault::OutOfRange);
  }
  return static_cast<std::uint32_t>(value);
}

std::int32_t ParseHex(std::string_view text, Width width) {
  const std::uint32_t bits = HexValue(text);
  // "FFFF" gives bits 0xFFFF and returns -1; "FFFF8000" is above 0xFFFF, so it is taken as the
  // int32 -32768, which passes the 16-bit range check; "10000" is 65536 and throws OutOfRange.
  if (width == Width::Int16 && bits <= 0xFFFF) return static_cast<std::int16_t>(bits);
  return InRange(static_cast<std::int32_t>(bits), width);
}

// Cells in decimal and user units never show an exponent: "1E3" there is a hexadecimal text
// pasted across notations, never a thousand.
void RefuseExponent(std::string_view text) {
  if (text.find_first_of("eE") != std::string_view::npos) {
    throw ConversionError(ConversionFault::NotANumber);
  }
}

std::int32_t ParseDecimal(std::string_view text, Width width) {
  // Rounds halves to the even neighbour: "2.5" gives 2, "3.5" gives 4.
  return InRange(RoundToInt32(ParseNumber(text)), width);
}

}  // namespace

std::string FormatValue(int type, std::int32_t value) {
  return FormatValue(static_cast<Notation>(DispMode), type, value);
}

std::int32_t ParseValue(int type, std::string_view text) {
  return ParseValue(static_cast<Notation>(DispMode), type, text);
}

std::string FormatValue(Notation notation, int type, std::int32_t value) {
  // Hexadecimal and decimal show the whole word whatever the type.
  if (notation == kHexadecimal) return HexText(value);
  if (notation == kDecimal) return std::to_string(value);
  // Only the low 16 bits reach the speed and acceleration code conversions.
  const auto word16 = static_cast<std::int16_t>(value);
  switch (type) {
    case kPulses:
      return FormatPulses(value);
    case kSpeedCode:
      return SpeedCodeToText(word16);
    case kAccCode:
      return AccCodeToText(word16);
    case kHundredths:
      // 150 becomes 1.5 and is shown as "1.50", with the process decimal sign.
      return FormatFixed(value / 100.0, 2);
    case kSpeedCode16:
      // Multiplied as a double, so the product is not cut to 16 bits: the word -1 asks for the
      // speed of -16.
      return SpeedCodeToText(word16 * 16.0);
    default:
      return std::to_string(value);
  }
}

std::int32_t ParseValue(Notation notation, int type, std::string_view text) {
  const Width width = WidthOf(type);
  if (notation == kHexadecimal) return ParseHex(text, width);
  // Comes after the hexadecimal branch, where 'E' is a digit.
  RefuseExponent(text);
  if (notation == kDecimal) return ParseDecimal(text, width);
  switch (type) {
    case kPulses:
      // No range check here: kPulses is 32 bits wide, where every int32 fits.
      return UnitToPulses(text);
    case kSpeedCode:
      return InRange(TextToSpeedCode(text), width);
    case kAccCode:
      return InRange(TextToAccCode(text), width);
    case kHundredths:
      // "1.225" times 100 snaps to 122.5, and the half rounds to the even 122.
      return InRange(RoundToInt32(ParseNumber(text) * 100), width);
    case kSpeedCode16:
      // A speed code of 40 gives 2.5, which rounds to 2.
      return InRange(RoundToInt32(TextToSpeedCode(text) / 16.0), width);
    default:
      return ParseDecimal(text, width);
  }
}

}  // namespace axisdata
