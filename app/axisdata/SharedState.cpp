/*
 * Puts every piece of shared axis-data state back to its start value: units, notation, the cancel
 * flag, the selection, all words and marks, and the file names. It ends with
 * TakeMemoryAsFileWords, so the zeroed memory counts as what the files hold and no point table
 * reads as changed.
 */
#include "axisdata/SharedState.h"

#include "axisdata/AxisData.h"
#include "axisdata/ExtPointData.h"
#include "axisdata/FileInput.h"
#include "axisdata/FileWords.h"
#include "axisdata/Notation.h"
#include "axisdata/Selection.h"
#include "axisdata/TransferLoop.h"
#include "axisdata/Units.h"

namespace axisdata {

void ResetSharedState() {
  ResetUnitState();
  DispMode = kHexadecimal;
  TransferCancel = false;
  AxisCount = 1;
  CurAxis = CurPage = CurPoint = 0;
  for (AxisWords& axis : AxisData) axis.fill(0);
  AxisUnsaved.fill(false);
  AxisUnsent.fill(false);
  ExtPointData.fill(0);
  XepUnsaved = XepUnsent = false;
  BaseFileName.clear();
  for (std::string& name : EepFileName) name.clear();
  XepFileName.clear();
  KavDataSetOpened = false;
  TakeMemoryAsFileWords();
}

}  // namespace axisdata
