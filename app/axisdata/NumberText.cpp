/*
 * Reads and writes decimal numbers with the process decimal sign and rounds them. Parsing checks
 * the text by hand and rewrites it with '.' for std::from_chars; formatting uses std::to_chars and
 * then puts in the decimal sign. Snap writes a double to 15 significant digits and reads it back,
 * and the rounding routines round that snapped value, so 2.4999999999999996 counts as 2.5.
 */
#include "axisdata/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "axisdata/ConversionError.h"
#include "platform/DecimalSign.h"

namespace axisdata {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// x taken to 15 significant digits, the precision a double holds for sure.
double Snap(double x) {
  if (!std::isfinite(x)) return x;
  char buf[32];
  // Scientific with 14 digits after the point is 15 significant digits in all.
  const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  double snapped = x;
  // When the read fails, snapped still holds x.
  std::from_chars(buf, written.ptr, snapped);
  return snapped;
}

// Copies the digits at text[i...] into out; returns how many there were.
int CopyDigits(std::string_view text, std::size_t& i, std::string& out) {
  int count = 0;
  // i advances through the reference, so the caller carries on after the digits.
  for (; i < text.size() && IsDigit(text[i]); ++i, ++count) out += text[i];
  return count;
}

}  // namespace

double FifteenDigits(double x) { return Snap(x); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

double ParseNumber(std::string_view text) {
  text = TrimBlanks(text);

  // Rewritten with '.' for from_chars, which knows no other sign and no leading '+'.
  std::string plain;
  std::size_t i = 0;
  // A leading '+' is dropped, since from_chars rejects it.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = CopyDigits(text, i, plain);
  // Only the process decimal sign is accepted: with ',' in force, "1.5" stops at the '.', and the
  // end check throws NotANumber.
  if (i < text.size() && text[i] == platform::DecimalSign()) {
    plain += '.';
    ++i;
    digits += CopyDigits(text, i, plain);
  }
  // Digits on either side count, so ".5" and "5." pass, while "." or "-" alone throw.
  if (digits == 0) throw ConversionError(ConversionFault::NotANumber);
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    // An exponent needs a digit: "1e" and "1e+" throw.
    if (CopyDigits(text, i, plain) == 0) throw ConversionError(ConversionFault::NotANumber);
  }
  if (i != text.size()) throw ConversionError(ConversionFault::NotANumber);

  double value = 0;
  const auto parsed = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // "1e400" comes back out of range and throws OutOfRange.
  if (parsed.ec != std::errc()) throw ConversionError(ConversionFault::OutOfRange);
  return value;
}

double RoundHalfEven(double x) {
  const double s = Snap(x);
  const double below = std::floor(s);
  const double fraction = s - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4; for -2.5, below is -3,
  // fmod gives -1, so the result is -2.
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::int32_t RoundToInt32(double x) {
  const double r = RoundHalfEven(x);
  // Written as a negated test so that NaN, for which every comparison is false, throws as well.
  if (!(r >= std::numeric_limits<std::int32_t>::min() &&
        r <= std::numeric_limits<std::int32_t>::max())) {
    throw ConversionError(ConversionFault::OutOfRange);
  }
  return static_cast<std::int32_t>(r);
}

std::string FormatWhole(double x) {
  char buf[400];  // the longest finite double written without exponent
  // -0.0 is turned into 0.0 so that no "-0" is written.
  const auto written =
      std::to_chars(buf, buf + sizeof buf, x == 0 ? 0.0 : x, std::chars_format::fixed, 0);
  return std::string(buf, written.ptr);
}

std::string FormatGeneral(double x) {
  // Infinities and NaN are written in fixed form instead.
  if (!std::isfinite(x)) return FormatWhole(x);
  char buf[32];
  const auto written =
      std::to_chars(buf, buf + sizeof buf, x == 0 ? 0.0 : x, std::chars_format::general, 15);
  std::string text(buf, written.ptr);
  // to_chars always writes '.'; each character is passed through PointAsDecimalSign, so the point
  // becomes the process decimal sign.
  for (char& c : text) c = static_cast<char>(platform::PointAsDecimalSign(c));
  return text;
}

std::string FormatSignPlace(double x) {
  std::string text = FormatGeneral(x);
  // Zero never starts with '-', since FormatGeneral maps -0.0 to 0.0.
  if (text.front() != '-') text.insert(0, 1, ' ');
  return text;
}

std::string FormatSignPlaceRounded(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // For 55.55 with one decimal, the scaled value snaps to 555.5, which rounds to the even 556,
  // giving " 55.6".
  return FormatSignPlace(RoundHalfEven(x * scale) / scale);
}

std::string FormatFixed(double x, int decimals) {
  if (!std::isfinite(x)) return FormatWhole(x);
  // x is snapped before and after scaling; std::round takes halves away from zero: -0.125 with two
  // decimals gives -12.5, then -13 and "-0.13".
  const double scaled = std::round(Snap(Snap(x) * std::pow(10.0, decimals)));
  // The digits are written without a sign, which is added only when scaled is below zero: -0.001
  // with two decimals scales to -0.0, which is not below zero, so it shows "0.00".
  std::string text = FormatWhole(std::fabs(scaled));
  const auto width = static_cast<std::size_t>(decimals) + 1;
  // For 0.05 with two decimals, "5" is padded to "005" and becomes "0.05".
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  if (decimals > 0) text.insert(text.size() - decimals, 1, platform::DecimalSign());
  if (scaled < 0) text.insert(0, 1, '-');
  return text;
}

}  // namespace axisdata
