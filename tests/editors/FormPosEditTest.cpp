// The single-point editor window, opened as the point-table editor opens it, with scripted UI
// services.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>

#include "DecimalEntry.h"
#include "PlayModal.h"
#include "PosEditFixture.h"
#include "ScriptedUi.h"
#include "TabChain.h"
#include "WholeText.h"
#include "axisdata/Selection.h"
#include "editors/FormComEdit.h"
#include "editors/FormPosEdit.h"
#include "shell/Forms.h"

using namespace axisdata;
using editors::EditorText;
using editors::EditorTxt;
using editors::kCurrentRow;
using editors::kInPosRow;
using editors::kPositionRow;

namespace {

// The fixture gives each test the point data of one axis and a ScriptedUi. The ScriptedUi records
// every message box in `messages` and is given in `answers` the replies it returns to questions.
class FormPosEditTest : public PosEditFixture {
 protected:
  // The fixture data is set up first, and then both editor forms are registered so that Forms::Get
  // can build them by FormId.
  void SetUp() override {
    PosEditFixture::SetUp();
    editors::RegisterFormComEdit();
    editors::RegisterFormPosEdit();
  }

  // Flushing DeferredDelete events destroys any widget queued for deletion by the unload. That
  // happens before the base fixture tears its data down, so no editor window outlives a test.
  void TearDown() override {
    Forms::Unload(FormId::PosEdit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PosEditFixture::TearDown();
  }

  // The caller's order: the properties, then the window shown modal, where `user` plays the user.
  void ShowModalFor(std::int16_t page, const std::function<void(FormPosEdit&)>& user) {
    // The form is taken from the Forms registry. This also builds a new window after an Unload,
    // which the tests that open the editor twice rely on.
    FormPosEdit& form = Forms::Get<FormPosEdit>(FormId::PosEdit);
    form.SetAxNum(kAxis);
    form.SetPgNum(page);
    form.SetPointNum(kPoint);
    // The user callback runs inside the modal loop, so its checks see the live window. Any message
    // the window raises lands in `ui.messages`.
    PlayModal(ui, form, user);
  }

  // Return commits the typed text the way a user's Enter does. That commit runs the limit check
  // and reformats the box.
  static void Enter(QLineEdit* box, const QString& text) {
    TypeInto(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }

  // Messages add up across openings within one test, so a test that reopens the window clears them
  // between openings.
  ScriptedUi ui;
};

TEST_F(FormPosEditTest, TypedPositionsOutsideTheLimitsAreWarnedAboutAndClamped) {
  // The limits run from 0 to 10000 pulses. 12000 is clamped to 10000 and -5 to 0, each with one
  // warning. The pulse box keeps a leading blank in the sign place, while the unit box shows the
  // bare number.
  SetAxis(kPulseMotor, 0, 10000);
  ShowModalFor(0, [&](FormPosEdit& form) {
    EXPECT_EQ(form.LblAxNum->text(), "2");
    EXPECT_EQ(form.LblPtNum->text(), "3");
    Enter(form.Text2[kPositionRow], "12000");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, EditorText(EditorTxt::UpperLimitMessage));
    EXPECT_EQ(ui.messages[0].title, EditorText(EditorTxt::UpperLimitTitle));
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(form.Text2[kPositionRow]->text(), " 10000");
    EXPECT_EQ(form.Text4[kPositionRow]->text(), "10000");
    // The slider follows the clamped value, not the typed one.
    EXPECT_EQ(form.HScroll2[kPositionRow]->value(), form.HScroll2[kPositionRow]->maximum());

    Enter(form.Text2[kPositionRow], "-5");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, EditorText(EditorTxt::LowerLimitMessage));
    EXPECT_EQ(ui.messages[1].title, EditorText(EditorTxt::LowerLimitTitle));
    EXPECT_EQ(form.Text2[kPositionRow]->text(), " 0");
    EXPECT_EQ(form.HScroll2[kPositionRow]->value(), form.HScroll2[kPositionRow]->minimum());
  });
}

// Easy Edit in the point-table editor sets the three properties and reads the point once more,
// each a load; the point selected before (5) lies below the limits, the one opened above them.
TEST_F(FormPosEditTest, OpeningOnAPointBeyondTheLimitsWarnsOnceAboutThatPoint) {
  SetAxis(kPulseMotor, 0, 10000);
  Point()[kPCMD] = 12000;
  Point(5)[kPCMD] = -50;
  // The window is opened twice in the same way, so a warning that was repeated or lost on a second
  // load would show up here.
  for (int opening = 1; opening <= 2; ++opening) {
    // Point 5 holds -50, below the lower limit. Only the upper-limit message about kPoint may
    // appear, so a warning about point 5 would show as a second, lower-limit message.
    CurPoint = 5;
    FormPosEdit& form = Forms::Get<FormPosEdit>(FormId::PosEdit);
    form.SetAxNum(kAxis);
    form.SetPgNum(0);
    form.SetPointNum(kPoint);
    // This is the fourth load of the same window, and it still must not add a warning.
    form.ReadPointData(CurAxis, CurPoint, CurPage);
    PlayModal<FormPosEdit>(ui, form, [&](FormPosEdit& shown) {
      ASSERT_EQ(ui.messages.size(), 1u) << "opening " << opening;
      EXPECT_EQ(ui.messages[0].text, EditorText(EditorTxt::UpperLimitMessage));
      EXPECT_EQ(ui.messages[0].title, EditorText(EditorTxt::UpperLimitTitle));
      EXPECT_EQ(shown.Text2[kPositionRow]->text(), " 10000");
      Enter(shown.Text2[kPositionRow], "12000");  // a typed value is warned about as before
      EXPECT_EQ(ui.messages.size(), 2u);
      QTest::mouseClick(shown.CommandCansel, Qt::LeftButton);
    });
    // The Cancel click queued the window for deletion. Flushing it makes the next Get build a new
    // one, which has to warn again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui.messages.clear();
  }
}

TEST_F(FormPosEditTest, RelativeSliderMiddleIsNoMove) {
  // With CheckIncre on, the slider gives relative moves. Value 0 is the full -10000, and 16384,
  // the middle, is no move, shown as " 0" with the blank sign place.
  SetAxis(kPulseMotor, 0, 10000);
  ShowModalFor(0, [&](FormPosEdit& form) {
    form.CheckIncre->click();
    form.HScroll2[kPositionRow]->setValue(0);
    EXPECT_EQ(form.Text2[kPositionRow]->text(), "-10000");
    form.HScroll2[kPositionRow]->setValue(16384);
    EXPECT_EQ(form.Text2[kPositionRow]->text(), " 0");
    EXPECT_EQ(form.Text4[kPositionRow]->text(), "0");
  });
}

TEST_F(FormPosEditTest, PusherShowsTheForceRowAndHidesTheWidthSlider) {
  SetAxis(kUserLinear, 0, 10000);
  ShowModalFor(0, [&](FormPosEdit& form) {
    EXPECT_TRUE(form.Text2[kCurrentRow]->isHidden());
    EXPECT_FALSE(form.FrameStopDir->isEnabled());
    // Turning the stopper on swaps the width's unit box and slider for the force row and enables
    // the stop direction. Clicking it again restores all of this.
    form.CheckStopper->click();
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.Label10[kInPosRow], form.LblUnit10,
                                         form.Text4[kInPosRow], form.HScroll2[kInPosRow]}) {
      EXPECT_TRUE(w->isHidden());
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.Label10[kCurrentRow], form.Label7,
                                         form.Text2[kCurrentRow], form.HScroll2[kCurrentRow]}) {
      EXPECT_FALSE(w->isHidden());
    }
    EXPECT_TRUE(form.FrameStopDir->isEnabled() && form.OptionStopRvs->isEnabled());
    EXPECT_EQ(form.Text2[kInPosRow]->text(), " 10000");  // 32767 pulses, held to the widest width
    form.CheckStopper->click();
    EXPECT_TRUE(form.Text2[kCurrentRow]->isHidden());
    EXPECT_FALSE(form.HScroll2[kInPosRow]->isHidden());
    EXPECT_FALSE(form.FrameStopDir->isEnabled());
  });
}

TEST_F(FormPosEditTest, EndlessRotationStillsItsControlsAndIsWrittenWithItsDirection) {
  SetAxis(kRotary, 0, 35999);
  // The only answer is for the store question that OK raises.
  ui.answers = {platform::MsgAnswer::Ok};
  ShowModalFor(0, [&](FormPosEdit& form) {
    EXPECT_FALSE(form.OptCWRot->isVisible());
    // Endless rotation shows the direction options and disables every control that sets a
    // relative, limited or pushing move.
    form.CheckRotate->click();
    EXPECT_TRUE(form.OptCWRot->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{
             form.CheckIncre, form.HScroll2[kPositionRow], form.HScroll2[kInPosRow],
             form.Text4[kPositionRow], form.Text4[kInPosRow], form.CheckStopper}) {
      EXPECT_FALSE(w->isEnabled());
    }
    EXPECT_FALSE(form.FrameStopper->isEnabled());
    form.OptCWRot->click();
    QTest::mouseClick(form.CommandOK, Qt::LeftButton);
  });
  // After OK the mode word holds the rotation and its clockwise direction, and the window is
  // unloaded.
  EXPECT_EQ(Point()[kMXAC], 32);
  EXPECT_FALSE(Forms::IsLoaded(FormId::PosEdit));
}

TEST_F(FormPosEditTest, CancelInTheConfirmationWritesNothingAndEndsTheEdit) {
  SetAxis(kPulseMotor, 0, 10000);
  const AxisWords before = Words();
  // Cancel to the store question still closes the window. The words and both axis flags stay as
  // they were.
  ui.answers = {platform::MsgAnswer::Cancel};
  ShowModalFor(0, [&](FormPosEdit& form) {
    Enter(form.Text2[kPositionRow], "7000");
    QTest::mouseClick(form.CommandOK, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded(FormId::PosEdit));
  });
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, EditorText(EditorTxt::StoreQuestion));
  EXPECT_EQ(ui.messages[0].title, EditorText(EditorTxt::Store));
  EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Information);
  EXPECT_EQ(Words(), before);
  EXPECT_FALSE(AxisUnsaved[kAxis] || AxisUnsent[kAxis]);

  // The deletion is flushed so that the second opening gets a fresh window; this time Ok stores
  // 7000 and marks the axis both unsaved and unsent.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ui.answers = {platform::MsgAnswer::Ok};
  ShowModalFor(0, [&](FormPosEdit& form) {
    Enter(form.Text2[kPositionRow], "7000");
    QTest::mouseClick(form.CommandOK, Qt::LeftButton);
  });
  EXPECT_EQ(Point()[kPCMD], 7000);
  EXPECT_TRUE(AxisUnsaved[kAxis] && AxisUnsent[kAxis]);
}

TEST_F(FormPosEditTest, RefusedTurnsKeepTheWindowOpen) {
  SetAxis(kRotary, 0, 35999);
  // This mode word, the one the rotary-relative tab case uses, makes the turns box Text6 visible.
  Point()[kMXAC] = 8;
  ShowModalFor(0, [&](FormPosEdit& form) {
    ASSERT_FALSE(form.Text6->isHidden());
    form.Text6->setFocus();
    form.Text6->selectAll();
    QTest::keyClicks(form.Text6, "99999");
    // OK with a turn count out of range raises one message that starts with the typed count, and
    // the window stays open.
    QTest::mouseClick(form.CommandOK, Qt::LeftButton);
    EXPECT_TRUE(Forms::IsLoaded(FormId::PosEdit));
    EXPECT_TRUE(form.isVisible());
    // Escape closes the window without the store question, so only the refusal was shown and
    // nothing was stored.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(Forms::IsLoaded(FormId::PosEdit));
  });
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.substr(0, 13), "Turns: 99999\n");
  EXPECT_FALSE(AxisUnsaved[kAxis]);
}

TEST_F(FormPosEditTest, AnExtendedPageShowsItsNumberAndLocksTheBasePointRows) {
  // With four axes the form reports 12 pages. Page 2 is past the base page, so only the position
  // and speed rows stay editable.
  AxisCount = 4;
  SetAxis(kPulseMotor, 0, 10000);
  ShowModalFor(2, [&](FormPosEdit& form) {
    EXPECT_EQ(form.MaxPage(), 12);
    EXPECT_EQ(form.PgNum(), 2);
    EXPECT_FALSE(form.LblPgNum->isHidden());
    EXPECT_EQ(form.LblPgNum->text(), "2");
    for (const int row : {1, 3, 4, 6}) {
      EXPECT_FALSE(form.HScroll2[row]->isEnabled() || form.Text2[row]->isEnabled()) << row;
    }
    EXPECT_FALSE(form.CheckIncre->isEnabled() || form.CheckAccel->isEnabled());
    EXPECT_FALSE(form.CheckStopper->isEnabled() || form.FrameStopDir->isEnabled());
    EXPECT_TRUE(form.Text2[kPositionRow]->isEnabled() && form.HScroll2[2]->isEnabled());
    // Cancel on an extended page closes the window with no message.
    QTest::mouseClick(form.CommandCansel, Qt::LeftButton);
  });
  EXPECT_TRUE(ui.messages.empty());
}

// 2 mm a turn: speed code 7 shows "0.05" and acceleration code 7 "0.002", which read back as 8
// and 6, and a width of 0 shows as 1 pulse. Opened, gone through with Tab (each box commits as
// it loses the focus) and confirmed, the point keeps every word.
TEST_F(FormPosEditTest, OkWithNothingTypedKeepsEveryWord) {
  SetAxis(0x0A, 0, 10000);
  Point()[kPCMD] = 2501;
  Point()[kVCMD] = 7;
  Point()[kACMD] = 7;
  const AxisWords before = Words();
  ui.answers = {platform::MsgAnswer::Ok};
  ShowModalFor(0, [&](FormPosEdit& form) {
    EXPECT_EQ(form.Text2[editors::kSpeedRow]->text(), "0.05");
    // The focus reason is the one a Tab gives, so the first box behaves as if the user had tabbed
    // into it.
    form.Text2[kPositionRow]->setFocus(Qt::TabFocusReason);
    // Past Text4(0), Text2(1), Text4(1), speed and acceleration to the gain, then out of it.
    for (int tab = 0; tab < 7; ++tab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Landing on CheckAccel shows that the focus went into and out of every box, so each box
    // committed its unchanged text.
    EXPECT_EQ(QApplication::focusWidget(), form.CheckAccel);
    QTest::mouseClick(form.CommandOK, Qt::LeftButton);
  });
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, EditorText(EditorTxt::StoreQuestion));
  // Speed and acceleration stay at 7 although their texts read back as 8 and 6. A box whose text
  // was not changed is therefore not stored again from that text.
  EXPECT_EQ(Point()[kVCMD], 7);
  EXPECT_EQ(Point()[kACMD], 7);
  // Comparing word by word makes a failure name the word that changed.
  for (int k = 0; k < kAxisWords; ++k) EXPECT_EQ(Words()[k], before[k]) << "word " << k;
}

// Every number shows whole in its box, the push force too (100 of 180 is 55.56 %), and after
// Enter the servo gain shows the whole number it is stored as.
TEST_F(FormPosEditTest, EveryNumberShowsWholeInItsBox) {
  // These wide limits let a seven-digit negative position test the width of the pulse box.
  SetAxis(kUserLinear, -1000000, 1000000);
  Point()[kPCMD] = -999999;
  Point()[kMXAC] = 2;  // a push point shows its force
  Point()[kSPOW] = 100;
  ui.answers = {platform::MsgAnswer::Ok};
  ShowModalFor(0, [&](FormPosEdit& form) {
    EXPECT_EQ(form.Text2[kCurrentRow]->text(), " 55.6");
    Enter(form.Text2[editors::kGainRow], "7.4");
    // The gain box takes a fraction but shows, and stores, the whole number: 7.4 becomes 7.
    EXPECT_EQ(form.Text2[editors::kGainRow]->text(), " 7");
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
      // Hidden boxes take no room in the layout, so only the visible ones must fit their text.
      if (!box->isVisible()) continue;
      EXPECT_TRUE(ShowsWholeText(*box)) << box->text().toStdString();
    }
    QTest::mouseClick(form.CommandOK, Qt::LeftButton);
  });
  // The force shown as 55.6 does not replace the stored 100, because the box was never typed in.
  EXPECT_EQ(Point()[kSPOW], 100);
  EXPECT_EQ(Point()[kPLG0], 7);
}

// The European decimal sign: "." in a number box is a "," however it comes in (what cannot be
// part of a number never comes in), and a half is taken as a half, never as 5 and never refused
// (6.4 mm a turn, 0.008 mm a pulse).
struct DecimalCase {
  // The name names the test instance and is all that PrintTo prints.
  const char* name;
  std::int32_t mode;  // a push point shows row 4
  // This picks the number box under test from the opened form.
  std::function<QLineEdit*(FormPosEdit&)> box;
  // The text is typed with '.'. The box is expected to show it with ',' instead.
  const char* typed;
  // This is the index of the point word that the box stores into.
  int field;
  // The word expected after OK, in pulses or in the box's stored code.
  std::int32_t stored;
};

// googletest prints a parameter through PrintTo. Printing only the name keeps the std::function
// member out of failure output.
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.name; }

class PosEditDecimalSign : public FormPosEditTest,
                           public testing::WithParamInterface<DecimalCase> {};

TEST_P(PosEditDecimalSign, IsTypedWithThePoint) {
  const DecimalCase& c = GetParam();
  // The decimal sign is set before the window opens, so every number box shows and accepts ','.
  platform::SetDecimalSign(',');
  SetAxis(kUserLinear, 0, 10000);
  Point()[kMXAC] = c.mode;
  ui.answers = {platform::MsgAnswer::Ok};
  ShowModalFor(0, [&](FormPosEdit& form) {
    QLineEdit* box = c.box(form);
    EnterEveryWay(box, c.typed, QString(c.typed).replace('.', ','));
    RefuseEveryWay(box, "e3");  // no exponent
    RefuseEveryWay(box, "-1");  // a minus only where the number begins
    // Return commits the value that EnterEveryWay left in the box, before OK stores it.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::mouseClick(form.CommandOK, Qt::LeftButton);
  });
  // A refused key or a misread half would raise a message, so only the store question may appear.
  ASSERT_EQ(ui.messages.size(), 1u);  // the confirmation only
  EXPECT_EQ(Point()[c.field], c.stored);
}

// At 0.008 mm a pulse, 1.5 mm is 187.5 pulses, which is stored as 188, while 2500.5 typed in
// pulses is stored as 2500. In both cases a half is read as a half and never as 5.
INSTANTIATE_TEST_SUITE_P(
    EveryNumberBox, PosEditDecimalSign,
    testing::Values(
        DecimalCase{"PositionInPulses", 0, [](FormPosEdit& f) { return f.Text2[0]; }, "2500.5",
                    kPCMD, 2500},
        DecimalCase{"PositionInUnits", 0, [](FormPosEdit& f) { return f.Text4[0]; }, "1.5",
                    kPCMD, 188},
        DecimalCase{"WidthInUnits", 0, [](FormPosEdit& f) { return f.Text4[1]; }, "1.5", kINP,
                    188},
        DecimalCase{"Speed", 0, [](FormPosEdit& f) { return f.Text2[2]; }, "1.5", kVCMD, 70},
        DecimalCase{"Acceleration", 0, [](FormPosEdit& f) { return f.Text2[3]; }, "0.15", kACMD,
                    138},
        DecimalCase{"PushForce", 2, [](FormPosEdit& f) { return f.Text2[4]; }, "1.5", kSPOW, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Tab goes row by row, each from left to right, then down the options' left column and the
// pusher group beside it, then to the buttons; it passes what is hidden or disabled.
struct TabCase {
  const char* name;
  // The axis code passed to SetAxis.
  int code;
  // The mode word that decides which rows and options are shown.
  std::int32_t mode;
  // The widgets in the order Tab must visit them, each with the name a failure prints.
  std::function<NamedWidgets(FormPosEdit&)> stops;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class PosEditTabOrder : public FormPosEditTest, public testing::WithParamInterface<TabCase> {};

TEST_P(PosEditTabOrder, FollowsTheLayout) {
  const TabCase& c = GetParam();
  // Rotary axes get the 0 to 35999 range that the other rotary tests use; every other axis gets 0
  // to 10000.
  SetAxis(c.code, 0, c.code == kRotary ? 35999 : 10000);
  Point()[kMXAC] = c.mode;
  ShowModalFor(0, [&](FormPosEdit& form) {
    const NamedWidgets stops = c.stops(form);
    // Both sides are lists of names, so a failure shows where the Tab order leaves the layout.
    EXPECT_EQ(TabStops(stops), Names(stops));
  });
}

// Both tab cases end at OK and then Cancel.
NamedWidgets Buttons(FormPosEdit& f) {
  return {{"CommandOK", f.CommandOK}, {"CommandCansel", f.CommandCansel}};
}

INSTANTIATE_TEST_SUITE_P(
    Points, PosEditTabOrder,
    testing::Values(
        TabCase{"LinearPush", kUserLinear, 2,
                [](FormPosEdit& f) {
                  // In push mode the width's unit box is hidden, so Tab goes from Text2(1) to
                  // speed. The force box Text2(4) and the forward stop option then join the chain.
                  return Join({{{"Text2(0)", f.Text2[0]},
                                {"Text4(0)", f.Text4[0]},
                                {"Text2(1)", f.Text2[1]},
                                {"Text2(2)", f.Text2[2]},
                                {"Text2(3)", f.Text2[3]},
                                {"Text2(4)", f.Text2[4]},
                                {"Text2(6)", f.Text2[6]},
                                {"CheckAccel", f.CheckAccel},
                                {"CheckStopper", f.CheckStopper},
                                {"OptionStopFwd", f.OptionStopFwd}},
                               Buttons(f)});
                }},
        TabCase{"RotaryRelative", kRotary, 8,
                [](FormPosEdit& f) {
                  // A rotary point adds the turns box Text6 after the position and the relative
                  // and rotation options. It has no force row and no stop direction.
                  return Join({{{"Text2(0)", f.Text2[0]},
                                {"Text4(0)", f.Text4[0]},
                                {"Text6", f.Text6},
                                {"Text2(1)", f.Text2[1]},
                                {"Text4(1)", f.Text4[1]},
                                {"Text2(2)", f.Text2[2]},
                                {"Text2(3)", f.Text2[3]},
                                {"Text2(6)", f.Text2[6]},
                                {"CheckAccel", f.CheckAccel},
                                {"CheckIncre", f.CheckIncre},
                                {"CheckRotate", f.CheckRotate},
                                {"CheckStopper", f.CheckStopper}},
                               Buttons(f)});
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every caption gets the room it needs. With VUZ_SCREENSHOT_DIR set the dialog of a linear push
// point and of a rotary relative point are saved there for a look.
TEST_F(FormPosEditTest, EveryCaptionFits) {
  struct Shot {
    int code;
    std::int32_t mode;
    const char* file;
  };
  for (const Shot& shot :
       {Shot{kUserLinear, 2, "posedit-linear.png"}, Shot{kRotary, 8 + 1, "posedit-rotary.png"}}) {
    SetAxis(shot.code, 0, shot.code == kRotary ? 35999 : 10000);
    Point()[kMXAC] = shot.mode;
    Point()[kPCMD] = 4000;
    Point()[kVCMD] = 1000;
    Point()[kACMD] = 300;
    Point()[kSPOW] = 90;
    Point()[kPLG0] = 6;
    FormPosEdit& form = Forms::Get<FormPosEdit>(FormId::PosEdit);
    form.SetAxNum(kAxis);
    form.SetPgNum(0);
    form.SetPointNum(kPoint);
    // The window is shown without a modal loop so that its widget sizes can be measured right
    // away.
    form.show();
    QApplication::processEvents();
    for (QWidget* w : form.findChildren<QWidget*>()) {
      // Only captioned widgets are measured here. Edit boxes are checked for whole text elsewhere,
      // and sliders have no caption.
      if (!w->isVisible() || qobject_cast<QLineEdit*>(w) || qobject_cast<QScrollBar*>(w)) continue;
      EXPECT_GE(w->width(), w->minimumSizeHint().width())
          << shot.file << " " << w->metaObject()->className();
    }
    // The screenshot is saved only when the variable is set, and a failed save fails the test.
    if (const char* dir = std::getenv("VUZ_SCREENSHOT_DIR")) {
      EXPECT_TRUE(form.grab().save(QString::fromUtf8(dir) + "/" + shot.file));
    }
    // Each shot unloads and flushes its window, so the next shot builds a new one for its own
    // axis.
    Forms::Unload(FormId::PosEdit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Values inside the limits must open both windows without any message.
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
