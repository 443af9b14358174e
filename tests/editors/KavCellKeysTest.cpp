/*
 * Checks which key codes the point-table grid takes as a minus sign in each display mode.
 */
#include "editors/KavCellKeys.h"

#include <gtest/gtest.h>

#include "axisdata/Notation.h"

namespace {

TEST(CellKeys, MinusKeysOutsideHexadecimalOnly) {
  axisdata::DispMode = axisdata::kHexadecimal;
  EXPECT_FALSE(editors::IsMinusKey(189));
  axisdata::DispMode = axisdata::kUserUnits;
  EXPECT_TRUE(editors::IsMinusKey(189));
  EXPECT_TRUE(editors::IsMinusKey(109));
  EXPECT_FALSE(editors::IsMinusKey(45));  // Insert, whose code is the character "-"
  // Leaves the shared display mode at hexadecimal for the tests that follow.
  axisdata::DispMode = axisdata::kHexadecimal;
}

}  // namespace
