#include "platform/CellEditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <vector>

#include "platform/EntryRule.h"
#include "platform/FlexGrid.h"
#include "platform/VirtualKey.h"

namespace platform {

namespace {

std::vector<CellEditor*>& LiveEditors() {
  static std::vector<CellEditor*> editors;
  return editors;
}

}  // namespace

void TakeOpenCellEdits() {
  // A commit may run window code; the list is read afresh for each editor.
  for (std::size_t i = 0; i < LiveEditors().size(); ++i) LiveEditors()[i]->Commit();
}

CellEditor::CellEditor(FlexGrid& grid, QLineEdit& box, CellEditRules rules)
    : QObject(&box), grid_(grid), box_(box), rules_(std::move(rules)) {
  LiveEditors().push_back(this);
  box_.installEventFilter(this);
  if (rules_.accepts || rules_.maxLength) {
    EntryRule entry;
    if (rules_.accepts) {
      entry.accepts = [this](QChar& c, bool leading) {
        return rules_.accepts(c, grid_.Col(), leading);
      };
    }
    if (rules_.maxLength) entry.maxLength = [this] { return rules_.maxLength(grid_.Col()); };
    HoldToRule(box_, std::move(entry));
  }
  // Turning back to the grid, or leaving the cell, takes the edit into its cell: a click on
  // another cell never drops what was typed.
  grid_.installEventFilter(this);
  connect(&grid_, &FlexGrid::LeaveCell, this, &CellEditor::Commit);
  // A scrolled grid moves the cell away from the box.
  connect(grid_.verticalScrollBar(), &QScrollBar::valueChanged, this, &CellEditor::Place);
  connect(grid_.horizontalScrollBar(), &QScrollBar::valueChanged, this, &CellEditor::Place);
}

CellEditor::~CellEditor() { std::erase(LiveEditors(), this); }

void CellEditor::Begin(const QString& text, bool typed) {
  if (grid_.Row() < 1 || grid_.Col() < 1) return;
  if (typed) {
    box_.setText(text);
  } else {
    const QSignalBlocker quiet(&box_);
    box_.setText(text);
  }
  editing_ = true;
  Place();
  box_.raise();
  box_.setFocus();
  if (!typed && rules_.selectTakenText) {
    box_.selectAll();
  } else {
    box_.deselect();
    box_.setCursorPosition(box_.text().size());
  }
}

void CellEditor::BeginWithCellText() { Begin(grid_.TextMatrix(grid_.Row(), grid_.Col()), false); }

void CellEditor::Place() {
  const QRect cell = grid_.CurrentCellRect();
  const bool inView = cell.isValid() && grid_.viewport()->geometry().intersects(cell);
  if (inView) box_.setGeometry(cell.translated(grid_.geometry().topLeft()));
  box_.setVisible(editing_ && inView);
}

bool CellEditor::Commit() {
  if (!editing_) return false;
  editing_ = false;
  // Hiding the focused box moves the focus on, which may refill the box; the edit is taken first.
  const QString text = box_.text();
  const int row = grid_.Row(), col = grid_.Col();
  box_.hide();
  if (rules_.commit) rules_.commit(row, col, text);
  return true;
}

void CellEditor::Cancel() {
  editing_ = false;
  box_.hide();
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
  // Before the grid's own focus handling, which may refill the box from the current cell.
  if (watched == &grid_ && event->type() == QEvent::FocusIn) Commit();
  if (watched != &box_ || event->type() != QEvent::KeyPress) return false;
  return rules_.keyDown && rules_.keyDown(VirtualKeyCode(static_cast<QKeyEvent&>(*event)));
}

}  // namespace platform
