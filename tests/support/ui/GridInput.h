#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "platform/FlexGrid.h"

// Ways a user selects a block of grid cells.
enum class Selecting { Drag, ShiftClick, ShiftArrows, SelectAll };

// The mouse and the keys on a grid's body cells, as a user works them (rows and columns
// counted with the headers).
struct GridInput {
  // The centre of body cell (row, col) in the grid's viewport.
  static QPoint CellCentre(const platform::FlexGrid& grid, int row, int col) {
    return grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
  }

  // The left button pressed on body cell (row, col), moved to (toRow, toCol) and released there,
  // with the keys held.
  static void Drag(platform::FlexGrid& grid, int row, int col, int toRow, int toCol,
                   Qt::KeyboardModifiers keys = {}) {
    QWidget* body = grid.viewport();
    const QPoint to = CellCentre(grid, toRow, toCol);
    QTest::mousePress(body, Qt::LeftButton, keys, CellCentre(grid, row, col));
    QMouseEvent move(QEvent::MouseMove, to, body->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     keys);
    QApplication::sendEvent(body, &move);
    QTest::mouseRelease(body, Qt::LeftButton, keys, to);
  }

  // Ctrl+A as the keyboard sends it: with the control character it types.
  static void PressCtrlA(QWidget& target) {
    const QString text(QChar(u'\x01'));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, text);
    QApplication::sendEvent(&target, &release);
  }

  // Selects a block of cells as a user would, from (row, col) to (toRow, toCol). A select-all
  // is a click on (row, col), then Ctrl+A; where it ends is the grid's choice.
  static void Select(platform::FlexGrid& grid, Selecting way, int row, int col, int toRow,
                     int toCol) {
    QWidget* body = grid.viewport();
    if (way == Selecting::Drag) {
      Drag(grid, row, col, toRow, toCol);
      return;
    }
    QTest::mouseClick(body, Qt::LeftButton, {}, CellCentre(grid, row, col));
    if (way == Selecting::SelectAll) {
      PressCtrlA(grid);
      return;
    }
    if (way == Selecting::ShiftClick) {
      QTest::mouseClick(body, Qt::LeftButton, Qt::ShiftModifier, CellCentre(grid, toRow, toCol));
      return;
    }
    for (int r = row; r != toRow; r += toRow > r ? 1 : -1) {
      QTest::keyClick(&grid, toRow > r ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier);
    }
    for (int c = col; c != toCol; c += toCol > c ? 1 : -1) {
      QTest::keyClick(&grid, toCol > c ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
    }
  }
};
