/*
 * Decides, before a command drops data, whether the synchronous table or the point tables differ
 * from their files. It then asks one Yes / No / Cancel question that names the files Yes would
 * write, and carries out the answer. WhatWouldBeLost checks only the parts the dropped data
 * covers, and ConfirmDrop asks only when one of them differs. On Yes it saves each differing part:
 * the ZEL file through WriteZelFile, the point tables through SaveKavDataSet, warning on any write
 * that fails.
 */
#include "shell/UnsavedData.h"

#include <algorithm>

#include "axisdata/FileInput.h"
#include "axisdata/FileWords.h"
#include "axisdata/Selection.h"
#include "axisdata/TextRoutines.h"
#include "platform/UiServices.h"
#include "resources/UiText.h"
#include "shell/ModuleMain.h"
#include "shell/SyncImage.h"

namespace shell {

namespace {

using axisdata::PathFileName;

// The files the point tables' Yes writes: "same0.EEP ... same3.EEP, same.XEP".
std::string PointTableFiles() {
  const std::string& base = axisdata::BaseFileName;
  // Clamped to 1..kAxisSlots so the last index is never negative. With 4 axes the list reads
  // "same0.EEP ... same3.EEP", with 2 "same0.EEP, same1.EEP", with 1 only "same0.EEP".
  const int axes = std::clamp<int>(axisdata::AxisCount, 1, axisdata::kAxisSlots);
  std::string names = PathFileName(axisdata::EepPath(base, 0));
  if (axes == 2) names += ", " + PathFileName(axisdata::EepPath(base, 1));
  if (axes > 2) names += " ... " + PathFileName(axisdata::EepPath(base, axes - 1));
  return names + ", " + PathFileName(axisdata::XepPath(base));
}

bool SaveSyncTable() {
  // Quoted, as Save writes it; DataModified is cleared only once the whole file was written.
  if (const std::optional<std::string> failure = WriteZelFile(CurFileName, true)) {
    platform::Warn(*failure);
    return false;
  }
  DataModified = false;
  return true;
}

bool SavePointTables() {
  const axisdata::KavSaveResult saved = axisdata::SaveKavDataSet();
  if (saved.failures) platform::Warn(*saved.failures);
  return !saved.failures;
}

}  // namespace

// Everything checks both parts; each other value skips the part that stays.
Unsaved WhatWouldBeLost(Dropped dropped) {
  Unsaved unsaved;
  if (dropped != Dropped::PointTables) unsaved.syncTable = SyncImageDiffersFromFile();
  if (dropped != Dropped::SyncTable) unsaved.pointTables = axisdata::PointTablesDifferFromFiles();
  return unsaved;
}

std::string SaveQuestion(const Unsaved& unsaved) {
  using resources::Text;
  // A space between the names and the question: the Japanese text goes on from the names.
  if (!unsaved.pointTables) {
    return PathFileName(CurFileName) + " " + Text(resources::Txt::SaveChanged);
  }
  // When only the point tables differ, the ZEL name is left out of the list.
  const std::string sync = unsaved.syncTable ? PathFileName(CurFileName) + ", " : "";
  return Text(resources::Msg::SaveChangedFiles, {sync + PointTableFiles()});
}

DropAnswer ConfirmDrop(Dropped dropped) {
  const Unsaved unsaved = WhatWouldBeLost(dropped);
  if (!unsaved.Any()) return DropAnswer::GoOn;
  switch (platform::Ui().MessageBox(SaveQuestion(unsaved), platform::MsgButtons::YesNoCancel,
                                    platform::MsgIcon::Exclamation, "")) {
    case platform::MsgAnswer::Yes: {
      // Each part that could be written stays written; one that could not keeps the command.
      const bool sync = !unsaved.syncTable || SaveSyncTable();
      // Both saves run before their results are combined, so a failed ZEL write does not skip the
      // point tables.
      const bool points = !unsaved.pointTables || SavePointTables();
      return sync && points ? DropAnswer::GoOn : DropAnswer::Stay;
    }
    case platform::MsgAnswer::No: return DropAnswer::GiveUp;
    // Cancel, or the box closed without an answer.
    default: return DropAnswer::Stay;
  }
}

}  // namespace shell
