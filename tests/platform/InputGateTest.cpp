// The gate between the user and the windows while a loop runs (the test program installs it as
// the program does): real input to a window is dropped, but for the windows the loop shows.
#include "platform/InputGate.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <chrono>
#include <functional>
#include <ostream>

#include "GridInput.h"
#include "WindowInput.h"
#include "axisdata/TransferLoop.h"
#include "platform/CellEditor.h"
#include "platform/FlexGrid.h"
#include "platform/ModalDialog.h"
#include "platform/QtUiServices.h"

namespace {

using namespace window_input;

// A window that counts what reached it: clicks, typed text, a shortcut, the wheel, the close box.
struct Window : QWidget {
  explicit Window(Qt::WindowModality modality = Qt::NonModal) {
    setWindowModality(modality);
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
    CloseAsTheUser(*this);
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

// The progress window is modal to the window whose loop it shows; the others stay closed.
TEST(InputGate, AWindowTheLoopShowsTakesItsInput) {
  for (const Qt::WindowModality modality : {Qt::NonModal, Qt::WindowModal}) {
    SCOPED_TRACE(modality);
    Window other;
    Window own(modality);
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
}

TEST(InputGate, AWindowThatClosesItselfDuringALoopCloses) {
  Window window;
  const axisdata::LoopScope running;
  window.close();
  EXPECT_EQ(window.closes, 1);
}

// A window whose grid cell is being edited, as in the main window: the grid taking the focus
// takes the open edit into the cell. A list beside it.
struct EditingWindow : QWidget {
  EditingWindow() {
    resize(400, 200);
    grid->setGeometry(0, 0, 300, 200);
    list->setGeometry(310, 10, 80, 24);
    grid->SetCols(4);
    grid->SetRows(40);  // more than fit: the wheel scrolls
    list->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    connect(grid, &platform::FlexGrid::GotFocus, [this] { editor.Commit(); });
    show();
    activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    grid->SetCurrentCell(1, 1);
    editor.Begin(QStringLiteral("CD"), true);
  }

  // What input could change.
  struct State {
    QWidget* focus;
    QString boxText, cellText;
    bool editing;
    int row, col, topRow, listIndex;
    bool operator==(const State&) const = default;
  };
  State Now() const {
    return {QApplication::focusWidget(), box->text(), grid->TextMatrix(1, 1), editor.Editing(),
            grid->Row(), grid->Col(), grid->TopRow(), list->currentIndex()};
  }

  platform::FlexGrid* grid = new platform::FlexGrid(this);
  QLineEdit* box = new QLineEdit(this);
  QComboBox* list = new QComboBox(this);
  platform::CellEditor editor{*grid, *box, StoringRules()};

 private:
  platform::CellEditRules StoringRules() {
    platform::CellEditRules rules;
    rules.commit = [this](int row, int col, const QString& text) {
      grid->SetTextMatrix(row, col, text);
    };
    return rules;
  }
};

void PrintTo(const EditingWindow::State& s, std::ostream* os) {
  *os << "focus " << (s.focus ? s.focus->metaObject()->className() : "none") << ", box \""
      << s.boxText.toStdString() << "\"" << (s.editing ? " open" : " closed") << ", cell \""
      << s.cellText.toStdString() << "\", current " << s.row << "," << s.col << ", top row "
      << s.topRow << ", list " << s.listIndex;
}

struct FocusCase {
  const char* name;
  std::function<void(EditingWindow&)> input;
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class LoopInput : public testing::TestWithParam<FocusCase> {};

// Qt moves the focus on a click (and on the wheel over a list) before the input reaches any
// widget, so the gate must stop it at the window.
TEST_P(LoopInput, MovesNoFocusAndChangesNothingButActsOnceTheLoopHasEnded) {
  EditingWindow window;
  const EditingWindow::State before = window.Now();
  ASSERT_EQ(before.focus, window.box);
  {
    const axisdata::LoopScope running;
    GetParam().input(window);
  }
  EXPECT_EQ(window.Now(), before);
  GetParam().input(window);
  EXPECT_NE(window.Now(), before);  // the same input is real: it acts when no loop runs
}

QPoint OtherCell(EditingWindow& w) { return GridInput::CellCentre(*w.grid, 2, 2); }

INSTANTIATE_TEST_SUITE_P(
    RealInput, LoopInput,
    testing::Values(
        FocusCase{"ClickOnAnotherCell",
                  [](EditingWindow& w) { Click(*w.grid->viewport(), OtherCell(w)); }},
        FocusCase{"WheelOverAnotherCell",
                  [](EditingWindow& w) { TurnWheel(*w.grid->viewport(), OtherCell(w)); }},
        FocusCase{"ClickOnTheList",
                  [](EditingWindow& w) { Click(*w.list, w.list->rect().center()); }},
        FocusCase{"WheelOverTheList",
                  [](EditingWindow& w) { TurnWheel(*w.list, w.list->rect().center()); }},
        FocusCase{"TabKey", [](EditingWindow& w) { Key(w, Qt::Key_Tab); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Hides the modal window still up after a while: one that cannot be answered or close fails
// the test instead of hanging it.
struct Watchdog {
  Watchdog() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        hung = true;
        modal->hide();
      }
    });
    timer.start(std::chrono::seconds(5));
  }
  QTimer timer;
  bool hung = false;
};

// Nothing else runs meanwhile, so a modal window shown during a loop is the loop's own: the user
// answers it and it closes itself, however it was shown.
TEST(InputGate, AModalWindowShownDuringALoopIsAnsweredAndClosesItself) {
  Window window;
  platform::QtUiServices ui;
  const axisdata::LoopScope running;
  const Watchdog watchdog;

  QTimer::singleShot(0, [] { Key(*QApplication::activeModalWidget(), Qt::Key_N); });
  EXPECT_EQ(ui.MessageBox("Go on?", platform::MsgButtons::YesNo, platform::MsgIcon::Question, ""),
            platform::MsgAnswer::No);

  QMessageBox plain(QMessageBox::Question, QStringLiteral("VUZOvid"), QStringLiteral("Go on?"),
                    QMessageBox::Yes | QMessageBox::No, &window);
  QTimer::singleShot(0, [&plain] { Key(plain, Qt::Key_N); });
  EXPECT_EQ(plain.exec(), QMessageBox::No);

  struct Dialog : platform::ModalDialog {
    void showEvent(QShowEvent*) override { QTimer::singleShot(0, this, &QDialog::accept); }
  } accepting;
  ui.ShowModal(accepting);
  EXPECT_EQ(accepting.result(), QDialog::Accepted);

  EXPECT_FALSE(watchdog.hung);
}

}  // namespace
