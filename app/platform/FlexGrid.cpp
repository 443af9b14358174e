/*
 * Maps the windows' grid addressing onto a Qt table: grid row and column 0 are the header views,
 * with a label laid over their corner, so body cell (r, c) is the table's item (r-1, c-1). The
 * grid keeps its own current cell in anchor_, apart from the view's current index, which serves as
 * the moving selection end. The key and mouse handlers set anchor_ around the base handlers, then
 * call KeepSelectionFromAnchor so the selection spans anchor_ to that end. SetAnchor is the one
 * place anchor_ changes, and it fires LeaveCell and EnterCell. Widths come in twips at 15 per
 * pixel; a column under one pixel is hidden, so cursor, clicks and select-all skip it.
 */
#include "platform/FlexGrid.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>

#include "platform/VirtualKey.h"

namespace platform {

// The view opens no editor of its own, selects one rectangle at a time and scrolls by whole rows
// and columns; fixed, unclickable headers keep the widths the program sets and leave selecting to
// the body.
FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent), corner_(new QLabel(this)) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setCornerButtonEnabled(false);
  // Tracking lets mouseMoveEvent run with no button held, so MouseRow and MouseCol follow the
  // pointer.
  setMouseTracking(true);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  // The corner label is a child of the grid; updateGeometries lays it over the spot where the two
  // headers meet.
  corner_->setAlignment(Qt::AlignCenter);
  corner_->setAutoFillBackground(true);
  corner_->setBackgroundRole(QPalette::Button);
  // The header's own minimum follows its font (a CJK font's widest character asks for more than
  // the narrow columns); the program sets every width itself.
  horizontalHeader()->setMinimumSectionSize(0);
}

void FlexGrid::setVisible(bool visible) {
  if (!visible && hasFocus()) clearFocus();
  QTableWidget::setVisible(visible);
}

// The count includes the header row, so 1 or less leaves no body rows and SetRows(5) makes 4 table
// rows; each row gets a header item and one item per column, so SetTextMatrix has an item to write
// into.
void FlexGrid::SetRows(int rows) {
  setRowCount(rows > 1 ? rows - 1 : 0);
  for (int r = 0; r < rowCount(); ++r) {
    if (verticalHeaderItem(r) == nullptr) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    for (int c = 0; c < columnCount(); ++c) {
      if (item(r, c) == nullptr) setItem(r, c, new QTableWidgetItem(QString()));
    }
  }
}

// Same count rule as SetRows; SetRows then reruns with the current row count to give the new
// columns' body cells their items.
void FlexGrid::SetCols(int cols) {
  setColumnCount(cols > 1 ? cols - 1 : 0);
  for (int c = 0; c < columnCount(); ++c) {
    if (horizontalHeaderItem(c) == nullptr) {
      setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    }
  }
  SetRows(Rows());
}

// Row 0 maps to the horizontal header's section col-1, column 0 to the vertical header's section
// row-1, the rest to body item (row-1, col-1); the corner and anything out of range give null, so
// the setters below then do nothing.
QTableWidgetItem* FlexGrid::HeaderItem(int row, int col) const {
  if (row == 0 && col >= 1 && col <= columnCount()) return horizontalHeaderItem(col - 1);
  if (col == 0 && row >= 1 && row <= rowCount()) return verticalHeaderItem(row - 1);
  if (row >= 1 && col >= 1 && row <= rowCount() && col <= columnCount()) {
    return item(row - 1, col - 1);
  }
  return nullptr;
}

QString FlexGrid::TextMatrix(int row, int col) const {
  // The corner has no item; its text lives on the label.
  if (row == 0 && col == 0) return corner_->text();
  const QTableWidgetItem* it = HeaderItem(row, col);
  return it != nullptr ? it->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row == 0 && col == 0) {
    corner_->setText(text);
    return;
  }
  if (QTableWidgetItem* it = HeaderItem(row, col)) it->setText(text);
}

void FlexGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment) {
  if (row == 0 && col == 0) {
    corner_->setAlignment(alignment);
    return;
  }
  if (QTableWidgetItem* it = HeaderItem(row, col)) it->setTextAlignment(alignment);
}

void FlexGrid::SetCellToolTip(int row, int col, const QString& tip) {
  if (row == 0 && col == 0) {
    corner_->setToolTip(tip);
    return;
  }
  if (QTableWidgetItem* it = HeaderItem(row, col)) it->setToolTip(tip);
}

void FlexGrid::SetCurrentCell(int row, int col) {
  // For example (3, 2) is model index (2, 1); row 0, column 0, a hidden row or column gives no
  // current cell at all.
  const QModelIndex cell = model()->index(row - 1, col - 1);  // invalid outside the body
  const QModelIndex current = InSight(cell) ? cell : QModelIndex();
  SetAnchor(current);
  // Straight to the selection model: the view's own setter would extend the selection while
  // Shift is held.
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
}

bool FlexGrid::InSight(const QModelIndex& index) const {
  // A column set below one pixel wide is hidden, so it never counts as in sight.
  return index.isValid() && !isRowHidden(index.row()) && !isColumnHidden(index.column());
}

void FlexGrid::SetAnchor(const QModelIndex& index) {
  // Setting the same cell again fires neither signal.
  if (anchor_ == index) return;
  if (anchor_.isValid()) emit LeaveCell();
  anchor_ = index;
  if (anchor_.isValid()) emit EnterCell();
}

// The block spans anchor_ and the view's current index in either direction: anchor (5, 1) with end
// (2, 3) selects model rows 2 to 5 and columns 1 to 3.
void FlexGrid::KeepSelectionFromAnchor() {
  const QModelIndex end = currentIndex();
  if (!anchor_.isValid() || !end.isValid()) return;
  const QItemSelection block(
      model()->index(std::min(anchor_.row(), end.row()), std::min(anchor_.column(), end.column())),
      model()->index(std::max(anchor_.row(), end.row()), std::max(anchor_.column(), end.column())));
  // Reselecting only on a difference spares a selection change when the block already stands.
  if (selectionModel()->selection() != block) {
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
  }
}

FlexGrid::Block FlexGrid::SelectedBlock() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  // With nothing selected and no current cell this gives (0, 0, 0, 0).
  if (ranges.isEmpty()) return {Row(), Col(), Row(), Col()};
  Block block{ranges[0].topRow(), ranges[0].leftColumn(), ranges[0].bottomRow(),
              ranges[0].rightColumn()};
  // The bounding box of all ranges, then shifted by one from model to grid numbering.
  for (const QTableWidgetSelectionRange& range : ranges) {
    block = {std::min(block.top, range.topRow()), std::min(block.left, range.leftColumn()),
             std::max(block.bottom, range.bottomRow()), std::max(block.right, range.rightColumn())};
  }
  return {block.top + 1, block.left + 1, block.bottom + 1, block.right + 1};
}

void FlexGrid::selectAll() {
  int top = 0, left = 0, bottom = rowCount() - 1, right = columnCount() - 1;
  while (top <= bottom && isRowHidden(top)) ++top;
  while (bottom >= top && isRowHidden(bottom)) --bottom;
  while (left <= right && isColumnHidden(left)) ++left;
  while (right >= left && isColumnHidden(right)) --right;
  // Only hidden rows and columns at the edges are trimmed; when all are hidden nothing is selected
  // and the current cell stays as it was.
  if (top > bottom || left > right) return;
  if (!anchor_.isValid()) SetAnchor(model()->index(top, left));
  // The end in the corner farthest from the current cell: a Shift+arrow then shrinks the block
  // towards the current cell.
  const int endRow = anchor_.row() - top <= bottom - anchor_.row() ? bottom : top;
  // With rows 0 to 9 and the current cell in row 2, 2 - 0 <= 9 - 2 sends the end to row 9; from
  // row 7 it goes to row 0, and a tie picks the bottom or right.
  const int endCol = anchor_.column() - left <= right - anchor_.column() ? right : left;
  const bool autoScrolls = hasAutoScroll();
  setAutoScroll(false);  // the current cell stays in view
  // NoUpdate moves only the end; the whole block is selected just below.
  selectionModel()->setCurrentIndex(model()->index(endRow, endCol), QItemSelectionModel::NoUpdate);
  setAutoScroll(autoScrolls);
  selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
                           QItemSelectionModel::ClearAndSelect);
}

// With ScrollPerItem the scroll bars count rows and columns, so value 0 means grid row or column 1
// is first in view.
int FlexGrid::TopRow() const { return verticalScrollBar()->value() + 1; }
void FlexGrid::SetTopRow(int row) { verticalScrollBar()->setValue(row - 1); }
int FlexGrid::LeftCol() const { return horizontalScrollBar()->value() + 1; }
void FlexGrid::SetLeftCol(int col) { horizontalScrollBar()->setValue(col - 1); }

void FlexGrid::SetColWidthTwips(int col, int twips) {
  // Integer division: 1500 twips give 100 px, while 14 twips give 0 px and hide the column; column
  // 0 sets the row header's width.
  const int px = twips / kTwipsPerPixel;
  if (col == 0) {
    verticalHeader()->setFixedWidth(px);
  } else if (col <= columnCount()) {
    setColumnWidth(col - 1, px);
    setColumnHidden(col - 1, px < 1);  // out of sight: no cursor, click or select-all reaches it
  }
  // Reruns the layout so the corner label follows a changed header width or height.
  updateGeometries();
}

int FlexGrid::ColWidthTwips(int col) const {
  const int px = col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
  // Whole pixels times 15, so 1510 twips set read back as 1500.
  return px * kTwipsPerPixel;
}

void FlexGrid::SetHeaderRowHeightTwips(int twips) {
  horizontalHeader()->setFixedHeight(twips / kTwipsPerPixel);
  updateGeometries();
}

namespace {

// Whether the text, drawn with the flags, stays inside the room a header section of that size
// leaves it.
bool FitsHeaderSection(const QHeaderView& header, QSize section, int flags, const QString& text) {
  // Asks the style for the label area inside a section of that size, then measures the text with
  // the same flags within it; the text fits when its bounding rect stays inside.
  QStyleOptionHeader option;
  option.initFrom(&header);
  option.rect = QRect(QPoint(), section);
  const QRect room = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
  return room.contains(QFontMetrics(header.font()).boundingRect(room, flags, text));
}

}  // namespace

bool FlexGrid::HeaderTextFits(int col, QSize cell) const {
  const QString text = TextMatrix(0, col);
  if (col == 0) {  // the corner's one line, without margins
    const QRect room(QPoint(), cell);
    const QFontMetrics metrics(corner_->font());
    return room.contains(metrics.boundingRect(room, int(corner_->alignment()), text));
  }
  const QTableWidgetItem* item = HeaderItem(0, col);
  // A column with no header item shows no text, so it counts as fitting.
  return item == nullptr ||
         FitsHeaderSection(*horizontalHeader(), cell, item->textAlignment(), text);
}

int FlexGrid::HeaderHeightForLines(int lines) const {
  // The probe is one "0" per line, so 2 lines give "0\n0"; a section 1000 px wide keeps width out
  // of it, and the height grows a pixel at a time from 1 until the probe fits.
  const QString probe = QStringList(lines, QStringLiteral("0")).join(QLatin1Char('\n'));
  constexpr int kWide = 1000;
  int height = 1;
  while (!FitsHeaderSection(*horizontalHeader(), {kWide, height}, Qt::AlignCenter, probe)) ++height;
  return height;
}

QRect FlexGrid::CurrentCellRect() const {
  if (!anchor_.isValid()) return {};
  // visualRect is in viewport coordinates; shifting by the viewport's place in the grid moves it
  // past the headers.
  return visualRect(anchor_).translated(viewport()->geometry().topLeft());
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  // KeyDown goes first, then KeyPress for a one-character text, then the cursor move and the
  // view's own handling; either signal's handler ends the key by taking the focus.
  emit KeyDown(VirtualKeyCode(*event), ShiftState(*event));
  // A key-down handler that moved the focus (to an in-cell editor) has taken the key.
  const auto focusMoved = [this] { return window()->focusWidget() != this; };
  if (focusMoved()) return;
  const QString text = event->text();
  // Only a single non-null character counts; arrows and other keys with no text go straight on to
  // the move.
  if (text.size() == 1 && text.at(0).unicode() != 0) {
    const int code = text.at(0).unicode();
    if (code != '\t') {  // Tab moves between cells and controls; it is no character
      emit KeyPress(code);
      if (focusMoved()) return;
    }
  }
  const std::optional<CursorAction> move = CursorMoveOf(*event);
  if (move) {
    // The view moves from its own current index, the selection's moving end. A move that does not
    // extend the selection starts from the current cell, and where it lands becomes current.
    const QModelIndex current = anchor_;
    // The Current flag means the key extends the selection (Shift held); then only the view's end
    // moves and anchor_ stays.
    const bool extends = selectionCommand(current, event).testFlag(QItemSelectionModel::Current);
    if (!extends && current.isValid() && current != currentIndex()) {
      selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    }
    const QModelIndex next = moveCursor(*move, event->modifiers());
    // moveCursor only works out the target; a plain move that lands in sight makes it current, and
    // the base handler below performs the move.
    if (!extends && InSight(next)) SetAnchor(next);
  }
  QTableWidget::keyPressEvent(event);
  // Space and Select can change the selection too, so they are also held to the current cell.
  const bool selects = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
  if (move || selects) KeepSelectionFromAnchor();
}

std::optional<QAbstractItemView::CursorAction> FlexGrid::CursorMoveOf(
    const QKeyEvent& event) const {
  switch (event.key()) {
    case Qt::Key_Up: return MoveUp;
    case Qt::Key_Down: return MoveDown;
    case Qt::Key_Left: return MoveLeft;
    case Qt::Key_Right: return MoveRight;
    case Qt::Key_Home: return MoveHome;
    case Qt::Key_End: return MoveEnd;
    case Qt::Key_PageUp: return MovePageUp;
    case Qt::Key_PageDown: return MovePageDown;
    // Tab and Backtab count as moves only with tab navigation on; otherwise they pass the focus
    // and no cell move is made here.
    case Qt::Key_Tab: return tabKeyNavigation() ? std::optional(MoveNext) : std::nullopt;
    case Qt::Key_Backtab: return tabKeyNavigation() ? std::optional(MovePrevious) : std::nullopt;
    default: return std::nullopt;
  }
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  UpdateMouseCell(event->position().toPoint());
  // Only the left button moves the cursor or selects; the windows give the others their own
  // meaning (the point grid's pop-up menu).
  if (event->button() != Qt::LeftButton) return;
  // A press that starts a selection makes its cell current; one that extends it (Shift) does not.
  const QModelIndex index = indexAt(event->position().toPoint());
  // A Shift press extends from the current cell and leaves it where it is; a press outside the
  // body or on a hidden cell changes nothing here.
  if (InSight(index) && !selectionCommand(index, event).testFlag(QItemSelectionModel::Current)) {
    SetAnchor(index);
  }
  QTableWidget::mousePressEvent(event);
  // The view may select from a start of its own, so the selection is rebuilt from the current
  // cell.
  KeepSelectionFromAnchor();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  UpdateMouseCell(event->position().toPoint());
  QTableWidget::mouseDoubleClickEvent(event);
  // Fires after the base handler has processed the double click.
  emit DblClick();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  UpdateMouseCell(event->position().toPoint());
  QTableWidget::mouseMoveEvent(event);
  // Only a drag with the left button reshapes the selection.
  if (event->buttons().testFlag(Qt::LeftButton)) KeepSelectionFromAnchor();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) KeepSelectionFromAnchor();
}

void FlexGrid::UpdateMouseCell(const QPoint& pos) {
  const QModelIndex index = indexAt(pos);
  // Stored grid-numbered, so +1; both become 0 when the point is over no body cell.
  mouseRow_ = index.isValid() ? index.row() + 1 : 0;
  mouseCol_ = index.isValid() ? index.column() + 1 : 0;
}

bool FlexGrid::CellTextFits(int row, int col) const {
  const QModelIndex cell = model()->index(row - 1, col - 1);
  // Cells outside the body count as fitting.
  if (!cell.isValid()) return true;
  // The item view keeps the focus frame's margin and one pixel on each side of a cell's text.
  const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  // With a focus frame margin of 1, margins is 4, so the text must be at most columnWidth - 4
  // pixels wide.
  return fontMetrics().horizontalAdvance(TextMatrix(row, col)) <= columnWidth(col - 1) - margins;
}

bool FlexGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto& help = static_cast<QHelpEvent&>(*event);
    const QModelIndex cell = indexAt(help.pos());
    // Only a cut cell text shows itself as the tip, kept up while the pointer stays inside the
    // cell; other tool tip events go on to the view, which shows tips set by SetCellToolTip.
    if (cell.isValid() && !CellTextFits(cell.row() + 1, cell.column() + 1)) {
      QToolTip::showText(help.globalPos(), TextMatrix(cell.row() + 1, cell.column() + 1),
                         viewport(), visualRect(cell));
      return true;
    }
  }
  return QTableWidget::viewportEvent(event);
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // Fires after the view has taken the focus.
  emit GotFocus();
}

void FlexGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  const int left = frameWidth();
  // Each time the view lays out its headers, the label is set to cover their meeting point, inset
  // by the frame width, and raised above the headers.
  corner_->setGeometry(left, left, verticalHeader()->width(), horizontalHeader()->height());
  corner_->raise();
}

}  // namespace platform
