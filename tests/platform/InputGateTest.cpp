// The gate between the user and the windows while a loop runs (the test program installs it as
// the program does): real input to a window is dropped, but for the windows the loop shows.
#include "platform/InputGate.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "axisdata/TransferLoop.h"
#include "platform/QtUiServices.h"

namespace {

// A window that counts what reached it: clicks, typed text, a shortcut, the wheel, the close box.
struct Window : QWidget {
  Window() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(button);
    layout->addWidget(box);
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    addAction(action);
    connect(button, &QPushButton::clicked, [this] { ++clicks; });
    connect(action, &QAction::triggered, [this] { ++shortcuts; });
    show();
    activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
  }

  void wheelEvent(QWheelEvent*) override { ++wheels; }
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    event->ignore();
  }

  // Plays the user once on every control.
  void TryInput() {
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
    QWheelEvent wheel(QPointF(5, 5), mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(this, &wheel);
    close();
  }

  QPushButton* button = new QPushButton(QStringLiteral("Go"), this);
  QLineEdit* box = new QLineEdit(this);
  int clicks = 0, shortcuts = 0, wheels = 0, closes = 0;
};

TEST(InputGate, WhileALoopRunsAWindowTakesNoInputAndAfterItTakesAllAgain) {
  Window window;
  {
    const axisdata::LoopScope running;
    window.TryInput();
  }
  EXPECT_EQ(window.clicks, 0);
  EXPECT_EQ(window.box->text(), "");
  EXPECT_EQ(window.shortcuts, 0);
  EXPECT_EQ(window.wheels, 0);
  EXPECT_EQ(window.closes, 0);
  EXPECT_TRUE(window.isVisible());

  window.activateWindow();
  window.TryInput();
  EXPECT_EQ(window.clicks, 1);
  EXPECT_EQ(window.box->text(), "12");
  EXPECT_EQ(window.shortcuts, 1);
  EXPECT_EQ(window.wheels, 1);
  EXPECT_EQ(window.closes, 1);
}

TEST(InputGate, AWindowTheLoopShowsTakesItsInput) {
  Window other;
  Window own;
  platform::LetInputThrough(own);
  const axisdata::LoopScope running;
  own.TryInput();
  other.TryInput();
  EXPECT_EQ(own.clicks, 1);
  EXPECT_EQ(own.box->text(), "12");
  EXPECT_EQ(own.closes, 1);
  EXPECT_EQ(other.clicks, 0);
  EXPECT_EQ(other.box->text(), "");
  EXPECT_EQ(other.closes, 0);
}

TEST(InputGate, AMessageBoxAskedForInsideALoopIsAnswered) {
  Window window;
  platform::QtUiServices ui;
  QTimer::singleShot(0, [] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_N);  // the No button's accelerator
  });
  const axisdata::LoopScope running;
  EXPECT_EQ(ui.MessageBox("Go on?", platform::MsgButtons::YesNo, platform::MsgIcon::Question, ""),
            platform::MsgAnswer::No);
}

}  // namespace
