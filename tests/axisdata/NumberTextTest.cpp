/*
 * Pins the number helpers the notation code builds on: whole-number rounding, fixed, general and
 * sign-place formatting, and decimal parsing. Whole-number results round half to even, and a
 * decimal half disturbed by binary error counts as an exact half. FormatFixed instead rounds its
 * last digit half away from zero. Failures surface through FaultOf as ConversionFault values:
 * NotANumber for malformed text, and OutOfRange for results beyond int32 or a double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FaultOf.h"
#include "axisdata/NumberText.h"

using namespace axisdata;

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // Ties go to the even neighbour for both signs (2.5 → 2, -2.5 → -2), and non-ties round normally
  // (2.4999 → 2, 1000.188 → 1000).
  const std::pair<double, double> cases[] = {
      {0.5, 0},   {1.5, 2},    {2.5, 2},         {3.5, 4},     {-0.5, 0}, {-1.5, -2},
      {-2.5, -2}, {2.4999, 2}, {1000.188, 1000}, {100.5, 100}, {-0.4, 0}, {7, 7},
  };
  for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundHalfEven(x), rounded) << x;
}

TEST(RoundHalfEven, ADecimalHalfWithBinaryNoiseCountsAsHalf) {
  // 0.7 / 800 is not exact in binary, so the product lands just under 3.5. It must still count as
  // a half and go to the even 4, not down to 3.
  const double justBelow = 4000 * (0.7 / 800);  // 3.4999999999999996 in binary
  ASSERT_LT(justBelow, 3.5);
  EXPECT_EQ(RoundHalfEven(justBelow), 4);
  // Here the binary noise lies just above the half, which checks the tolerance from the other
  // side.
  EXPECT_EQ(RoundHalfEven(25000 * (2.032 / 800)), 64);  // 63.500000000000007
}

TEST(RoundToInt32, ResultsBeyondThirtyTwoBitsAreErrors) {
  EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
  // -2147483648.5 is a tie whose even neighbour is INT_MIN itself, so it stays in range.
  // 2147483647.5 would round to 2^31 and fails.
  EXPECT_EQ(RoundToInt32(-2147483648.5), -2147483648);
  // NaN and infinity are range errors too and are never converted.
  for (const double x :
       {2147483647.5, -2147483649.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(FaultOf([&] { RoundToInt32(x); }), ConversionFault::OutOfRange) << x;
  }
}

TEST(FormatFixed, LastDigitRoundsHalfAwayFromZero) {
  struct Case {
    double x;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {1.7006802721, 3, "1.701"},
      {53.333333, 2, "53.33"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {1.005, 2, "1.01"},
      {-0.001, 2, "0.00"},
      {0, 1, "0.0"},
      {0.05, 1, "0.1"},
      {7, 3, "7.000"},
      {123456789.25, 1, "123456789.3"},
      {-1600, 2, "-1600.00"},
      {0.0004, 3, "0.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.x, c.decimals), c.text) << c.x;
}

TEST(FormatWhole, NeverWritesMinusZero) {
  // Negative zero prints as 0, and 2^32 prints whole even though it lies past 32 bits.
  EXPECT_EQ(FormatWhole(-0.0), "0");
  EXPECT_EQ(FormatWhole(-3), "-3");
  EXPECT_EQ(FormatWhole(4294967296.0), "4294967296");
}

TEST(FormatGeneral, FifteenSignificantDigitsWithoutTrailingZeros) {
  const std::pair<double, const char*> cases[] = {
      {2.5, "2.5"},        {0.2 * 3, "0.6"},  {360.0 / 7, "51.4285714285714"}, {-0.0, "0"},
      {-12, "-12"},        {36000, "36000"},  {0.00001, "1e-05"},              {1.885, "1.885"},
      {100.0 / 224, "0.446428571428571"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(FormatGeneral(x), text) << x;
}

TEST(FormatSignPlace, BlankWhereTheMinusWouldStand) {
  // Non-negative numbers, negative zero included, get a leading blank where the minus would stand.
  EXPECT_EQ(FormatSignPlace(50), " 50");
  EXPECT_EQ(FormatSignPlace(0), " 0");
  EXPECT_EQ(FormatSignPlace(-0.0), " 0");
  EXPECT_EQ(FormatSignPlace(-2.5), "-2.5");
}

TEST(FormatSignPlaceRounded, ToItsDecimalsNotToFifteenDigits) {
  struct Case {
    double x;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {103 * 100.0 / 224, 0, " 46"},  {12.5, 0, " 12"},    {13.5, 0, " 14"},
      {82 * 100.0 / 180, 1, " 45.6"}, {100, 1, " 100"},   {-0.04, 1, " 0"},
      {-2.25, 1, "-2.2"},             {0.1 * 3, 2, " 0.3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSignPlaceRounded(c.x, c.decimals), c.text) << c.x << " " << c.decimals;
  }
}

TEST(ParseNumber, ReadsDecimalNumbers) {
  const std::pair<const char*, double> cases[] = {
      {"100", 100}, {" 1.5 ", 1.5}, {"-2", -2},       {"+3", 3},          {".5", 0.5},
      {"5.", 5},    {"1e3", 1000},  {"1.5E-1", 0.15}, {"\t-0.25", -0.25}, {"007", 7},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(ParseNumber(text), value) << text;
}

TEST(ParseNumber, TextsWithoutANumberAreErrors) {
  // Words for infinity and NaN, a 0x prefix, a comma decimal, a lone sign or point, a doubled sign
  // or point, an unfinished exponent and trailing letters all count as no number.
  for (const char* text : {"", " ", "abc", "1.2.3", "1 2", "--1", "1e", "inf", "nan", "0x10", "1,5",
                           ".", "-", "1e+", "12a"}) {
    EXPECT_EQ(FaultOf([&] { ParseNumber(text); }), ConversionFault::NotANumber)
        << '"' << text << '"';
  }
}

TEST(ParseNumber, NumberBeyondADoubleIsOutOfRange) {
  EXPECT_EQ(FaultOf([] { ParseNumber("1e400"); }), ConversionFault::OutOfRange);
}

}  // namespace
