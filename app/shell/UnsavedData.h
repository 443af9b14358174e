#pragma once
#include <string>

// What dropping the program's data would lose, and the one question every command asks before it
// drops some. The synchronous table is compared with the ZEL file last read or written, the
// point tables (every axis and the extended points) with their EEP and XEP files, word by word:
// a change typed back, a refused entry, a save followed by a download or an opening with no
// edit is no change.
namespace shell {

// The data a command would drop.
enum class Dropped { SyncTable, PointTables, Everything };

// What of it differs from its files.
struct Unsaved {
  bool syncTable = false;
  bool pointTables = false;
  bool Any() const { return syncTable || pointTables; }
};
Unsaved WhatWouldBeLost(Dropped dropped);

// The question, naming the files its Yes writes: "same.zel This file has been changed, ..." for
// the synchronous table, "same.zel, same0.EEP ... same3.EEP, same.XEP: these files have ..." with
// the point tables.
std::string SaveQuestion(const Unsaved& unsaved);

enum class DropAnswer {
  GoOn,    // nothing was unsaved, or Yes saved all of it
  GiveUp,  // No: the command goes on without saving
  Stay,    // Cancel, or a file Yes could not write: the command does nothing
};

// Before a command drops data: when some of it differs from its files, asks Yes / No / Cancel.
// Yes saves what differs (the ZEL file as Save writes it, the whole data set of point tables as
// the point-table editor's Save writes it) and tells a file it could not write. The windows
// take their open edits into the data first.
DropAnswer ConfirmDrop(Dropped dropped);

inline bool GoesOn(DropAnswer answer) { return answer != DropAnswer::Stay; }

}  // namespace shell
