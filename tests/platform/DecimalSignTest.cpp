/*
 * Checks that PointAsDecimalSign turns a point into the sign SetDecimalSign set, and leaves any
 * other character, a comma included, as it is.
 */
#include "platform/DecimalSign.h"

#include <gtest/gtest.h>

TEST(DecimalSign, APointStandsForTheSignInUse) {
  platform::SetDecimalSign(',');
  EXPECT_EQ(platform::PointAsDecimalSign(U'.'), U',');
  EXPECT_EQ(platform::PointAsDecimalSign(U'5'), U'5');
  EXPECT_EQ(platform::PointAsDecimalSign(U','), U',');
  platform::SetDecimalSign('.');
  EXPECT_EQ(platform::PointAsDecimalSign(U'.'), U'.');
  EXPECT_EQ(platform::PointAsDecimalSign(U','), U',');
}
