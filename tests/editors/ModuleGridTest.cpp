/*
 * Tests the module grid editor, which fills a table grid from an axis's point words and extended
 * point data, stores the edited cells back, and copies and pastes blocks of cells as text. The
 * fill and store functions work on shared axis state: the point words, the extended point words,
 * the display notation and the unsaved/unsent flags. Each fixture therefore resets that state
 * before and after every test. The first fixture checks round trips, refused cells, headers, tips
 * and the plain copy format. The unit fixtures set axis 1 up in millimetres and check that viewing
 * changes no word, that edits are still stored, and which words a paste writes.
 */
#include "editors/ModuleGrid.h"

#include <gtest/gtest.h>

#include "RecordingUi.h"
#include "UnitStateFixture.h"
#include "axisdata/AxisData.h"
#include "axisdata/ExtPointData.h"
#include "axisdata/Notation.h"
#include "axisdata/NumberText.h"
#include "axisdata/Selection.h"
#include "axisdata/SharedState.h"
#include "platform/TableGrid.h"
#include "resources/StringTable.h"
#include "resources/UiText.h"

using editors::GridCursor;
using editors::PasteResult;

namespace {

// Works in the notation ResetSharedState leaves; the tests read that notation as hexadecimal,
// since "1F4" is stored as 0x1F4 without any notation being set.
class ModuleGridTest : public testing::Test {
 protected:
  void SetUp() override {
    // The reset runs first so that it does not clear the axis count and texts set after it;
    // TearDown resets again so no test carries words, notation or flags into the next.
    axisdata::ResetSharedState();
    axisdata::AxisCount = 4;
    resources::LoadUiText(resources::kEnglishBase);
    // "mm" and "G" are the position and acceleration unit names that the user-units headers show,
    // as HeadersFollowTheNotation checks.
    editors::SetKavGridTexts(grid, "mm", "G");
  }
  void TearDown() override { axisdata::ResetSharedState(); }

  // Returns a reference into AxisData, so a test can write a point's field in place and read back
  // what a store wrote there.
  static std::int32_t& Field(int axis, int point, int k) {
    return axisdata::PointValue(axisdata::AxisData[axis], point)[k];
  }

  // Every word of the axis's points and the extended points, distinct and fitting its column.
  static void FillAxisWords(int axis) {
    // n = p * 16 + col differs for each of the 16 points and 13 columns, and odd n gets a negative
    // value. For example, n = 19 gives -150461, which a 16-bit column narrows to -19389.
    for (int p = 0; p < 16; ++p) {
      for (int col = 1; col <= 13; ++col) {
        const editors::KavColumn& c = editors::KavColumnAt(col);
        const std::int32_t n = p * 16 + col;
        std::int32_t value = n * 7919 * (n % 2 ? -1 : 1);
        // Byte columns take n % 256, so they stay within 0 to 255.
        if (c.storeType == axisdata::kByte) value = n % 256;
        // Pulse columns keep all 32 bits; every other non-byte column is cut to a signed 16-bit
        // word.
        if (c.storeType != axisdata::kByte && c.storeType != axisdata::kPulses) {
          value = static_cast<std::int16_t>(value);
        }
        Field(axis, p, c.field) = value;
      }
    }
    for (std::size_t i = 0; i < axisdata::ExtPointData.size(); ++i) {
      // Extended words alternate between the odd index itself and a negative multiple of the even
      // index.
      axisdata::ExtPointData[i] = static_cast<std::int32_t>(i % 2 ? i : -i * 1000);
    }
  }

  // Collects the messages the editor shows; a clean store leaves it empty.
  RecordingUi ui;
  // Row 0 holds the headers and column 0 the point labels, so point p is on row p + 1: row 3 is
  // point 2 and row 5 is point 4. Column 14 holds the notation marker.
  platform::TableGrid grid{editors::kKavGridRows, editors::kKavGridCols};
  // Holds the texts of the last fill and is handed back to the store; every store here follows a
  // fill of the same axis and page.
  editors::KavCellTexts filled;
};

}  // namespace

TEST_F(ModuleGridTest, PageZeroShowsTheBaseRecordAndLaterPagesTheExtendedPoint) {
  Field(3, 2, axisdata::kPCMD) = 0x1234;
  Field(3, 2, axisdata::kINP) = 0x55;
  // ExtPointIndex(page, axis, point) gives the slot of the extended position; the next slot holds
  // its speed, which column 4 shows on pages above zero.
  const std::int16_t i = axisdata::ExtPointIndex(2, 3, 2);
  axisdata::ExtPointData[i] = 0x777;
  axisdata::ExtPointData[i + 1] = 0x88;
  // Point 2 of axis 3 starts at word 96 + 64 * 2 = 224 of the axis's words, so Field reaches the
  // same storage the grid reads.
  EXPECT_EQ(&Field(3, 2, 0), &axisdata::AxisData[3][96 + 64 * 2]);

  editors::FillKavGrid(grid, filled, 3, 0);
  EXPECT_EQ(grid.CellText(3, 1), "1234");
  EXPECT_EQ(grid.CellText(3, 3), "55");

  // On page 2 only the position and speed columns switch to the extended point.
  editors::FillKavGrid(grid, filled, 3, 2);
  EXPECT_EQ(grid.CellText(3, 1), "777");
  EXPECT_EQ(grid.CellText(3, 4), "88");
  EXPECT_EQ(grid.CellText(3, 3), "55");  // the base point's in-position width
}

TEST_F(ModuleGridTest, StoringOnAnExtendedPageChangesTheBasePointsOtherFields) {
  editors::FillKavGrid(grid, filled, 1, 1);
  // ACMD in column 5 belongs to the base record on every page, while column 1 on page 1 belongs to
  // the extended point.
  grid.SetCellText(5, 5, "1F4");
  // Eight hexadecimal digits are taken as a 32-bit word, so FFFFFFFF is stored as -1.
  grid.SetCellText(5, 1, "FFFFFFFF");
  editors::StoreKavGrid(grid, filled, 1, 1);
  EXPECT_EQ(Field(1, 4, axisdata::kACMD), 0x1F4);
  EXPECT_EQ(Field(1, 4, axisdata::kPCMD), 0);  // the position went to the extended point
  EXPECT_EQ(axisdata::ExtPointData[axisdata::ExtPointIndex(1, 1, 4)], -1);

  editors::FillKavGrid(grid, filled, 1, 0);
  EXPECT_EQ(grid.CellText(5, 5), "1F4");
}

TEST_F(ModuleGridTest, FillThenStoreInHexadecimalKeepsEveryWord) {
  FillAxisWords(2);
  const axisdata::AxisWords axis = axisdata::AxisData[2];
  const auto ext = axisdata::ExtPointData;
  // Pages 0, 1 and 11 cover the base record and two extended pages; an empty result means that no
  // cell was refused.
  for (std::int16_t page : {0, 1, 11}) {
    editors::FillKavGrid(grid, filled, 2, page);
    EXPECT_TRUE(editors::StoreKavGrid(grid, filled, 2, page).empty());
  }
  EXPECT_EQ(axisdata::AxisData[2], axis);
  EXPECT_EQ(axisdata::ExtPointData, ext);
  EXPECT_TRUE(ui.messages.empty());
}

// "100" is 256 in hexadecimal, too large for the byte column FLGP, and "ZZ" is not a number. The
// valid SPOW cell on the same row is stored all the same.
TEST_F(ModuleGridTest, ARefusedCellKeepsItsWordAndIsTold) {
  Field(0, 2, axisdata::kFLGP) = 7;
  editors::FillKavGrid(grid, filled, 0, 0);
  grid.SetCellText(3, 2, "100");      // no byte
  grid.SetCellText(4, 4, "ZZ");       // no number
  grid.SetCellText(3, 6, "1F");       // a good neighbour
  const auto refused = editors::StoreKavGrid(grid, filled, 0, 0);

  // The result has one entry per refused cell, while the user gets a single message naming each
  // cell's point, column header and text.
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(Field(0, 2, axisdata::kFLGP), 7);
  EXPECT_EQ(Field(0, 2, axisdata::kSPOW), 0x1F);
  EXPECT_EQ(grid.CellText(3, 2), "7");  // the cell shows what was kept
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Point 2, FLGP: \"100\""), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find("Point 3, VCMD [0.2r/min]: \"ZZ\""), std::string::npos);
}

// Only user units put the passed unit names into the headers; hexadecimal and decimal keep the raw
// units, and MXAC in column 9 has no unit in any notation.
TEST_F(ModuleGridTest, HeadersFollowTheNotation) {
  struct Case {
    axisdata::Notation mode;
    const char* marker;
    const char* pcmd;
    const char* vcmd;
    const char* acmd;
    const char* stim;
  };
  for (const Case& c : {Case{axisdata::kHexadecimal, "h", "PCMD [count]", "VCMD [0.2r/min]",
                             "ACMD [0.1r/min/ms]", "STIM [0.01sec]"},
                        Case{axisdata::kDecimal, "d", "PCMD [count]", "VCMD [0.2r/min]",
                             "ACMD [0.1r/min/ms]", "STIM [0.01sec]"},
                        Case{axisdata::kUserUnits, "u", "PCMD [mm]", "VCMD [mm/sec]", "ACMD [G]",
                             "STIM [sec]"}}) {
    SCOPED_TRACE(c.marker);
    axisdata::DispMode = c.mode;
    editors::SetKavGridHeaders(grid, "mm", "G");
    EXPECT_EQ(grid.CellText(0, 14), c.marker);
    EXPECT_EQ(grid.CellText(0, 1), c.pcmd);
    EXPECT_EQ(grid.CellText(0, 4), c.vcmd);
    EXPECT_EQ(grid.CellText(0, 5), c.acmd);
    EXPECT_EQ(grid.CellText(0, 11), c.stim);
    EXPECT_EQ(grid.CellText(0, 9), "MXAC");
  }
  EXPECT_EQ(grid.CellText(0, 0), "Point");
  // Row 16 is point 15, labelled F.
  EXPECT_EQ(grid.CellText(16, 0), "F");
}

// Columns 0 and 14 have no tip. A one-cell selection never counts as holding the mouse, while a
// block dragged upwards from row 3 to row 2 holds row 2 but not row 4.
TEST_F(ModuleGridTest, TipsAndSelections) {
  EXPECT_EQ(editors::GetKavColumnTip(0), "");
  EXPECT_EQ(editors::GetKavColumnTip(14), "");
  EXPECT_EQ(editors::GetKavColumnTip(3), "INP: In position width");
  EXPECT_FALSE(editors::IsMouseInSelection({.row = 2, .col = 3, .rowSel = 2, .colSel = 3,
                                            .mouseRow = 2, .mouseCol = 3}));
  const GridCursor block{.row = 3, .col = 2, .rowSel = 2, .colSel = 2};
  GridCursor inside = block, below = block;
  inside.mouseRow = 2, inside.mouseCol = 2;
  below.mouseRow = 4, below.mouseCol = 2;
  EXPECT_TRUE(editors::IsMouseInSelection(inside));
  EXPECT_FALSE(editors::IsMouseInSelection(below));
}

// The copied text starts with the first argument, then the top row, left column, row count and
// column count, then every cell row by row, each followed by a comma.
TEST_F(ModuleGridTest, CopyTexts) {
  grid.SetCellText(3, 1, "A");
  grid.SetCellText(3, 2, "B");
  grid.SetCellText(4, 1, "C");
  grid.SetCellText(4, 2, "D");
  grid.SetCellText(5, 3, "1F");
  EXPECT_EQ(editors::CopyGridSelection(2, grid, {.row = 3, .col = 1, .rowSel = 4, .colSel = 2}),
            "2,3, 1,2, 2,A,B,C,D,");
  EXPECT_EQ(editors::CopyGridSelection(2, grid, {.row = 5, .col = 3, .rowSel = 5, .colSel = 3}),
            "2,5, 3,1, 1,1F,");
  // Dragged upwards and to the left: from the block's top left.
  EXPECT_EQ(editors::CopyGridSelection(2, grid, {.row = 4, .col = 2, .rowSel = 3, .colSel = 1}),
            "2,3, 1,2, 2,A,B,C,D,");
}

TEST_F(ModuleGridTest, PasteGoesIntoTheSameColumnsOnly) {
  // The header gives row 1, column 2, 3 rows and 3 columns, followed by the cells a to i.
  const std::string block = "2,1, 2,3, 3,a,b,c,d,e,f,g,h,i,";
  // The block's left column is 2, so a paste at column 1 is refused and writes no cell.
  EXPECT_EQ(editors::PasteGridText(block, 2, grid, {.row = 4, .col = 1}),
            PasteResult::ColumnsMismatch);
  EXPECT_EQ(grid.CellText(4, 1), "");

  // Only rows 15 and 16 exist from row 15 down, so the first two block rows land there; f is the
  // second row's third cell and lands at (16, 4).
  EXPECT_EQ(editors::PasteGridText(block, 2, grid, {.row = 15, .col = 2}), PasteResult::Pasted);
  EXPECT_EQ(grid.CellText(15, 2), "a");
  EXPECT_EQ(grid.CellText(16, 4), "f");  // the third row fell below the grid

  EXPECT_EQ(editors::PasteGridText("", 2, grid, {.row = 1, .col = 1}),
            PasteResult::NothingToPaste);
}

// The copy is made in hexadecimal but stored in decimal; the plain text "10" carries no notation,
// so it is stored as ten.
TEST_F(ModuleGridTest, APastedTextIsReadInTheNotationOfTheStore) {
  grid.SetCellText(2, 4, "10");
  const std::string copied =
      editors::CopyGridSelection(2, grid, {.row = 2, .col = 4, .rowSel = 2, .colSel = 4});
  axisdata::DispMode = axisdata::kDecimal;
  editors::FillKavGrid(grid, filled, 0, 0);
  editors::PasteGridText(copied, 2, grid, {.row = 2, .col = 4});
  EXPECT_EQ(grid.CellText(2, 4), "10");
  editors::StoreKavGrid(grid, filled, 0, 0);
  EXPECT_EQ(Field(0, 1, axisdata::kVCMD), 10);
}

// Even in the comma-separated copy format the comma inside "12,5" does not split the cell, and the
// next cell keeps its column.
TEST_F(ModuleGridTest, ACellWithADecimalCommaStaysOneCell) {
  grid.SetCellText(2, 1, "12,5");
  grid.SetCellText(2, 2, "3");
  const std::string copied =
      editors::CopyGridSelection(2, grid, {.row = 2, .col = 1, .rowSel = 2, .colSel = 2});
  platform::TableGrid other(editors::kKavGridRows, editors::kKavGridCols);
  EXPECT_EQ(editors::PasteGridText(copied, 2, other, {.row = 9, .col = 1}), PasteResult::Pasted);
  EXPECT_EQ(other.CellText(9, 1), "12,5");
  EXPECT_EQ(other.CellText(9, 2), "3");
}

// A grid shown in user units rounds what it shows; only what the user changed is read back.
namespace {

// Names a lead for the test names; the lead is passed to UseAxis with 800 pulses a turn.
struct UnitSetUp {
  const char* name;
  double lead;  // mm per revolution, at 800 pulses and 3 decimals
};
void PrintTo(const UnitSetUp& c, std::ostream* os) { *os << c.name; }

// Axis 1 with a linear actuator of the lead at 800 pulses a turn, shown with 3 decimals.
class KavGridUnitsTest : public UnitStateTest {
 protected:
  static constexpr std::int16_t kAxis = 1;

  // Repeats ModuleGridTest's reset and text setup, then sets the units of kAxis. It gives every
  // point distinct words: PCMD, INP, VCMD and ACMD rise by different steps, and the page 1
  // extended point gets its own position and speed.
  void SetUpAxis(double lead) {
    axisdata::ResetSharedState();
    axisdata::AxisCount = 4;
    resources::LoadUiText(resources::kEnglishBase);
    editors::SetKavGridTexts(grid, "mm", "G");
    UseAxis("mm", lead, 800);
    controls.decimals = 3;
    for (int p = 0; p < 16; ++p) {
      const auto point = axisdata::PointValue(axisdata::AxisData[kAxis], p);
      point[axisdata::kPCMD] = 1001 + 37 * p;
      point[axisdata::kINP] = 101 + p;
      point[axisdata::kVCMD] = 1001 + 13 * p;
      point[axisdata::kACMD] = 1001 + 7 * p;
      const std::int16_t i = axisdata::ExtPointIndex(1, kAxis, static_cast<std::int16_t>(p));
      axisdata::ExtPointData[i] = 2001 + 37 * p;
      axisdata::ExtPointData[i + 1] = p == 0 ? 65535 : 1001 + 13 * p;  // as a gateway may send it
    }
  }
  void TearDown() override {
    axisdata::ResetSharedState();
    UnitStateTest::TearDown();
  }

  // The word the cell of the column shows for the point of kAxis on the page.
  static std::int32_t& Word(int col, std::int16_t page, int point, std::int16_t axis = kAxis) {
    // On pages 1 and up, columns 1 and 4 address the extended position and the slot after it;
    // every other column, and every column on page 0, addresses the base record field of that
    // column.
    if (page >= 1 && (col == 1 || col == 4)) {
      const std::int16_t i = axisdata::ExtPointIndex(page, axis, static_cast<std::int16_t>(point));
      return axisdata::ExtPointData[i + (col == 4 ? 1 : 0)];
    }
    return axisdata::PointValue(axisdata::AxisData[axis], point)[editors::KavColumnAt(col).field];
  }

  // A selection from (row, col) to (toRow, toCol), with the mouse fields left at their defaults.
  static GridCursor Block(int row, int col, int toRow, int toCol) {
    return {.row = row, .col = col, .rowSel = toRow, .colSel = toCol};
  }

  RecordingUi ui;
  platform::TableGrid grid{editors::kKavGridRows, editors::kKavGridCols};
  editors::KavCellTexts filled;
};

class KavGridInUnits : public KavGridUnitsTest, public testing::WithParamInterface<UnitSetUp> {
 protected:
  void SetUp() override {
    // The base fixture is set up before SetUpAxis calls UseAxis.
    UnitStateTest::SetUp();
    SetUpAxis(GetParam().lead);
  }
};

// A fill and store with no edit must leave every word and flag as it was, in every notation. This
// holds even though user units round positions to three decimals and show the point 0 speed word
// of 65535.
TEST_P(KavGridInUnits, ViewingChangesNoWordInAnyNotation) {
  const axisdata::AxisWords axis = axisdata::AxisData[kAxis];
  const auto ext = axisdata::ExtPointData;
  for (const std::int16_t notation : {axisdata::kHexadecimal, axisdata::kDecimal,
                                      axisdata::kUserUnits}) {
    axisdata::DispMode = notation;
    for (const std::int16_t page : {0, 1}) {
      editors::FillKavGrid(grid, filled, kAxis, page);
      EXPECT_TRUE(editors::StoreKavGrid(grid, filled, kAxis, page).empty());
      EXPECT_EQ(axisdata::AxisData[kAxis], axis) << "notation " << notation << " page " << page;
      EXPECT_EQ(axisdata::ExtPointData, ext) << "notation " << notation << " page " << page;
    }
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(axisdata::AxisUnsaved[kAxis] || axisdata::AxisUnsent[kAxis]);
  EXPECT_FALSE(axisdata::XepUnsaved || axisdata::XepUnsent);
}

TEST_P(KavGridInUnits, TypedAndPastedCellsAreStillStored) {
  axisdata::DispMode = axisdata::kUserUnits;
  editors::FillKavGrid(grid, filled, kAxis, 0);
  grid.SetCellText(1, 1, "2.5");  // typed
  const std::string copied =
      editors::CopyGridSelection(2, grid, {.row = 1, .col = 1, .rowSel = 2, .colSel = 1});
  editors::PasteGridText(copied, 2, grid, {.row = 5, .col = 1});
  editors::StoreKavGrid(grid, filled, kAxis, 0);
  // 2.5 mm at 800 pulses per lead: at lead 10 this is 200 pulses, and at lead 3 it is 666.67,
  // rounded to 667.
  const std::int32_t typed = axisdata::RoundToInt32(2.5 / GetParam().lead * 800);
  EXPECT_EQ(axisdata::PointValue(axisdata::AxisData[kAxis], 0)[axisdata::kPCMD], typed);
  EXPECT_EQ(axisdata::PointValue(axisdata::AxisData[kAxis], 4)[axisdata::kPCMD], typed);
  EXPECT_EQ(axisdata::PointValue(axisdata::AxisData[kAxis], 2)[axisdata::kPCMD], 1001 + 37 * 2);
  EXPECT_TRUE(axisdata::AxisUnsaved[kAxis] && axisdata::AxisUnsent[kAxis]);
  // Only base words changed, so the extended-point flags stay clear.
  EXPECT_FALSE(axisdata::XepUnsaved);

  editors::FillKavGrid(grid, filled, kAxis, 1);
  grid.SetCellText(3, 4, "1");  // the extended point's speed
  editors::StoreKavGrid(grid, filled, kAxis, 1);
  // The extended speed gets the code TextToSpeedCode gives for the same text, and only this store
  // sets the extended-point flags.
  EXPECT_EQ(axisdata::ExtPointData[axisdata::ExtPointIndex(1, kAxis, 2) + 1],
            axisdata::TextToSpeedCode("1"));
  EXPECT_TRUE(axisdata::XepUnsaved && axisdata::XepUnsent);
}

// A typed text rounded to the column's steps shows the value stored, and stands for it.
TEST_P(KavGridInUnits, AStoredCellShowsWhatItStored) {
  axisdata::DispMode = axisdata::kUserUnits;
  editors::FillKavGrid(grid, filled, kAxis, 0);
  // "0.51" goes into PVLM in column 13, which is shown as a 16-bit speed code.
  grid.SetCellText(1, 1, "160.0037");
  grid.SetCellText(1, 13, "0.51");
  editors::StoreKavGrid(grid, filled, kAxis, 0);
  const auto point = axisdata::PointValue(axisdata::AxisData[kAxis], 0);
  const std::int32_t position = point[axisdata::kPCMD], speed = point[axisdata::kPVLM];
  EXPECT_EQ(grid.CellText(1, 1), axisdata::FormatValue(axisdata::kPulses, position));
  EXPECT_EQ(grid.CellText(1, 13), axisdata::FormatValue(axisdata::kSpeedCode16, speed));
  EXPECT_NE(grid.CellText(1, 1), "160.0037");  // three decimals at most
  // After the first store the cells match what was stored, so a second store leaves both words as
  // they are.
  editors::StoreKavGrid(grid, filled, kAxis, 0);
  EXPECT_EQ(point[axisdata::kPCMD], position);
  EXPECT_EQ(point[axisdata::kPVLM], speed);
}

// Every notation, every pair of pages 0 and 1: the pasted points get the copied points' words.
TEST_P(KavGridInUnits, APasteWithinTheAxisGivesTheSourcesWords) {
  for (int p = 0; p < 3; ++p) {  // as in the issue: 7/7 showed as 8/6 once pasted at lead 2
    const std::int32_t speed[] = {7, 13, 101};
    // VCMD and ACMD of points 0 to 2 on page 0, and the extended speed of points 1 to 3 on page 1,
    // get 7, 13 and 101, small words that user units show rounded.
    Word(4, 0, p) = Word(5, 0, p) = Word(4, 1, p + 1) = speed[p];
  }
  const axisdata::AxisWords axis = axisdata::AxisData[kAxis];
  const auto ext = axisdata::ExtPointData;
  for (const std::int16_t notation : {axisdata::kHexadecimal, axisdata::kDecimal,
                                      axisdata::kUserUnits}) {
    for (const std::int16_t from : {0, 1}) {
      for (const std::int16_t to : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "notation " << notation << " page " << from << " to "
                                        << to);
        // Each combination starts again from the same words.
        axisdata::AxisData[kAxis] = axis;
        axisdata::ExtPointData = ext;
        axisdata::DispMode = notation;
        std::int32_t source[4][14];
        for (int p = 0; p < 4; ++p) {
          for (int col = 1; col <= 13; ++col) source[p][col] = Word(col, from, p);
        }
        editors::FillKavGrid(grid, filled, kAxis, from);
        // Rows 1 to 4 (points 0 to 3), from column 1 to the marker column.
        const GridCursor points0To3 = Block(1, 1, 4, editors::kMarkerColumn);
        const editors::KavCopy copied = editors::CopyKavCells(grid, filled, points0To3, kAxis);
        EXPECT_EQ(copied.text, editors::CopyGridSelection(2, grid, points0To3));
        // The source page is stored before the target page is filled, so the target's fill reads
        // the words as they are after the copy.
        editors::StoreKavGrid(grid, filled, kAxis, from);
        editors::FillKavGrid(grid, filled, kAxis, to);

        // A paste at row 9 puts copied points 0 to 3 on points 8 to 11.
        EXPECT_EQ(editors::PasteKavCells(copied.text, copied, grid, filled, Block(9, 1, 9, 1),
                                         kAxis),
                  PasteResult::Pasted);
        editors::StoreKavGrid(grid, filled, kAxis, to);
        for (int p = 0; p < 4; ++p) {
          for (int col = 1; col <= 13; ++col) {
            EXPECT_EQ(Word(col, to, p + 8), source[p][col]) << "point " << p << ", column " << col;
          }
        }
      }
    }
  }
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Leads, KavGridInUnits,
                         testing::Values(UnitSetUp{"Lead10", 10}, UnitSetUp{"Lead2", 2},
                                         UnitSetUp{"Lead3", 3}, UnitSetUp{"Lead0_2", 0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

// VCMD and ACMD of points 0-2 at 7/7, 13/13 and 101/101 on an axis with a 2 mm lead, where user
// units show them as 0.05/0.002, 0.09/0.004 and 0.67/0.034, texts that read 8/6, 14/12, 100/100.
class KavPasteAtLead2 : public KavGridUnitsTest {
 protected:
  // Points 0 to 2 get VCMD and ACMD of 7, 13 and 101 on top of SetUpAxis's words.
  void SetUp() override {
    UnitStateTest::SetUp();
    SetUpAxis(2);
    for (int p = 0; p < 3; ++p) {
      const std::int32_t speed[] = {7, 13, 101};
      Word(4, 0, p) = Word(5, 0, p) = speed[p];
    }
  }
};

struct PasteCase {
  const char* name;
  // The notations in force when the copy is made and when the paste is made.
  std::int16_t copyNotation, pasteNotation;
  // The axis that is filled, pasted and stored: 1 is the copy's own axis, and 2 is another.
  std::int16_t pasteAxis;
  double pasteLead;          // the axis's lead at the paste (Parameter Setting may change it)
  bool otherText;            // what is pasted is not the copy's own text
  const char* shown;         // the VCMD cell of the second pasted point, after the paste
  std::int32_t words[3][2];  // VCMD and ACMD of the points the copy of points 0-2 went to
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PastedWords : public KavPasteAtLead2, public testing::WithParamInterface<PasteCase> {};

TEST_P(PastedWords, MeanTheValuesTheCopyShowed) {
  const PasteCase& c = GetParam();
  axisdata::DispMode = c.copyNotation;
  editors::FillKavGrid(grid, filled, kAxis, 0);
  // VCMD and ACMD (columns 4 and 5) of points 0 to 2.
  const editors::KavCopy copied = editors::CopyKavCells(grid, filled, Block(1, 4, 3, 5), kAxis);
  editors::StoreKavGrid(grid, filled, kAxis, 0);

  axisdata::DispMode = c.pasteNotation;
  // UseAxis runs before the fill, so the paste sees the case's lead.
  UseAxis("mm", c.pasteLead, 800);
  editors::FillKavGrid(grid, filled, c.pasteAxis, 0);
  // Dropping the first three characters and putting "2,5" in front changes the header's row from 1
  // to 5, so the text is no longer the copy's own.
  const std::string text = c.otherText ? "2,5" + copied.text.substr(3) : copied.text;
  editors::PasteKavCells(text, copied, grid, filled, Block(9, 4, 9, 4), c.pasteAxis);
  // Row 10 is point 9, which receives the copy's second point.
  EXPECT_EQ(grid.CellText(10, 4), c.shown);
  editors::StoreKavGrid(grid, filled, c.pasteAxis, 0);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(Word(4, 0, p + 8, c.pasteAxis), c.words[p][0]) << "VCMD of point " << p + 8;
    EXPECT_EQ(Word(5, 0, p + 8, c.pasteAxis), c.words[p][1]) << "ACMD of point " << p + 8;
  }
}

// In these cases the copied words themselves arrive when the copy showed raw words, or when the
// copy's own text goes back to its axis with the lead unchanged. Otherwise the user-units texts
// are read again: at lead 2 the texts of 7/7 become 8/6, and after the lead changes to 10 they
// give 2/1.
constexpr auto kUnits = axisdata::kUserUnits;
INSTANTIATE_TEST_SUITE_P(
    Cases, PastedWords,
    testing::Values(
        PasteCase{"SameAxis", kUnits, kUnits, 1, 2, false, "0.09", {{7, 7}, {13, 13}, {101, 101}}},
        // Elsewhere a value in user units is the same value in the units there.
        PasteCase{"OtherAxis", kUnits, kUnits, 2, 2, false, "0.09", {{8, 6}, {14, 12}, {100, 100}}},
        // A word shown as it is stays that word, shown in the notation of the paste.
        PasteCase{"DecimalIntoHexadecimal", axisdata::kDecimal, axisdata::kHexadecimal, 1, 2,
                  false, "D", {{7, 7}, {13, 13}, {101, 101}}},
        PasteCase{"HexadecimalIntoDecimal", axisdata::kHexadecimal, axisdata::kDecimal, 2, 10,
                  false, "13", {{7, 7}, {13, 13}, {101, 101}}},
        PasteCase{"HexadecimalIntoUnits", axisdata::kHexadecimal, kUnits, 2, 10, false, "0.43",
                  {{7, 7}, {13, 13}, {101, 101}}},
        PasteCase{"UnitsIntoDecimalOnItsAxis", kUnits, axisdata::kDecimal, 1, 2, false, "13",
                  {{7, 7}, {13, 13}, {101, 101}}},
        PasteCase{"UnitsIntoHexadecimalElsewhere", kUnits, axisdata::kHexadecimal, 2, 2, false,
                  "E", {{8, 6}, {14, 12}, {100, 100}}},
        PasteCase{"AnotherText", kUnits, kUnits, 1, 2, true, "0.09", {{8, 6}, {14, 12}, {100, 100}}},
        PasteCase{"UnitsChangedSinceTheCopy", kUnits, kUnits, 1, 10, false, "0.10",
                  {{2, 1}, {3, 2}, {20, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KavPasteAtLead2, ACopyCarriesTheWordsOfItsMomentAndAnEditAfterThePasteIsRead) {
  axisdata::DispMode = axisdata::kUserUnits;
  editors::FillKavGrid(grid, filled, kAxis, 0);
  grid.SetCellText(1, 4, "0.1");  // typed before the copy: the copy carries its reading, 15
  const editors::KavCopy copied = editors::CopyKavCells(grid, filled, Block(1, 4, 3, 4), kAxis);
  grid.SetCellText(2, 4, "1");    // typed after the copy
  // The first paste at row 9 covers points 8 to 10, and the second paste at row 15 covers only
  // points 14 and 15.
  editors::PasteKavCells(copied.text, copied, grid, filled, Block(9, 4, 9, 4), kAxis);
  grid.SetCellText(11, 4, "0.68");  // typed over a pasted cell
  editors::PasteKavCells(copied.text, copied, grid, filled, Block(15, 4, 15, 4), kAxis);
  editors::StoreKavGrid(grid, filled, kAxis, 0);

  // By point: the source's two edits, the pasted copy with the edit over its third cell, and
  // the copy pasted at the bottom, where its third cell falls off the grid.
  const std::pair<int, std::int32_t> expected[] = {{0, 15},  {1, 150}, {8, 15}, {9, 13},
                                                   {10, 102}, {14, 15}, {15, 13}};
  // 150 for point 1 shows the edit after the copy was stored, and 13 for point 9 shows that the
  // copy left that edit out.
  for (const auto& [point, word] : expected) {
    EXPECT_EQ(Word(4, 0, point), word) << "VCMD of point " << point;
  }
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
