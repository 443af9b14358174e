// The progress window in front of the window whose loop it shows, with the keyboard on Cancel.
#include "shell/FormMsg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <ostream>
#include <vector>

#include "WindowInput.h"
#include "axisdata/TransferLoop.h"

namespace {

// A window that starts a loop (disabled meanwhile, as the windows do) and the progress window.
class FormMsgTest : public testing::Test {
 protected:
  void SetUp() override {
    axisdata::TransferCancel = false;
    owner.resize(500, 300);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    msg.Form_Load();
    owner.setEnabled(false);
  }

  // Qt's own idea of the active window, which follows the window system's.
  static bool BecomesActive(QWidget& window) {
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
  }

  QWidget owner;
  FormMsg msg;
  const axisdata::LoopScope running;
};

TEST_F(FormMsgTest, ShowsInFrontOfTheActiveWindowWithTheKeyboardOnCancel) {
  const QPoint centred = msg.pos();
  msg.Begin("Please start to upload from Gateway.", 0, true);
  ASSERT_TRUE(BecomesActive(msg));
  EXPECT_EQ(msg.windowHandle()->transientParent(), owner.windowHandle());
  EXPECT_EQ(msg.windowModality(), Qt::WindowModal);
  EXPECT_EQ(QApplication::focusWidget(), msg.BtnCommand);
  EXPECT_EQ(msg.pos(), centred);

  // A click on the disabled window: the window manager gives it the keyboard, which comes back.
  std::vector<QWindow*> focus;
  const QMetaObject::Connection watch = QObject::connect(
      qApp, &QGuiApplication::focusWindowChanged, [&focus](QWindow* w) { focus.push_back(w); });
  owner.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([&focus] { return focus.size() >= 2; }, 500));
  QObject::disconnect(watch);
  EXPECT_EQ(focus, (std::vector<QWindow*>{owner.windowHandle(), msg.windowHandle()}));

  msg.End();
  EXPECT_TRUE(BecomesActive(owner));  // and goes back where it came from
}

struct KeyCase {
  const char* name;
  Qt::Key key;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class CancelKey : public FormMsgTest, public testing::WithParamInterface<KeyCase> {};

// Enter and Space reach Cancel once it can act, also when it was disabled as the window came.
TEST_P(CancelKey, EndsTheWaitOnceCancelIsEnabled) {
  msg.Begin("Now, Preparing the data to download.", 305, false);
  ASSERT_TRUE(BecomesActive(msg));
  window_input::Key(msg, GetParam().key);
  EXPECT_FALSE(axisdata::TransferCancel);
  msg.SetCancellable(true);
  window_input::Key(msg, GetParam().key);
  EXPECT_TRUE(axisdata::TransferCancel);
}

INSTANTIATE_TEST_SUITE_P(Keys, CancelKey,
                         testing::Values(KeyCase{"Return", Qt::Key_Return},
                                         KeyCase{"Enter", Qt::Key_Enter},
                                         KeyCase{"Space", Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
