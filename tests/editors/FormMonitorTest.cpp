// The monitor window over a gateway of fixed words: its designed state, what the ticks paint,
// the axis choice, the bit hint, and how it ends the program.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "axisdata/Selection.h"
#include "EveryInput.h"
#include "MonitorFakes.h"
#include "ShellFixture.h"
#include "axisdata/Tables.h"
#include "editors/FormMonitor.h"

namespace {

// Lamp and label colours the tests compare with; the stale pair is what a reading turns to once
// the gateway stops answering.
const QColor kBrightGreen(0, 255, 0);
const QColor kDarkGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kStaleGrey(192, 192, 192);
const QColor kStaleText(128, 128, 128);

// Reads the fill colour from the palette's Window role, so it only reflects what the window sets
// through the palette.
QColor Background(const QLabel* label) { return label->palette().color(QPalette::Window); }
QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Hands the window's reads to the test's fake gateway.
struct ReaderProxy : editors::WordReader {
  // Keeps a reference, not a copy, so words the test edits later reach the window's next read.
  explicit ReaderProxy(FakeReader& fake) : fake(fake) {}
  std::optional<std::int32_t> Read(std::int16_t axis, std::uint16_t address) override {
    return fake.Read(axis, address);
  }
  FakeReader& fake;
};

// Hands the window's line to the test's fake one.
struct LineProxy : editors::SerialLine {
  // Like the reader proxy, it forwards by reference, so flags the test sets on the fake line take
  // effect at the window's next check.
  explicit LineProxy(FakeLine& fake) : fake(fake) {}
  bool Lost() override { return fake.Lost(); }
  Reopening Reopen() override { return fake.Reopen(); }
  FakeLine& fake;
};

using Reopening = editors::SerialLine::Reopening;

// Fixture that builds the monitor from proxies over its own fake gateway and fake line, so each
// test can change words and line state after the window exists and still have every later read see
// the change.
class FormMonitorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    axisdata::InitActuatorTables();
    // Registers the factory that builds the window. Tests change words and axis counts before
    // their first Monitor() call so that the load itself sees them.
    Forms::Register(FormId::Monitor, [this] {
      return new FormMonitor(std::make_unique<ReaderProxy>(gateway),
                             std::make_unique<LineProxy>(line));
    });
    // The ended flag records that the last form was unloaded, which is how the exit tests see the
    // program end. TearDown clears the callback because it captures this fixture.
    Forms::SetOnAllUnloaded([this] { ended = true; });
    // Seeds each address the monitor reads with zero, so every read answers. Address 0x8040 starts
    // with both halves set, so both link labels start Online.
    for (std::uint16_t word : {0x0017, 0xFD46, 0x9010, 0xA000, 0x7400, 0x8011, 0x8033, 0x7001}) {
      gateway.words[word] = 0;
    }
    gateway.words[0x8040] = 0x00010001;
  }

  void TearDown() override {
    Forms::SetOnAllUnloaded({});
    ShellTest::TearDown();
  }

  FormMonitor& Monitor() { return Forms::Get<FormMonitor>(FormId::Monitor); }

  // Ticks until `step` is the next to run.
  void TickTo(std::int16_t step) {
    FormMonitor& monitor = Monitor();
    // Bounded at eight ticks, so a step that never comes fails the assertion below instead of
    // looping forever.
    for (int n = 0; n < 8 && monitor.Polling().PollStep() != step; ++n) monitor.Timer1_Timer();
    ASSERT_EQ(monitor.Polling().PollStep(), step);
  }

  static void MoveMouseOver(QWidget* widget) {
    // A buttonless move at local point (2, 2). sendEvent delivers it at once, so the hint's state
    // can be checked on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }

  FakeReader gateway;
  FakeLine line;
  bool ended = false;
};

// The only message text the lost-line tests allow.
constexpr const char* kLostLineText =
    "The serial line of COM1 was lost and could not be opened again.";

}  // namespace

TEST_F(FormMonitorTest, LoadShowsTheDesignedPanelAndStartsTheTimer) {
  axisdata::AxisCount = 3;
  // Without this word the unit set-up cannot finish, so the designed "mm" stays in LblUnit.
  gateway.words.erase(0x0017);
  FormMonitor& m = Monitor();
  EXPECT_EQ(m.windowTitle(), "Gateway Monitor");
  EXPECT_EQ(m.LblNetworkCap->text(), "FieldBUS");
  EXPECT_EQ(m.LblSIOCap->text(), "SIO");
  const std::pair<QString, QString> captions[] = {
      {m.FrameAx->title(), "AxisNumber"},
      {m.FrameStat->title(), "Servo monitor"},
      {m.FrmAlm->title(), "Alarm"},
      {m.LblAlm0->text(), "Alarm code"},
      {m.LblAlmAdr->text(), "Address"},
      {m.LblPosCap->text(), "Position monitor"},
      {m.LblPtNoCap->text(), "Popsition No."},
      {m.LblInstPnoCap->text(), "Position No. of Unified Axes"},
      {m.LblAlmHysCap->text(), "Alarm History"},
      {m.FrmGrPFIN->title(), "All axes' completion of positioning"},
      {m.FrmGrAlm->title(), "All axes' alarm status"},
      {m.CmdExit->text(), "Exit"},
      {m.Label23[0]->text(), " STAT   bit"},
      {m.Label23[3]->text(), "   P O    bit"},
      {m.BitLED[0]->text(), "0 "},
      {m.BitLED[15]->text(), "7"},
      {m.LblGrPFIN[15]->text(), "F"},
      {m.LblGrAlm[10]->text(), "A"},
      {m.LblHysID[7]->text(), "7"},
      {m.LblAlmHys[5]->text(), "AlmHys5"},
      {m.LblAbs1->text(), "-1234567890"},
      {m.LblPtNo->text(), "-1234567890"},
      {m.LblInstPno->text(), "-1234567890"},
      {m.LblUnit->text(), "mm"},  // no type word yet: the unit set-up did not finish
  };
  // Each pair puts the shown text first and the designed caption second, so a failure prints both.
  for (const auto& [shown, designed] : captions) EXPECT_EQ(shown, designed);

  // An AxisCount of 3 gives items "0" to "2"; the selection starts at axis 0.
  EXPECT_EQ(m.ComboAxis->count(), 3);
  EXPECT_EQ(m.ComboAxis->itemText(2), "2");
  EXPECT_EQ(axisdata::CurAxis, 0);
  EXPECT_TRUE(m.Timer1->isActive());
  EXPECT_EQ(m.Timer1->interval(), 10);
  // isVisibleTo checks the hint against the window itself, so it works before the window is shown.
  EXPECT_FALSE(m.BitText->isVisibleTo(&m));

  for (QLabel* lamp : m.BitLED) EXPECT_EQ(Background(lamp), kBrightGreen);
  for (QLabel* lamp : m.LblGrAlm) EXPECT_EQ(Background(lamp), kBrightGreen);
  EXPECT_EQ(Background(m.LblNetwork), kBrightGreen);
  EXPECT_EQ(Background(m.LblSIO), kBrightGreen);
  EXPECT_EQ(Background(m.LblAlm0), kRed);
  // The cyan a live position reading keeps. The stale test compares against it after the gateway
  // answers again.
  EXPECT_EQ(Background(m.LblAbs1), QColor(0, 255, 255));
  EXPECT_EQ(Background(m.LblUnit), QColor(0, 0, 255));
  EXPECT_EQ(m.LblUnit->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_EQ(Background(m.LblSIOCap), QColor(128, 255, 255));
  EXPECT_EQ(Background(m.LblHysID[0]), QColor(128, 255, 255));

  for (QWidget* w : {static_cast<QWidget*>(m.FrameStat), static_cast<QWidget*>(m.LblAlmHys[3]),
                     static_cast<QWidget*>(m.LblPtNoCap)}) {
    EXPECT_TRUE(w->font().bold());
    EXPECT_EQ(w->font().pointSize(), 9);
  }
  EXPECT_FALSE(m.BitLED[3]->font().bold());  // inside the frame, not in its font
  EXPECT_FALSE(m.CmdExit->font().bold());
  EXPECT_EQ(m.CmdExit->font().pointSize(), 11);
}

TEST_F(FormMonitorTest, TicksPaintTheLinksTheStatusLampsAndTheAlarmCode) {
  gateway.words[0x8040] = 0x00010000;
  // With bits 0 and 31 set, exactly lamps 7 and 24 light bright green and the other 30 stay dark
  // green, as the loop below checks.
  gateway.words[0x9010] = static_cast<std::int32_t>(0x80000001u);
  FormMonitor& m = Monitor();
  m.Timer1_Timer();
  EXPECT_EQ(m.LblNetwork->text(), "Offline");
  EXPECT_EQ(Background(m.LblNetwork), kRed);
  EXPECT_EQ(m.LblSIO->text(), "Online");
  EXPECT_EQ(Background(m.LblSIO), kBrightGreen);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(Background(m.BitLED[i]), i == 7 || i == 24 ? kBrightGreen : kDarkGreen) << i;
  }
  EXPECT_EQ(m.LblAlm0->text(), "Normal : 00");
  EXPECT_EQ(Background(m.LblAlm0), kBrightGreen);

  gateway.words[0x8040] = 0x00000001;
  m.Timer1_Timer();
  EXPECT_EQ(m.LblSIO->text(), "Offline");
  EXPECT_EQ(Background(m.LblSIO), kRed);
}

TEST_F(FormMonitorTest, ASilentGatewayGreysEveryReadingWhichComesBackLiveAsItIsReadAgain) {
  gateway.words[0x7400] = 1600;
  FormMonitor& m = Monitor();
  // Runs up to the history step and one tick past it, so every reading has been painted once
  // before the gateway goes silent.
  TickTo(editors::MonitorPolling::kHistory);
  m.Timer1_Timer();  // a whole cycle: every reading has been shown
  const QString position = m.LblAbs1->text();

  // With the word gone, the fake read returns no value. One tick then greys every reading in the
  // list below and sets both links Offline.
  gateway.words.erase(0x8040);
  m.Timer1_Timer();
  EXPECT_EQ(m.LblNetwork->text(), "Offline");
  EXPECT_EQ(Background(m.LblNetwork), kRed);
  EXPECT_EQ(m.LblSIO->text(), "Offline");
  const QLabel* readings[] = {m.BitLED[0],  m.BitLED[31], m.LblGrPFIN[0], m.LblGrAlm[15],
                              m.LblAlm0,    m.LblAlmAdr,  m.LblAbs1,      m.LblPtNo,
                              m.LblInstPno, m.LblAlmHys[0]};
  // Reports the index on failure, so the label that failed to grey can be found in the readings
  // array.
  for (std::size_t i = 0; i < std::size(readings); ++i) {
    EXPECT_EQ(Background(readings[i]), kStaleGrey) << i;
    EXPECT_EQ(TextColour(readings[i]), kStaleText) << i;
  }
  EXPECT_EQ(m.LblAbs1->text(), position);  // the last reading stays, greyed

  gateway.words[0x8040] = 0x00010001;
  m.Timer1_Timer();  // the status word
  EXPECT_EQ(m.LblNetwork->text(), "Online");
  EXPECT_EQ(m.LblSIO->text(), "Online");
  EXPECT_EQ(Background(m.BitLED[0]), kDarkGreen);
  EXPECT_EQ(Background(m.LblAlm0), kBrightGreen);
  EXPECT_NE(TextColour(m.LblAlm0), kStaleText);
  EXPECT_EQ(Background(m.LblAbs1), kStaleGrey);  // not read again yet
  // The position label turns cyan again only when the polling cycle reaches its own step.
  TickTo(editors::MonitorPolling::kUnifiedPoint);
  EXPECT_EQ(Background(m.LblAbs1), kCyan);
  EXPECT_NE(TextColour(m.LblAbs1), kStaleText);
}

TEST_F(FormMonitorTest, TheGroupWordLightsTheAxesLampsWithinTheAxisCount) {
  axisdata::AxisCount = 3;
  // With AxisCount 3, alarm lamp 0 is bright, lamps 1 and 2 are red, and lamps 3 to 15 stay dark.
  // Completion lamp 15 lights from bit 31 regardless of the count.
  gateway.words[0x8033] = static_cast<std::int32_t>(0x80000001u);  // axis 15 done, axis 0 free
  TickTo(editors::MonitorPolling::kGroupLamps);
  FormMonitor& m = Monitor();
  m.Timer1_Timer();
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(Background(m.LblGrPFIN[k]), k == 15 ? kBrightGreen : kDarkGreen) << k;
    const QColor alarm = k == 0 ? kBrightGreen : k < 3 ? kRed : kDarkGreen;
    EXPECT_EQ(Background(m.LblGrAlm[k]), alarm) << k;
  }

  axisdata::AxisCount = 16;
  // With all 16 axes counted and only bit 15 set, alarm lamp 15 is bright and the other fifteen
  // are red.
  gateway.words[0x8033] = 0x00008000;
  TickTo(editors::MonitorPolling::kGroupLamps);
  m.Timer1_Timer();
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(Background(m.LblGrAlm[k]), k == 15 ? kBrightGreen : kRed) << k;
  }
}

TEST_F(FormMonitorTest, ChoosingAxisARunsTheUnitSetUpForAxis10BeforeTheNextTick) {
  axisdata::AxisCount = 16;
  FormMonitor& m = Monitor();
  gateway.reads.clear();
  gateway.words[0x0017] = 0x02;   // degrees, factor A = 3
  gateway.words[0xFD46] = 0x300;
  // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand to act like a
  // user's choice.
  m.ComboAxis->setCurrentIndex(10);
  emit m.ComboAxis->activated(10);
  EXPECT_EQ(axisdata::CurAxis, 10);
  // The set-up reads each of the two words twice, in this order, all for axis 10, before the
  // handler returns.
  EXPECT_EQ(gateway.reads, (std::vector<FakeReader::AxisRead>{
                               {10, 0x0017}, {10, 0x0017}, {10, 0xFD46}, {10, 0xFD46}}));
  EXPECT_EQ(m.LblUnit->text(), "deg");
  EXPECT_TRUE(m.Timer1->isActive());
  gateway.reads.clear();
  m.Timer1_Timer();
  // The tick right after the choice already reads for axis 10.
  EXPECT_EQ(gateway.reads.back(), (FakeReader::AxisRead{10, 0x901A}));
}

TEST_F(FormMonitorTest, TheTimerTicksSeldomWhileNothingComesAndFastAgainWhenTheGatewayAnswers) {
  using editors::MonitorPolling;
  shell::ComPortName = "COM1";
  FormMonitor& m = Monitor();
  m.Timer1_Timer();
  EXPECT_EQ(m.Timer1->intervalAsDuration(), MonitorPolling::kTick);
  gateway.words.erase(0x8040);  // the gateway falls silent
  // Runs one tick more than the quick allowance, so the timer must have slowed to the silent
  // interval.
  for (int tick = 0; tick <= MonitorPolling::kQuickSilentTicks; ++tick) m.Timer1_Timer();
  EXPECT_EQ(m.Timer1->intervalAsDuration(), MonitorPolling::kSilentTick);
  line.lost = true;  // and the adapter is pulled out
  line.otherwise = Reopening::NoDevice;
  m.Timer1_Timer();
  // A lost line that cannot be reopened slows the timer further but does not stop it.
  EXPECT_EQ(m.Timer1->intervalAsDuration(), MonitorPolling::kLostLineTick);
  EXPECT_TRUE(m.Timer1->isActive());

  line.otherwise = Reopening::Opened;  // plugged in again, the gateway answering
  gateway.words[0x8040] = 0x00010001;
  // A single tick that both reopens the line and reads an answer brings the fast interval back.
  m.Timer1_Timer();
  EXPECT_EQ(m.LblSIO->text(), "Online");
  EXPECT_EQ(m.Timer1->intervalAsDuration(), MonitorPolling::kTick);
  EXPECT_TRUE(m.Timer1->isActive());
}

TEST_F(FormMonitorTest, PointingAtLamp19ShowsItsBitAndPointingAtTheFrameHidesIt) {
  FormMonitor& m = Monitor();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  MoveMouseOver(m.BitLED[19]);
  EXPECT_TRUE(m.BitText->isVisible());
  // Lamp 19's hint reads "P8" and starts at the lamp's right edge, level with the top of the third
  // bit frame.
  EXPECT_EQ(m.BitText->text(), "P8");
  const QPoint lampRight = m.BitLED[19]->mapTo(&m, QPoint(m.BitLED[19]->width(), 0));
  EXPECT_EQ(m.BitText->x(), lampRight.x());  // it starts at the lamp's right edge
  EXPECT_EQ(m.BitText->y(), m.FrameBit[2]->mapTo(&m, QPoint(0, 0)).y());

  // Frames 0 to 2 hold the lamps; pointing at one of them keeps the hint, while the enclosing
  // status frame hides it.
  MoveMouseOver(m.FrameBit[1]);  // the lamps' own frames leave it standing
  EXPECT_TRUE(m.BitText->isVisible());
  MoveMouseOver(m.FrameStat);
  EXPECT_FALSE(m.BitText->isVisible());
}

TEST_F(FormMonitorTest, EveryHintShowsWholeWithinTheWindow) {
  FormMonitor& m = Monitor();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  for (int i = 0; i < 32; ++i) {
    MoveMouseOver(m.BitLED[i]);
    const QRect hint(m.BitText->mapTo(&m, QPoint(0, 0)), m.BitText->size());
    // Every hint must lie whole inside the window and be at least as wide as its text.
    EXPECT_TRUE(m.rect().contains(hint)) << i;
    EXPECT_GE(hint.width(), m.BitText->fontMetrics().horizontalAdvance(m.BitText->text())) << i;
    // No frame it lies in clips it, and nothing covers it.
    EXPECT_EQ(m.BitText->visibleRegion(), QRegion(m.BitText->rect())) << i;
  }
}

TEST_F(FormMonitorTest, ExitShowsTheMessageAndEndsTheProgram) {
  FormMonitor& m = Monitor();
  m.CmdExit->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  // Exit and closing the window both show this single OK message with an exclamation icon, then
  // unload the monitor and end the program.
  EXPECT_EQ(ui.messages[0].text, "Exit VUZOvid");
  EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Forms::IsLoaded(FormId::Monitor));
}

TEST_F(FormMonitorTest, ClosingTheWindowEndsTheProgramLikeExit) {
  Monitor().close();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Exit VUZOvid");
  EXPECT_TRUE(ended);
}

TEST_F(FormMonitorTest, NoCommandReachesTheWindowWhileALoopOrItsOwnReopenRuns) {
  shell::ComPortName = "COM1";
  FormMonitor& m = Monitor();
  Activate(m);
  {
    // While a loop scope is alive, every input the helper tries must be ignored, so the axis
    // selection stays at index 0.
    const axisdata::LoopScope running;
    TryEveryInput(m);
  }
  line.lost = true;
  line.otherwise = Reopening::Failed;
  // Clears itself before trying the inputs, so the inputs run once during the first reopen and
  // never inside a reopen they trigger.
  line.duringReopen = [&] {
    line.duringReopen = nullptr;
    TryEveryInput(m);
  };
  // qWaitFor spins the event loop, so the timer's tick sees the lost line and reopens it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return line.reopens > 0; }));

  EXPECT_EQ(m.ComboAxis->currentIndex(), 0);
  // The only messages allowed are lost-line ones. The window stays loaded and keeps ticking.
  for (const ScriptedUi::Message& message : ui.messages) EXPECT_EQ(message.text, kLostLineText);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(Forms::IsLoaded(FormId::Monitor));
  EXPECT_TRUE(m.Timer1->isActive());
}

TEST_F(FormMonitorTest, WhileItsLostLineMessageIsUpTheMonitorPollsGoesLiveAndTellsNoMore) {
  shell::ComPortName = "COM1";
  FormMonitor& m = Monitor();
  line.lost = true;
  line.otherwise = Reopening::NoDevice;
  // Runs while the lost-line message is up. The waits inside it spin events, so they check that
  // the monitor still polls and SIO follows the line both ways.
  ui.onMessage = [&](const ScriptedUi::Message&) {
    EXPECT_TRUE(m.Timer1->isActive());
    EXPECT_EQ(m.LblSIO->text(), "Offline");
    line.otherwise = Reopening::Opened;  // the adapter is plugged in again
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.LblSIO->text() == "Online"; }));
    line.lost = true;  // and pulled out once more
    line.otherwise = Reopening::NoDevice;
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.LblSIO->text() == "Offline"; }));
  };

  ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.messages.empty(); }));
  ui.onMessage = nullptr;
  const int reopens = line.reopens;
  // After the message is gone, reopening goes on, yet no second message appears.
  EXPECT_TRUE(QTest::qWaitFor([&] { return line.reopens > reopens; }));  // it goes on looking
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kLostLineText);
}

TEST_F(FormMonitorTest, TheLostLineMessageWaitsForTheLoopOfAReopenAndComesOnce) {
  shell::ComPortName = "COM1";
  FormMonitor& m = Monitor();
  {
    const axisdata::LoopScope reopening;
    // Two calls inside a loop scope show nothing yet. Once the scope ends, exactly one message
    // follows.
    m.TellLineLost();
    m.TellLineLost();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.messages.empty());
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.messages.empty(); }));
  QCoreApplication::processEvents();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kLostLineText);
}
