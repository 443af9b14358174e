#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editors/WrittenTexts.h"
#include "platform/CellGrid.h"

// The point-table grid: 16 points of one axis and page, a row per point and a column per field
// of the point record, and its copy and paste. Qt-free: it works on the grid's texts and on the
// cursor the window reads off its grid control.
namespace editors {

inline constexpr int kKavGridRows = 17;    // header row and points 0-15
inline constexpr int kKavGridCols = 15;    // header column, 13 fields, the notation marker
inline constexpr int kMarkerColumn = 14;   // its header letter tells the cells' notation
inline constexpr int kKavCopyKind = 2;     // the point grid's kind in a copy text
inline constexpr int kPointColumnTwips = 800;
inline constexpr int kHeaderRowTwips = 520;

// One value column of the grid.
struct KavColumn {
  int widthTwips;
  const char* header;      // notations 0 and 1
  const char* unitHeader;  // notation 2: unitHeader & unit & "]" (a plain header has no "[")
  int unit;                // which unit notation 2 shows: 0 none, 1 length, 2 length/sec, 3 acc
  int field;               // k of the point record
  int fillType;            // value types of FormatValue / ParseValue
  int storeType;
  int tipId;               // string-table id of the tool tip
};

// Columns 1-13; column 14 is the marker, 1 twip wide.
const KavColumn& KavColumnAt(int col);
int KavColumnWidthTwips(int col);

// The current cell and the far corner of the selection, and the cell under the mouse, as the
// window's grid reports them (rows and columns counted with the headers; 0 for a header).
struct GridCursor {
  int row = 0, col = 0;
  int rowSel = 0, colSel = 0;
  int mouseRow = 0, mouseCol = 0;
};

// The fixed texts: the corner's "Point" and the point numbers "0" to "F", then the headers.
void SetKavGridTexts(platform::CellGrid& grid, const std::string& lengthUnit,
                     const std::string& accUnit);

// The header texts of columns 1-14 for the current notation. Notation 2 names the units of the
// shown axis: lengthUnit "mm", "deg" ..., accUnit "G" or "r/min/ms".
void SetKavGridHeaders(platform::CellGrid& grid, const std::string& lengthUnit,
                       const std::string& accUnit);

// The value cells' texts as the grid's last fill wrote them (or its last store took them, or a
// paste of a copy of the same axis carried them), each standing for its word. A store reads back
// only the cells whose text differs: a value the grid shows rounded (in user units, or wider than
// its column) is never replaced by its rounding.
using KavCellTexts = WrittenTexts<kKavGridRows * kKavGridCols>;

// The 16 x 13 value cells from the data of the axis and page (pages of 1 and above show the
// extended point's position and speed, the base point's other fields), recorded in `filled`.
void FillKavGrid(platform::CellGrid& grid, KavCellTexts& filled, std::int16_t axis,
                 std::int16_t page);

// A cell StoreKavGrid could not take.
struct RefusedCell {
  int row, col;
  std::string text;
};

// The value cells back into the data: a cell still showing the text recorded in `filled` gets the
// word recorded with it, a changed cell its text read in the notation, and then shows that word
// as a fill would write it. A changed cell that is no value of its column keeps its stored word
// (and shows it again); the user is told which cells were refused. A word that changes marks its axis (or the extended points) as differing from
// its files and from the gateway.
std::vector<RefusedCell> StoreKavGrid(platform::CellGrid& grid, KavCellTexts& filled,
                                      std::int16_t axis, std::int16_t page);

// The tool tip of columns 1-13, "" for any other column.
std::string GetKavColumnTip(std::int16_t col);

// A column's kind for the paste check: its own number.
std::int16_t GetColumnKind(std::int16_t col);

// True when the mouse cell lies in the selection and the selection holds more than one cell.
bool IsMouseInSelection(const GridCursor& cursor);

// The copy text of the selection: "kind,row, col,rows, cols," then every cell and ",".
std::string CopyGridSelection(std::int16_t kind, const platform::CellGrid& grid,
                              const GridCursor& cursor);

enum class PasteResult : std::int16_t { Pasted = 0, NothingToPaste = 1, ColumnsMismatch = 2 };

// Writes the copied block into the grid from the current cell, into the same columns only;
// rows below the grid are dropped.
PasteResult PasteGridText(const std::string& text, std::int16_t kind, platform::CellGrid& grid,
                          const GridCursor& cursor);

// A copy of point-grid cells with the words behind their texts: what a store of the copied cells
// would have given at the copy. Its text is the plain copy text, for every reader of the copy
// buffer; the words and the notation go with it, so that a paste of it means the values its
// cells showed, even where a text shows a word rounded or in another notation.
struct KavCopy {
  std::string text;
  std::int16_t axis = -1;
  std::int16_t notation = -1;
  std::vector<std::optional<std::int32_t>> words;  // by cell in the text's order; none for a
                                                   // text no store would take
};

// The copy of the selection of the axis's grid, in the notation in force.
KavCopy CopyKavCells(const platform::CellGrid& grid, const KavCellTexts& filled,
                     const GridCursor& cursor, std::int16_t axis);

// PasteGridText of `text`. When the text is the copy's own, every pasted cell that held a value
// is written as that value, in the notation and units in force, and recorded in `filled` with
// its word: a word shown in hexadecimal or decimal stays that word (in any notation, on any
// axis); a value in user units stays that value, in the units of the axis shown (the copied word
// itself within its axis, unless the axis's units changed since the copy). Any other text, and a
// copied text that was no value, is pasted as it stands and read in the notation in force.
PasteResult PasteKavCells(const std::string& text, const KavCopy& copied,
                          platform::CellGrid& grid, KavCellTexts& filled,
                          const GridCursor& cursor, std::int16_t axis);

}  // namespace editors
