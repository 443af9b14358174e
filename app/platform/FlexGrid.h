#pragma once
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <optional>

#include "platform/CellGrid.h"

class QLabel;

namespace platform {

constexpr int kTwipsPerPixel = 15;

// A grid with one fixed header row and one fixed header column, addressed the way the windows
// address their grids: cell (row, col) with row 0 and column 0 the headers, a current cell,
// a selection end, the cell under the mouse and the first visible row. The header row and
// column are the table's header views, so they stay in place when the body scrolls.
//
// The current cell is where the selection began: a drag, Shift+click or Shift+arrow moves only
// the selection end; a plain click or arrow (or SetCurrentCell) moves the current cell and
// collapses the selection. A select-all (Ctrl+A) selects every body cell in sight and leaves the
// current cell where it was. The item view's own current index is the selection end; the grid
// keeps the current cell itself, since the view moves its index with the selection's moving end.
//
// A column narrower than a pixel is out of sight: neither the cursor nor the mouse reaches it,
// and it is never current or selected. The columns keep the widths the program gives them,
// whatever minimum the header's font would ask for.
class FlexGrid : public QTableWidget, public CellGrid {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const override { return rowCount() + 1; }
  int Cols() const override { return columnCount() + 1; }
  std::string CellText(int row, int col) const override {
    return TextMatrix(row, col).toStdString();
  }
  void SetCellText(int row, int col, const std::string& text) override {
    SetTextMatrix(row, col, QString::fromStdString(text));
  }
  void SetRows(int rows);
  void SetCols(int cols);

  // Hiding a grid that has the focus gives the focus up first: the item view would pass it on
  // as a Tab key, which moves the current cell.
  void setVisible(bool visible) override;

  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);
  void SetCellAlignment(int row, int col, Qt::Alignment alignment);
  // The tool tip shown while the mouse rests on the cell (header cells included).
  void SetCellToolTip(int row, int col, const QString& tip);
  // Whether the cell's column shows its text whole (else the text is cut, with an ellipsis).
  bool CellTextFits(int row, int col) const;

  // Current cell; 0 when there is none (no body cell in sight was made current).
  int Row() const { return anchor_.isValid() ? anchor_.row() + 1 : 0; }
  int Col() const { return anchor_.isValid() ? anchor_.column() + 1 : 0; }
  // Makes the cell current and the only one selected; a cell outside the body or out of sight
  // leaves no current cell.
  void SetCurrentCell(int row, int col);
  // Far corner of the selection (the current cell when nothing more is selected).
  int RowSel() const { return currentRow() + 1; }
  int ColSel() const { return currentColumn() + 1; }
  // The selected block, in grid rows and columns; the current cell alone when nothing is
  // selected. After a select-all it may reach beyond the current cell and the selection end.
  struct Block {
    int top, left, bottom, right;
  };
  Block SelectedBlock() const;
  // Selects every body cell in sight; the current cell stays (the first cell when there was
  // none), the selection end goes to the block's corner farthest from it.
  void selectAll() override;

  int TopRow() const;
  void SetTopRow(int row);
  int LeftCol() const;
  void SetLeftCol(int col);

  void SetColWidthTwips(int col, int twips);
  int ColWidthTwips(int col) const;
  void SetHeaderRowHeightTwips(int twips);
  // Whether the header text of the column (0: the corner's) reads whole in a header cell of
  // that size in pixels, wrapped as the header draws it.
  bool HeaderTextFits(int col, QSize cell) const;
  // The height in pixels of the lowest header row that holds that many lines of its font.
  int HeaderHeightForLines(int lines) const;

  // The current cell's rectangle in the grid's own coordinates (headers included).
  QRect CurrentCellRect() const;
  // The cell under the mouse where it last moved or was pressed over the body; 0 over the
  // headers.
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }

 signals:
  void KeyDown(int keyCode, int shift);
  void KeyPress(int keyAscii);
  void DblClick();
  void GotFocus();
  // The current cell changes: LeaveCell while the old one is still current, then EnterCell.
  // Moving only the selection end fires neither.
  void LeaveCell();
  void EnterCell();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void updateGeometries() override;
  // A body cell whose text its column cuts shows the whole text as its tool tip.
  bool viewportEvent(QEvent* event) override;
  void keyboardSearch(const QString&) override {}  // typing never jumps between cells

 private:
  QTableWidgetItem* HeaderItem(int row, int col) const;
  bool InSight(const QModelIndex& index) const;
  // The move the view makes for the key, if it moves.
  std::optional<CursorAction> CursorMoveOf(const QKeyEvent& event) const;
  // Makes the cell current (an invalid index: none); LeaveCell fires while the old cell is still
  // current, EnterCell once the new one is.
  void SetAnchor(const QModelIndex& index);
  // The view selects from where it thinks a selection began, which a Shift+drag or a current cell
  // set by the program can leave behind; the selection always spans the current cell and the end.
  void KeepSelectionFromAnchor();
  void UpdateMouseCell(const QPoint& pos);

  QLabel* corner_;
  QPersistentModelIndex anchor_;
  int mouseRow_ = 0;
  int mouseCol_ = 0;
};

}  // namespace platform
