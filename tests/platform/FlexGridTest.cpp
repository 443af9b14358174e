#include "platform/FlexGrid.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QHelpEvent>
#include <QToolTip>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "GridInput.h"
#include "HeaderFonts.h"

namespace {

constexpr int kBodyRows = 5;
constexpr int kColsInSight = 4;  // column 5 is 1 twip wide, like the point grid's marker column

// "top,left-bottom,right"
std::string BlockText(int top, int left, int bottom, int right) {
  return std::to_string(top) + "," + std::to_string(left) + "-" + std::to_string(bottom) + "," +
         std::to_string(right);
}

// "Enter row,col"
std::string Noted(const char* signal, int row, int col) {
  return std::string(signal) + " " + std::to_string(row) + "," + std::to_string(col);
}

// A shown grid of 5 by 5 body cells whose last column is out of sight, no current cell yet; its
// EnterCell and LeaveCell signals noted with the current cell at the time they fire.
class GridTest : public testing::Test, protected GridInput {
 protected:
  void SetUp() override {
    grid->SetCols(kColsInSight + 2);
    grid->SetRows(kBodyRows + 1);
    for (int col = 1; col <= kColsInSight; ++col) grid->SetColWidthTwips(col, 600);
    grid->SetColWidthTwips(kColsInSight + 1, 1);
    grid->SetCurrentCell(0, 0);
    (new QVBoxLayout(&window))->addWidget(grid);
    window.resize(500, 400);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    const auto note = [this](const char* signal) {
      return [this, signal] { cellSignals.push_back(Noted(signal, grid->Row(), grid->Col())); };
    };
    QObject::connect(grid, &platform::FlexGrid::EnterCell, note("Enter"));
    QObject::connect(grid, &platform::FlexGrid::LeaveCell, note("Leave"));
  }

  // The selected body cells, the one out of sight included, as a block; "none" when none is.
  std::string SelectedCells() const {
    int top = 0, left = 0, bottom = 0, right = 0, count = 0;
    for (int row = 1; row <= kBodyRows; ++row) {
      for (int col = 1; col <= kColsInSight + 1; ++col) {
        if (!grid->item(row - 1, col - 1)->isSelected()) continue;
        if (count++ == 0) top = row, left = col;
        bottom = row, right = col;
      }
    }
    if (count == 0) return "none";
    const bool block = count == (bottom - top + 1) * (right - left + 1);
    return block ? BlockText(top, left, bottom, right) : "not a block";
  }

  QWidget window;
  platform::FlexGrid* grid = new platform::FlexGrid(&window);
  std::vector<std::string> cellSignals;
};

struct SelectionCase {
  const char* name;
  Selecting way;
  int row, col;      // where the selection begins
  int toRow, toCol;   // where it ends
  const char* block;  // the cells selected
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class GridSelection : public GridTest, public testing::WithParamInterface<SelectionCase> {};

}  // namespace

// Only a plain click or arrow moves the current cell: the windows type, edit, paste and place
// their editor there, and their LeaveCell handlers store the cell being left.
TEST_P(GridSelection, TheCurrentCellStaysWhereTheSelectionBegan) {
  const SelectionCase& c = GetParam();
  Select(*grid, c.way, c.row, c.col, c.toRow, c.toCol);
  EXPECT_EQ(grid->Row(), c.row);
  EXPECT_EQ(grid->Col(), c.col);
  EXPECT_EQ(grid->RowSel(), c.toRow);
  EXPECT_EQ(grid->ColSel(), c.toCol);
  EXPECT_EQ(SelectedCells(), c.block);
  const platform::FlexGrid::Block block = grid->SelectedBlock();
  EXPECT_EQ(BlockText(block.top, block.left, block.bottom, block.right), c.block);
  const QRect cell = grid->visualRect(grid->model()->index(c.row - 1, c.col - 1));
  EXPECT_EQ(grid->CurrentCellRect(), cell.translated(grid->viewport()->pos()));
  EXPECT_EQ(cellSignals, std::vector<std::string>{Noted("Enter", c.row, c.col)});

  // A plain arrow moves on from the current cell, never into the column out of sight.
  QTest::keyClick(grid, Qt::Key_Right);
  const int col = std::min(c.col + 1, kColsInSight);
  EXPECT_EQ(grid->Row(), c.row);
  EXPECT_EQ(grid->Col(), col);
  EXPECT_EQ(SelectedCells(), BlockText(c.row, col, c.row, col));
  std::vector<std::string> expected{Noted("Enter", c.row, c.col)};
  if (col != c.col) {
    expected.push_back(Noted("Leave", c.row, c.col));
    expected.push_back(Noted("Enter", c.row, col));
  }
  EXPECT_EQ(cellSignals, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GridSelection,
    testing::Values(
        SelectionCase{"DragDown", Selecting::Drag, 2, 1, 4, 3, "2,1-4,3"},
        SelectionCase{"DragUp", Selecting::Drag, 4, 3, 2, 1, "2,1-4,3"},
        SelectionCase{"ShiftClickDown", Selecting::ShiftClick, 2, 2, 5, 4, "2,2-5,4"},
        SelectionCase{"ShiftClickUp", Selecting::ShiftClick, 5, 4, 1, 2, "1,2-5,4"},
        SelectionCase{"ShiftArrowsDown", Selecting::ShiftArrows, 1, 1, 3, 2, "1,1-3,2"},
        SelectionCase{"ShiftArrowsUp", Selecting::ShiftArrows, 4, 3, 2, 1, "2,1-4,3"},
        // Ctrl+A selects the cells in sight; the end goes to the corner farthest from the
        // current cell.
        SelectionCase{"SelectAllFromTheTopLeft", Selecting::SelectAll, 1, 1, 5, 4, "1,1-5,4"},
        SelectionCase{"SelectAllFromTheBottomRight", Selecting::SelectAll, 5, 4, 1, 1, "1,1-5,4"},
        SelectionCase{"SelectAllFromInside", Selecting::SelectAll, 2, 3, 5, 1, "1,1-5,4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, ExtendingASelectionMadeElsewhereStartsFromTheCurrentCell) {
  Select(*grid, Selecting::Drag, 1, 1, 2, 2);
  grid->SetCurrentCell(3, 3);  // the program moves the current cell; the last press was elsewhere
  EXPECT_EQ(SelectedCells(), "3,3-3,3");
  Drag(*grid, 4, 4, 5, 4, Qt::ShiftModifier);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(SelectedCells(), "3,3-5,4");

  // Nor does the right button move the current cell or the selection.
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, CellCentre(*grid, 1, 1));
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(SelectedCells(), "3,3-5,4");
}

TEST_F(GridTest, AColumnOutOfSightIsNeverCurrent) {
  EXPECT_EQ(grid->ColWidthTwips(kColsInSight + 1), 0);
  struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row, col;
  };
  for (const KeyCase& k : {KeyCase{Qt::Key_Right, {}, 2, 4}, KeyCase{Qt::Key_End, {}, 2, 4},
                           KeyCase{Qt::Key_End, Qt::ControlModifier, 5, 4},
                           KeyCase{Qt::Key_Tab, {}, 3, 1}}) {
    grid->SetCurrentCell(2, 4);
    QTest::keyClick(grid, k.key, k.modifiers);
    EXPECT_EQ(grid->Row(), k.row) << QKeySequence(k.key).toString().toStdString();
    EXPECT_EQ(grid->Col(), k.col) << QKeySequence(k.key).toString().toStdString();
  }
  grid->SetCurrentCell(2, kColsInSight + 1);
  EXPECT_EQ(grid->Row(), 0);
  EXPECT_EQ(grid->Col(), 0);
}

TEST(FlexGrid, HidingTheFocusedGridKeepsItsCurrentCell) {
  QWidget window;
  auto* grid = new platform::FlexGrid(&window);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(grid);
  layout->addWidget(new QLineEdit(&window));  // somewhere else the focus could go
  grid->SetCols(5);
  grid->SetRows(4);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  grid->SetCurrentCell(2, 3);
  grid->setFocus();
  ASSERT_TRUE(grid->hasFocus());

  grid->hide();
  grid->show();

  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 3);
}

namespace {

struct FontCase {
  const char* name;
  HeaderFont font;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class GridWidths : public testing::TestWithParam<FontCase> {};

}  // namespace

// A header asks for columns as wide as its font's widest character (a CJK font's ideographs);
// the program's widths hold all the same.
TEST_P(GridWidths, ColumnsKeepTheWidthsTheProgramSets) {
  const ApplicationFont font(FontOf(GetParam().font));
  if (HeaderMinimumWidth() <= 33) GTEST_SKIP() << "the font asks for no wider columns here";
  platform::FlexGrid grid;
  grid.SetCols(4);
  grid.SetRows(2);
  grid.setFont(QApplication::font());
  grid.SetColWidthTwips(1, 500);
  grid.SetColWidthTwips(2, 1);
  grid.SetColWidthTwips(3, 750);
  EXPECT_EQ(grid.ColWidthTwips(1), 495);  // 33 whole pixels
  EXPECT_EQ(grid.ColWidthTwips(2), 0);
  EXPECT_EQ(grid.ColWidthTwips(3), 750);
  grid.setFont(FontOf(HeaderFont::Larger));
  EXPECT_EQ(grid.columnWidth(0), 33);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GridWidths,
                         testing::Values(FontCase{"CjkFont", HeaderFont::Cjk},
                                         FontCase{"LargerFont", HeaderFont::Larger}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A text its column cuts is at hand whole in the cell's tool tip; one that fits brings none.
TEST_F(GridTest, ACutCellTextShowsWholeAsItsToolTip) {
  const QString whole = QStringLiteral("-2147483648");
  grid->SetTextMatrix(1, 1, whole);
  grid->SetTextMatrix(2, 1, QStringLiteral("7"));
  grid->SetColWidthTwips(1, 15 * (grid->fontMetrics().horizontalAdvance(whole) / 2));
  EXPECT_FALSE(grid->CellTextFits(1, 1));
  EXPECT_TRUE(grid->CellTextFits(2, 1));

  const auto tipAt = [this](int row) {
    const QPoint at = CellCentre(*grid, row, 1);
    QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tipAt(2), QString());
  EXPECT_EQ(tipAt(1), whole);
}

}  // namespace
