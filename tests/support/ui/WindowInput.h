#pragma once
#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// The user's input as the window system delivers it: to the window first, which hands it on to
// the widget under the pointer or with the focus. On this way Qt gives the focus to a clicked
// widget (and to one that takes it by the wheel) before any event filter sees the input.
namespace window_input {

inline QWindow* WindowOf(QWidget& widget) { return widget.window()->windowHandle(); }

inline QPoint InWindow(QWidget& widget, QPoint at) { return widget.mapTo(widget.window(), at); }

// The left button clicked at `at` in the widget.
inline void Click(QWidget& widget, QPoint at) {
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, InWindow(widget, at));
}

// An event the window system sends to the widget's window, for which QTest has no call.
inline void Deliver(QWidget& widget, QEvent& event) {
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(WindowOf(widget), &event);
}

// One notch of the wheel towards the user at `at` in the widget.
inline void TurnWheel(QWidget& widget, QPoint at) {
  QWheelEvent wheel(InWindow(widget, at), widget.mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                    {}, Qt::NoScrollPhase, false);
  Deliver(widget, wheel);
}

// The key pressed and released in the window (its focused widget takes it).
inline void Key(QWidget& window, Qt::Key key) { QTest::keyClick(WindowOf(window), key); }

// The close box, or Alt+F4: the window manager asks the window to close.
inline void CloseAsTheUser(QWidget& window) {
  QCloseEvent close;
  Deliver(window, close);
}

}  // namespace window_input
