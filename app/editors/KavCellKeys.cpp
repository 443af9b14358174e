/*
 * Decides what the point grid's in-cell editor accepts from the table's notation: the minus keys
 * count only outside hexadecimal, and each column's longest text takes its hexadecimal or other
 * figure.
 */
#include "editors/KavCellKeys.h"

#include "axisdata/Notation.h"

namespace editors {

namespace {

constexpr int kMainMinusKey = 189;
constexpr int kKeypadMinusKey = 109;

struct Lengths {
  int hexadecimal;
  int otherwise;
};

Lengths ColumnLengths(int col) {
  switch (col) {
    case 1:
    case 3: return {8, 11};  // 32-bit words
    case 2:
    case 6:
    case 7:
    case 9:
    case 10: return {2, 3};  // bytes
    case 4:
    case 11:
    case 12:
    case 13: return {4, 5};  // 16-bit codes
    case 5: return {3, 4};
    // Any column not listed, including 0 and 8, takes 1 hexadecimal digit or 2 characters.
    default: return {1, 2};
  }
}

}  // namespace

bool IsMinusKey(int keyCode) {
  return axisdata::DispMode != axisdata::kHexadecimal &&
         (keyCode == kMainMinusKey || keyCode == kKeypadMinusKey);
}

int EditMaxLength(int col) {
  const Lengths lengths = ColumnLengths(col);
  // Column 1 takes 8 characters in hexadecimal and 11 otherwise.
  return axisdata::DispMode == axisdata::kHexadecimal ? lengths.hexadecimal : lengths.otherwise;
}

}  // namespace editors
