/*
 * Opens and saves a KAV data set by walking axes 0 to AxisCount - 1 (never past kAxisSlots) and
 * then the XEP file, with every file name built from one base path. Each file is read or written
 * on its own through the EEP and XEP readers and writers, and their failure texts are joined into
 * one message by AddFailure. EepFileName and XepFileName are set before each file is touched,
 * whether or not it succeeds. Opening ends by refreshing the editors for CurAxis and CurPage;
 * saving clears the unsaved mark only of the files that were written.
 */
#include "axisdata/FileInput.h"

#include <filesystem>

#include "axisdata/EditorViews.h"
#include "axisdata/Selection.h"
#include "axisdata/TextRoutines.h"

namespace axisdata {

std::string BaseFileName;
std::array<std::string, kAxisSlots> EepFileName;
std::string XepFileName;
bool KavDataSetOpened = false;

std::string EepPath(const std::string& base, int axis) { return base + HexText(axis) + ".EEP"; }

std::string XepPath(const std::string& base) { return base + ".XEP"; }

void AddFailure(std::optional<std::string>& failures, const std::optional<std::string>& failure) {
  // Joins with a newline: with no failures yet, "a" gives "a"; then "b" gives "a\nb". An empty
  // failure leaves failures as they were.
  if (failure) failures = failures ? *failures + "\n" + *failure : *failure;
}

KavSetOpening OpenKavDataSet(const std::string& base, const std::string& standIn) {
  KavSetOpening opening;
  // Reads the set's file, or, when it does not exist, the stand-in's; a file that exists but
  // cannot be read is a failure, never missing.
  const auto load = [&](const std::string& name, const std::string& standInName,
                        const auto& read) {
    std::error_code error;
    if (std::filesystem::exists(name, error) || error) {
      const std::optional<std::string> failure = read(name);
      if (!failure) opening.read.push_back(name);
      AddFailure(opening.failures, failure);
      return;
    }
    opening.missing.push_back(name);
    if (!standIn.empty()) AddFailure(opening.failures, read(standInName));
  };
  for (std::int16_t axis = 0; axis < AxisCount && axis < kAxisSlots; ++axis) {
    EepFileName[axis] = EepPath(base, axis);
    load(EepFileName[axis], EepPath(standIn, axis),
         [axis](const std::string& name) { return ReadEepFile(axis, name); });
  }
  XepFileName = XepPath(base);
  load(XepFileName, XepPath(standIn), ReadXepFile);
  // Set even when files were missing or failed to read.
  KavDataSetOpened = true;
  ReadComParam(CurAxis);
  FillKavGrid(CurAxis, CurPage);
  ResetGridCursor();
  return opening;
}

KavSaveResult SaveKavDataSet() {
  KavSaveResult result;
  // True when the file was written; a failure joins the others.
  const auto wrote = [&result](const std::optional<std::string>& error) {
    AddFailure(result.failures, error);
    // Latches true at the first file written, so one success among failures still counts.
    result.anyWritten = result.anyWritten || !error;
    return !error;
  };
  for (std::int16_t axis = 0; axis < AxisCount && axis < kAxisSlots; ++axis) {
    EepFileName[axis] = EepPath(BaseFileName, axis);
    // A file that failed keeps its unsaved mark, so it still shows as unsaved.
    if (wrote(WriteEepFile(axis, EepFileName[axis]))) AxisUnsaved[axis] = false;
  }
  XepFileName = XepPath(BaseFileName);
  if (wrote(WriteXepFile(XepFileName))) XepUnsaved = false;
  return result;
}

}  // namespace axisdata
