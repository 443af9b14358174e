#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

// The ways text comes into a box: typed (the keypad's decimal key for each "." too), pasted
// with Ctrl+V or the box's context menu, dropped, or composed by an input method.
enum class Entry { Typed, Keypad, CtrlV, MenuPaste, Dropped, Composed };

// The ways that bring a whole text at once, where keys bring one character each.
inline constexpr Entry kWholeTextEntries[] = {Entry::CtrlV, Entry::MenuPaste, Entry::Dropped,
                                              Entry::Composed};

inline const char* EntryName(Entry way) {
  switch (way) {
    case Entry::Typed: return "typed";
    case Entry::Keypad: return "typed on the keypad";
    case Entry::CtrlV: return "pasted with Ctrl+V";
    case Entry::MenuPaste: return "pasted from the context menu";
    case Entry::Dropped: return "dropped";
    case Entry::Composed: return "composed";
  }
  return "";
}

// Enters text into the box the given way, in place of its selection; a drop lands behind the
// box's text.
inline void EnterText(QLineEdit* box, const QString& text, Entry way) {
  switch (way) {
    case Entry::Typed: QTest::keyClicks(box, text); return;
    case Entry::Keypad:
      for (const QChar c : text) {
        if (c == u'.') {
          QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
        } else {
          QTest::keyClicks(box, QString(c));
        }
      }
      return;
    case Entry::CtrlV:
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      return;
    case Entry::MenuPaste: {
      QGuiApplication::clipboard()->setText(text);
      const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
      for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste"))) return action->trigger();
      }
      ADD_FAILURE() << "no Paste in the context menu";
      return;
    }
    case Entry::Dropped: {
      QMimeData data;
      data.setText(text);
      const QPointF end(box->width() - 1, box->height() / 2);
      QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      // Straight to the box: the application hands a drop only to the target of a drag the
      // window system began.
      box->event(&drop);
      return;
    }
    case Entry::Composed: {
      QInputMethodEvent composed;
      composed.setCommitString(text);
      QApplication::sendEvent(box, &composed);
      return;
    }
  }
}

// Empties the box as a user does (all selected, Delete), then enters text the given way.
inline void EnterAfresh(QLineEdit* box, const QString& text, Entry way) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  EnterText(box, text, way);
}

// Enters a number written with "." into the box in each way a user can. Each way must leave
// `shown` in the box; the last leaves it there with the focus in the box.
inline void EnterEveryWay(QLineEdit* box, const QString& text, const QString& shown) {
  box->setFocus();
  for (const Entry way : {Entry::Typed, Entry::Keypad, Entry::CtrlV, Entry::MenuPaste,
                          Entry::Dropped, Entry::Composed}) {
    EnterAfresh(box, text, way);
    EXPECT_EQ(box->text(), shown) << EntryName(way) << " " << text.toStdString();
  }
}

// Adds text behind the box's text in each way that brings a whole text at once; the box must
// refuse each, keeping its text.
inline void RefuseEveryWay(QLineEdit* box, const QString& text) {
  const QString shown = box->text();
  for (const Entry way : kWholeTextEntries) {
    box->end(false);
    EnterText(box, text, way);
    EXPECT_EQ(box->text(), shown) << EntryName(way) << " " << text.toStdString();
  }
}
