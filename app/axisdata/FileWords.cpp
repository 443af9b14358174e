/*
 * Keeps a copy of each axis's words and of the extended points as their files last held them, and
 * compares memory against it or copies it back. The Record functions copy memory after a whole
 * read or write; the Differ functions compare only the words a file carries;
 * RestorePointTablesFromFiles copies the snapshot back and clears the unsaved marks. Only the
 * set's axes, AxisCount clamped to 0 to kAxisSlots, are compared or restored.
 */
#include "axisdata/FileWords.h"

#include <algorithm>
#include <array>

#include "axisdata/AxisData.h"
#include "axisdata/ExtPointData.h"
#include "axisdata/Selection.h"

namespace axisdata {

namespace {

// Indexed like AxisData; slots beyond the set's axes are still overwritten by
// TakeMemoryAsFileWords but never compared or restored.
std::array<AxisWords, kAxisSlots> axisFileWords{};
ExtPointWords xepFileWords{};

// The axes whose files make the data set.
int SetAxes() { return std::clamp<int>(AxisCount, 0, kAxisSlots); }

// Address words are left out: ParseEepText sets address word k to k, so they do not count as what
// a file holds.
bool SameValues(const AxisWords& a, const AxisWords& b) {
  const auto same = [](auto x, auto y) { return std::equal(x.begin(), x.end(), y.begin()); };
  if (!same(CommonValue(a), CommonValue(b))) return false;
  for (int p = 0; p < kBasePoints; ++p) {
    if (!same(PointValue(a, p), PointValue(b, p))) return false;
  }
  return ExpansionWord(a) == ExpansionWord(b);
}

}  // namespace

void RecordAxisFileWords(std::int16_t axis) { axisFileWords.at(axis) = AxisData.at(axis); }

void RecordXepFileWords() { xepFileWords = ExtPointData; }

bool AxisDiffersFromFile(std::int16_t axis) {
  return !SameValues(AxisData.at(axis), axisFileWords.at(axis));
}

bool ExtPointsDifferFromFile() {
  // Only the first kExtPointCarried words, the ones the XEP file carries, are compared.
  return !std::equal(ExtPointData.begin(), ExtPointData.begin() + kExtPointCarried,
                     xepFileWords.begin());
}

bool PointTablesDifferFromFiles() {
  for (std::int16_t axis = 0; axis < SetAxes(); ++axis) {
    if (AxisDiffersFromFile(axis)) return true;
  }
  return ExtPointsDifferFromFile();
}

void RestorePointTablesFromFiles() {
  for (std::int16_t axis = 0; axis < SetAxes(); ++axis) {
    AxisData[axis] = axisFileWords[axis];
    AxisUnsaved[axis] = false;
  }
  // Words from kExtPointCarried on keep what memory holds.
  std::copy(xepFileWords.begin(), xepFileWords.begin() + kExtPointCarried, ExtPointData.begin());
  XepUnsaved = false;
}

void TakeMemoryAsFileWords() {
  axisFileWords = AxisData;
  xepFileWords = ExtPointData;
}

}  // namespace axisdata
