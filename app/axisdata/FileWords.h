#pragma once
#include <cstdint>

// The words each file of the KAV data set held when it was last read or written, kept beside
// the words in memory. What differs from them (an edit, a paste, an upload) is what dropping the
// point tables would lose; the comparison needs no flag that an editor could forget to set.
namespace axisdata {

// The axis's words (0-16), or the extended points, are what their file now holds. The EEP and
// XEP readers and writers record every file they read or wrote whole.
void RecordAxisFileWords(std::int16_t axis);
void RecordXepFileWords();

// Whether the words a file carries differ from what it held: an axis's common and point values
// and its expansion word (the address words are only line prefixes there), the extended
// points' words 0-1679.
bool AxisDiffersFromFile(std::int16_t axis);
bool ExtPointsDifferFromFile();

// Any of axes 0 to AxisCount - 1, or the extended points.
bool PointTablesDifferFromFiles();

// Axes 0 to AxisCount - 1 and the extended points back to what their files held: the point
// tables' changes are given up.
void RestorePointTablesFromFiles();

// What memory holds now counts as what the files hold (nothing read yet: nothing to lose).
void TakeMemoryAsFileWords();

}  // namespace axisdata
