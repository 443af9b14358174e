#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>

#include "WindowInput.h"

// Every command a user could give `window` with the mouse and the keyboard, as real input:
// double-clicks on the grids' cells and row labels, typing into grids and boxes, Enter, F2 and
// Ctrl+A, the right button, the wheel, every button (the toolbar's too) and list, every menu
// command by its accelerator, and the close box. A window that takes none of it shows no change
// afterwards.
inline void TryEveryInput(QWidget& window) {
  for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    if (!view->isVisible()) continue;
    QWidget* body = view->viewport();
    const QPoint first = qobject_cast<QHeaderView*>(view)
                             ? QPoint(4, 4)
                             : view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseDClick(body, Qt::LeftButton, {}, first);
    QTest::mouseClick(body, Qt::RightButton, {}, first);
    QWheelEvent wheel(first, body->mapToGlobal(first), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(body, &wheel);
    QTest::keyClicks(view, QStringLiteral("1A-"));
    QTest::keyClick(view, Qt::Key_F2);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  }
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->isVisible()) QTest::keyClicks(box, QStringLiteral("1"));
  }
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    if (list->isVisible()) QTest::keyClick(list, Qt::Key_Down);
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
  }
  // A menu by its accelerator, then each of its commands by its own; what a menu would have
  // opened is closed again, so nothing of it outlives the try.
  if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget()) {
    const auto keyOf = [](const QString& text) {
      const qsizetype amp = text.indexOf('&');
      return amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1).toUpper().unicode() : 0;
    };
    for (QAction* menu : main->menuBar()->actions()) {
      if (!menu->menu() || keyOf(menu->text()) == 0) continue;
      for (QAction* command : menu->menu()->actions()) {
        if (keyOf(command->text()) == 0) continue;
        QTest::keyClick(&window, static_cast<Qt::Key>(keyOf(menu->text())), Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : &window, static_cast<Qt::Key>(keyOf(command->text())));
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
      }
    }
  }
  window_input::CloseAsTheUser(window);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  while (QWidget* open = QApplication::activePopupWidget()) open->close();
}
