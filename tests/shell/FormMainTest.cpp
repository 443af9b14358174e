/*
 * Tests of the main window drive its sync grid, the pop-up cell editor Text1, the file menus, the
 * wheel and the window geometry through simulated keys, mouse events and menu calls. They then
 * check the grid cells, the shared image shell::PrgData, the current file names and what the
 * fixture's ui recorded. Prompts and file dialogs take their replies in order from ui.answers and
 * ui.dialogAnswers, and ui.messages keeps every message shown, so a message count tells how many
 * prompts and errors appeared. Edits reach PrgData only when ComboModel_Click or WritePrgData
 * moves committed cells into it: for model m, grid row r and column c, entry m*8 + r-1 gets bit
 * c-1.
 */
#include <QComboBox>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <optional>

#include "DecimalEntry.h"
#include "HeaderFonts.h"
#include "ShellFixture.h"
#include "platform/DecimalSign.h"
#include "platform/FlexGrid.h"

using platform::MsgAnswer;

namespace {

// Fixture helpers that edit cells the way a user does and read them back.
class FormMainTest : public ShellTest {
 protected:
  // Types keys on the grid's current cell, then presses finish on the editor.
  void TypeInCell(FormMain& main, int row, int col, const QString& keys, Qt::Key finish) {
    main.SyncGrid->SetCurrentCell(row, col);
    main.SyncGrid->setFocus();
    for (const QChar c : keys) {
      // The first key goes to the grid, which opens the editor; once Text1 shows, every later key
      // goes to the editor instead.
      QWidget* target = main.Text1->isVisible() ? static_cast<QWidget*>(main.Text1)
                                                : main.SyncGrid;
      QTest::keyClicks(target, QString(c));
    }
    // The finish key always goes to Text1, so keys must be non-empty or the editor never opened.
    QTest::keyClick(main.Text1, finish);
  }

  QString Cell(FormMain& main, int row, int col) {
    // Reads the grid's own cell text, which is what a committed or discarded edit leaves behind.
    return main.SyncGrid->TextMatrix(row, col);
  }
};

}  // namespace

TEST_F(FormMainTest, GridLayoutAndHeaders) {
  FormMain& main = OpenOffline();
  platform::FlexGrid& grid = *main.SyncGrid;
  // Nine rows are the header plus eight groups, and seventeen columns are the header plus Ax00 to
  // Ax15.
  EXPECT_EQ(grid.Rows(), 9);
  EXPECT_EQ(grid.Cols(), 17);
  EXPECT_EQ(grid.TextMatrix(0, 0), "Sync. Ax");
  EXPECT_EQ(grid.TextMatrix(3, 0), "Group2");
  EXPECT_EQ(grid.TextMatrix(0, 16), "Ax15");
  EXPECT_EQ(grid.ColWidthTwips(0), 990);  // 1000 twips is 66 whole pixels
  EXPECT_EQ(grid.ColWidthTwips(5), 495);  // 500 twips is 33 whole pixels
  // The current cell starts on the first non-header cell.
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
  // Sixteen models; with eight groups each, the grid covers image entries 0 to 127.
  EXPECT_EQ(main.ComboModel->count(), 16);
  EXPECT_EQ(main.TextModel->text(), "Model");
  EXPECT_EQ(main.mnuFiles->title(), "File(&F)");
}

TEST_F(FormMainTest, TypedKeysBecomeOneOrZero) {
  FormMain& main = OpenOffline();
  struct Case {
    const char* keys;
    const char* cell;
  };
  // Only a single "1" keystroke leaves "1"; another digit, a second key or a letter leaves "0".
  const Case cases[] = {{"1", "1"}, {"5", "0"}, {"11", "0"}, {"a", "0"}, {"0", "0"}};
  for (const Case& c : cases) {
    // A cell preset to "x" shows that even the "0" results come from the committed edit and are
    // not left over.
    main.SyncGrid->SetTextMatrix(2, 3, "x");
    TypeInCell(main, 2, 3, c.keys, Qt::Key_Return);
    EXPECT_EQ(Cell(main, 2, 3), c.cell) << c.keys;
    EXPECT_FALSE(main.Text1->isVisible());
  }
  EXPECT_EQ(main.SyncGrid->Row(), 3);  // Enter moved one row down
  EXPECT_TRUE(shell::DataModified);
  TypeInCell(main, 2, 3, "1", Qt::Key_Return);
  main.ComboModel_Click();  // the image takes the committed cell
  // Row 2, column 3 is group 1, axis 2, so entry 1 holds 1 << 2 = 4.
  EXPECT_EQ(shell::PrgData[1], 1 << 2);
}

// Pasted, dropped or composed into a cell's editor, a text leaves "1" only where it is exactly
// "1", else "0"; the European decimal sign changes nothing.
TEST_F(FormMainTest, WholeTextsBecomeOneOrZero) {
  // The comma sign is set before the window opens and put back at the end, so later tests see the
  // usual sign.
  platform::SetDecimalSign(',');
  FormMain& main = OpenOffline();
  struct Case {
    const char* text;
    const char* cell;
  };
  const Case cases[] = {{"0", "0"},  {"1.0", "0"}, {"1,0", "0"}, {"11", "0"},
                        {"a", "0"},  {" 1", "0"},  {"-1", "0"},  {"1", "1"}};
  // Each way in kWholeTextEntries hands the whole text to the editor at once, unlike TypeInCell's
  // single keys.
  for (const Entry way : kWholeTextEntries) {
    for (const Case& c : cases) {
      main.SyncGrid->SetTextMatrix(2, 3, "");  // the editor starts empty: a drop lands alone
      main.SyncGrid->SetCurrentCell(2, 3);
      main.SyncGrid->setFocus();
      // F2 opens the editor on the cell's own, here empty, text.
      QTest::keyClick(main.SyncGrid, Qt::Key_F2);
      EnterText(main.Text1, c.text, way);
      QTest::keyClick(main.Text1, Qt::Key_Return);
      EXPECT_EQ(Cell(main, 2, 3), c.cell) << EntryName(way) << " " << c.text;
    }
  }
  main.ComboModel_Click();  // the image takes the committed cell
  // Only the last case, "1", is left in the cell when the image is taken.
  EXPECT_EQ(shell::PrgData[1], 1 << 2);
  platform::SetDecimalSign('.');
}

TEST_F(FormMainTest, EscapeDiscardsTheEdit) {
  FormMain& main = OpenOffline();
  // Escape throws away the typed "1", so the cell keeps its starting "0" and the current row does
  // not move.
  TypeInCell(main, 4, 4, "1", Qt::Key_Escape);
  EXPECT_EQ(Cell(main, 4, 4), "0");
  EXPECT_FALSE(main.Text1->isVisible());
  EXPECT_EQ(main.SyncGrid->Row(), 4);
}

TEST_F(FormMainTest, EnterStopsAtTheLastRowAndUpAtTheFirst) {
  FormMain& main = OpenOffline();
  // Enter on row 8, the last group row, commits but cannot move further down.
  TypeInCell(main, 8, 2, "1", Qt::Key_Return);
  EXPECT_EQ(main.SyncGrid->Row(), 8);
  EXPECT_EQ(Cell(main, 8, 2), "1");
  // Up also commits; on row 1 it stays, because row 0 is the header.
  TypeInCell(main, 1, 2, "1", Qt::Key_Up);
  EXPECT_EQ(main.SyncGrid->Row(), 1);
  EXPECT_EQ(Cell(main, 1, 2), "1");
  // From row 3, Up commits and moves to row 2.
  TypeInCell(main, 3, 2, "1", Qt::Key_Up);
  EXPECT_EQ(main.SyncGrid->Row(), 2);
}

TEST_F(FormMainTest, DoubleClickAndF2EditTheCellsOwnText) {
  FormMain& main = OpenOffline();
  main.SyncGrid->SetTextMatrix(1, 1, "1");
  main.SyncGrid->SetCurrentCell(1, 1);
  main.SyncGrid->setFocus();
  QTest::keyClick(main.SyncGrid, Qt::Key_F2);
  ASSERT_TRUE(main.Text1->isVisible());
  EXPECT_EQ(main.Text1->text(), "1");
  // The cursor sits after the last character, at position 1 for "1".
  EXPECT_EQ(main.Text1->cursorPosition(), 1);
  QTest::keyClick(main.Text1, Qt::Key_Escape);
  // Double-clicking is emitted as a signal and opens the editor on the cell's text just like F2.
  emit main.SyncGrid->DblClick();
  EXPECT_TRUE(main.Text1->isVisible());
  EXPECT_EQ(main.Text1->text(), "1");
}

TEST_F(FormMainTest, SwitchingModelsAndBackShowsTheSameCells) {
  FormMain& main = OpenOffline();
  TypeInCell(main, 5, 7, "1", Qt::Key_Return);
  // Model 9 shows its own cells, so the edit made in model 0 is not visible there.
  main.ComboModel->setCurrentIndex(9);
  main.ComboModel_Click();
  EXPECT_EQ(Cell(main, 5, 7), "0");
  TypeInCell(main, 1, 16, "1", Qt::Key_Return);
  main.ComboModel->setCurrentIndex(0);
  main.ComboModel_Click();
  EXPECT_EQ(Cell(main, 5, 7), "1");
  // Model 0, row 5, column 7 gives entry 4, bit 6.
  EXPECT_EQ(shell::PrgData[4], 1 << 6);
  // Model 9, row 1, column 16 gives entry 9*8 = 72 with bit 15 set; it is stored sign-extended, as
  // the 32-bit pattern 0xFFFF8000.
  EXPECT_EQ(shell::PrgData[9 * 8], static_cast<int32_t>(0xFFFF8000u));
}

TEST_F(FormMainTest, ClosePromptAnswers) {
  FormMain& main = OpenOffline();
  shell::CurFileName = Path("closing.zel");
  TypeInCell(main, 1, 1, "1", Qt::Key_Return);

  // Cancel keeps the window and the changes; the prompt names the file before the question.
  ui.answers = {MsgAnswer::Cancel};
  main.close();
  ASSERT_TRUE(Forms::IsLoaded(FormId::Main));
  EXPECT_EQ(ui.messages.back().text,
            "closing.zel This file has been changed, do you want to save it?");
  EXPECT_EQ(ui.messages.back().buttons, platform::MsgButtons::YesNoCancel);

  // Yes saves and then closes; the saved file starts with group 0 of model 0, whose axis 0 is set,
  // written as a quoted "1".
  ui.answers = {MsgAnswer::Yes};
  main.close();
  EXPECT_FALSE(Forms::IsLoaded(FormId::Main));
  // The ComSel form was loaded along with the main window and is unloaded with it.
  EXPECT_FALSE(Forms::IsLoaded(FormId::ComSel));  // the main window takes the others along
  EXPECT_EQ(ReadFile(Path("closing.zel")).substr(0, 5), "\"1\"\r\n");
  EXPECT_FALSE(shell::DataModified);
}

TEST_F(FormMainTest, CloseWithNoDiscardsAndCancelKeepsTheWheelWorking) {
  FormMain& main = OpenOffline();
  TypeInCell(main, 1, 1, "1", Qt::Key_Return);
  ui.answers = {MsgAnswer::Cancel};
  main.close();
  // After Cancel the window is still live, so one wheel notch down moves the top row from 1 to 4.
  main.resize(main.width(), 150);  // room for one or two rows, so the grid can scroll
  QWheelEvent notch(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(main.SyncGrid->viewport(), &notch);
  EXPECT_EQ(main.SyncGrid->TopRow(), 4);

  // No closes without saving.
  ui.answers = {MsgAnswer::No};
  main.close();
  EXPECT_FALSE(Forms::IsLoaded(FormId::Main));
}

TEST_F(FormMainTest, AFailedSaveInThePromptKeepsTheWindowAndTheChanges) {
  FormMain& main = OpenOffline();
  // The folder does not exist, so the save chosen in the prompt fails.
  shell::CurFileName = Path("missing-folder/x.zel");
  TypeInCell(main, 1, 1, "1", Qt::Key_Return);
  ui.answers = {MsgAnswer::Yes};
  main.close();
  EXPECT_TRUE(Forms::IsLoaded(FormId::Main));
  EXPECT_TRUE(shell::DataModified);
  // The first message is the prompt and the second is the failed save, which names the file.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[1].text.find("x.zel"), std::string::npos);

  ui.answers = {MsgAnswer::Yes};
  // Quit goes through the same prompt and failed save, so the window stays open again.
  main.mnuQuit_Click();
  EXPECT_TRUE(Forms::IsLoaded(FormId::Main));
}

TEST_F(FormMainTest, WheelScrollsThreeRowsWithinTheGrid) {
  FormMain& main = OpenOffline();
  // A window this low shows few rows, so the top row can move almost down to the last one.
  main.resize(main.width(), 120);
  platform::FlexGrid& grid = *main.SyncGrid;
  // Each notch down moves three rows: 1 to 4 to 7, then stops at 8 and stays there.
  const int expectedDown[] = {4, 7, 8, 8};
  for (int expected : expectedDown) {
    main.MouseWheel(0, -120, 0, 0);
    EXPECT_EQ(grid.TopRow(), expected);
  }
  // Each notch up moves back three rows: 8 to 5 to 2, then stops at 1.
  const int expectedUp[] = {5, 2, 1, 1};
  for (int expected : expectedUp) {
    main.MouseWheel(0, 120, 0, 0);
    EXPECT_EQ(grid.TopRow(), expected);
  }
}

TEST_F(FormMainTest, OnlyAVerticalWheelTurnScrolls) {
  FormMain& main = OpenOffline();
  main.resize(main.width(), 150);
  // The delta is horizontal only, so the top row stays at 1.
  QWheelEvent sideways(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(-120, 0), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(main.SyncGrid->viewport(), &sideways);
  EXPECT_EQ(main.SyncGrid->TopRow(), 1);
}

TEST_F(FormMainTest, TheEditorFollowsItsCellWhenTheGridScrolls) {
  FormMain& main = OpenOffline();
  main.resize(main.width(), 150);
  main.SyncGrid->SetCurrentCell(1, 1);
  main.SyncGrid->setFocus();
  QTest::keyClicks(main.SyncGrid, "1");
  ASSERT_TRUE(main.Text1->isVisible());
  // Three rows down puts row 1 above the view, so the open editor hides.
  main.MouseWheel(0, -120, 0, 0);  // row 1 leaves the view
  EXPECT_FALSE(main.Text1->isVisible());
  main.MouseWheel(0, 120, 0, 0);
  EXPECT_TRUE(main.Text1->isVisible());
  // The cell rectangle is in grid coordinates; adding the grid's position gives Text1's
  // coordinates in the main window.
  const QRect cell = main.SyncGrid->CurrentCellRect().translated(main.SyncGrid->pos());
  EXPECT_EQ(main.Text1->geometry(), cell);
  // The editor kept its "1" while hidden and commits it on Enter.
  QTest::keyClick(main.Text1, Qt::Key_Return);
  EXPECT_EQ(Cell(main, 1, 1), "1");
}

TEST_F(FormMainTest, SaveAndOpenRoundTripInBothForms) {
  FormMain& main = OpenOffline();
  TypeInCell(main, 1, 1, "1", Qt::Key_Return);
  // Entries 128 and 132 lie past the grid's 128 entries; the round trip must keep them too.
  shell::PrgData[128] = static_cast<int32_t>(0xFFFF8001u);
  shell::PrgData[132] = 12345;
  shell::CurFileName = Path("quoted.zel");
  ASSERT_TRUE(main.mnuSave_Click());
  // Save writes each value quoted on its own line.
  EXPECT_EQ(ReadFile(Path("quoted.zel")).substr(0, 5), "\"1\"\r\n");

  ui.dialogAnswers = {Path("bare.zel")};
  ASSERT_TRUE(main.mnuSaveAs_Click());
  // Save As writes each value bare.
  EXPECT_EQ(ReadFile(Path("bare.zel")).substr(0, 3), "1\r\n");
  // The base name is the path without ".zel", and the CSV name adds ".CSV" to it.
  EXPECT_EQ(axisdata::BaseFileName, Path("bare"));
  EXPECT_EQ(shell::CsvFileName, Path("bare.CSV"));
  EXPECT_TRUE(ui.dialogs.back().save);
  EXPECT_TRUE(ui.dialogs.back().confirmOverwrite);
  EXPECT_EQ(ui.dialogs.back().filter, "ZEL files (*.zhel)|*.zel");

  for (const char* name : {"quoted.zel", "bare.zel"}) {
    const auto saved = shell::PrgData;
    // The image and the cell are cleared, and DataModified is set, so the open has something to
    // restore and asks first.
    shell::PrgData.fill(0);
    main.SyncGrid->SetTextMatrix(1, 1, "0");
    shell::DataModified = true;
    ui.dialogAnswers = {Path(name)};
    ui.answers = {MsgAnswer::No};  // the change is given up
    main.mnuOpen_Click();
    // The first 133 entries, the ones saved to the file, come back from either form.
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + 133, shell::PrgData.begin())) << name;
    EXPECT_EQ(Cell(main, 1, 1), "1");
    EXPECT_FALSE(shell::DataModified);
    EXPECT_EQ(shell::CurFileName, Path(name));
    EXPECT_EQ(main.StatusPanel1->text().toStdString(), Path(name));
  }
}

// Open over changes that were not saved: the question Exit asks, and what each answer does.
struct OpenOverChangesCase {
  // Shown as the test name by PrintTo and the instantiation.
  const char* name;
  bool changed;
  std::optional<MsgAnswer> answer;  // none: nothing is asked
  // saved: edited.zel exists afterwards; opened: mnuOpen_Click returns true and other.zel is
  // loaded.
  bool saved, opened;
};
void PrintTo(const OpenOverChangesCase& c, std::ostream* os) { *os << c.name; }

class OpenOverChanges : public FormMainTest,
                        public testing::WithParamInterface<OpenOverChangesCase> {};

TEST_P(OpenOverChanges, AsksFirstAndDoesWhatTheAnswerSays) {
  const OpenOverChangesCase& c = GetParam();
  FormMain& main = OpenOffline();
  shell::CurFileName = Path("edited.zel");
  if (c.changed) TypeInCell(main, 2, 3, "1", Qt::Key_Return);
  const auto before = shell::PrgData;
  // In other.zel only the third value is non-zero, so an open sets entry 2 to 5.
  WriteFile("other.zel", ZelText({"0", "0", "5"}));
  ui.dialogAnswers = {Path("other.zel")};
  if (c.answer) ui.answers = {*c.answer};

  EXPECT_EQ(main.mnuOpen_Click(), c.opened);

  // The question is asked only when the grid holds a change.
  ASSERT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
  if (c.answer) {
    EXPECT_EQ(ui.messages[0].text,
              "edited.zel This file has been changed, do you want to save it?");
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::YesNoCancel);
  }
  EXPECT_EQ(std::filesystem::exists(Path("edited.zel")), c.saved);
  if (c.saved) {
    // The first line, quoted "0", takes bytes 0 to 4, so the second value starts at byte 5: row 2,
    // column 3 gives 1 << 2 = 4.
    EXPECT_EQ(ReadFile(Path("edited.zel")).substr(5, 5), "\"4\"\r\n");  // axis 2 of group 1
  }
  EXPECT_EQ(shell::CurFileName, Path(c.opened ? "other.zel" : "edited.zel"));
  EXPECT_EQ(shell::PrgData[2], c.opened ? 5 : before[2]);
  // other.zel has 0 in group 1 of model 0, so after an open the cell shows "0".
  EXPECT_EQ(Cell(main, 2, 3), c.changed && !c.opened ? "1" : "0");
  EXPECT_EQ(shell::DataModified, c.changed && !c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OpenOverChanges,
    testing::Values(OpenOverChangesCase{"NothingChanged", false, std::nullopt, false, true},
                    OpenOverChangesCase{"YesSavesThenOpens", true, MsgAnswer::Yes, true, true},
                    OpenOverChangesCase{"NoOpens", true, MsgAnswer::No, false, true},
                    OpenOverChangesCase{"CancelKeepsAll", true, MsgAnswer::Cancel, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormMainTest, OpenReadsCommasAndAxis15EitherWay) {
  FormMain& main = OpenOffline();
  // Both 32768 and -32768 set axis 15; "1,2" is split at the comma into two values.
  WriteFile("axis15.zel", ZelText({"32768", "-32768", "0", "0", "0", "1,2"}));
  ui.dialogAnswers = {Path("axis15.zel")};
  main.mnuOpen_Click();
  EXPECT_EQ(Cell(main, 1, 16), "1");
  EXPECT_EQ(Cell(main, 2, 16), "1");
  // The comma makes the sixth line fill entries 5 and 6.
  EXPECT_EQ(shell::PrgData[5], 1);
  EXPECT_EQ(shell::PrgData[6], 2);
  // Writing row 1 back from the grid, with only axis 15 set, stores -32768, so the 32768 that was
  // read does not survive.
  shell::WritePrgData(*main.SyncGrid, 0);
  EXPECT_EQ(shell::PrgData[0], -32768);
}

TEST_F(FormMainTest, AFailedOpenKeepsImageNamesAndState) {
  FormMain& main = OpenOffline();
  TypeInCell(main, 1, 1, "1", Qt::Key_Return);
  shell::WritePrgData(*main.SyncGrid, 0);
  const auto before = shell::PrgData;
  const std::string name = shell::CurFileName;
  // A file of 132 values is one short of the 133 an open needs.
  WriteFile("short.zel", ZelText({"5"}, 132));
  ui.answers = {MsgAnswer::No};  // the change may go, but it stays until it does
  ui.dialogAnswers = {Path("short.zel")};
  main.mnuOpen_Click();
  // The first message is the prompt answered No, the second is the error, which gives the count it
  // read.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[1].text.find("132 of 133"), std::string::npos);
  EXPECT_EQ(shell::PrgData, before);
  EXPECT_EQ(shell::CurFileName, name);
  EXPECT_TRUE(shell::DataModified);
  EXPECT_EQ(Cell(main, 1, 1), "1");

  ui.answers = {MsgAnswer::No};
  // A cancelled dialog still comes after the prompt, so only that prompt is added as a third
  // message.
  ui.dialogAnswers = {std::nullopt};  // a cancelled dialog changes nothing and says nothing
  main.mnuOpen_Click();
  EXPECT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(shell::CurFileName, name);
  EXPECT_EQ(Cell(main, 1, 1), "1");
}

TEST_F(FormMainTest, SaveAsWithoutExtensionWritesTheWholeName) {
  FormMain& main = OpenOffline();
  ui.dialogAnswers = {Path("plain")};
  ASSERT_TRUE(main.mnuSaveAs_Click());
  // 133 values, each "0\r\n", make 399 bytes.
  EXPECT_EQ(ReadFile(Path("plain")).size(), 133 * 3u);
  EXPECT_EQ(axisdata::BaseFileName, Path("plain"));
  EXPECT_EQ(shell::CsvFileName, Path("plain.CSV"));

  ui.dialogAnswers = {std::nullopt};
  // A cancelled Save As returns false and keeps the name from the earlier save.
  EXPECT_FALSE(main.mnuSaveAs_Click());
  EXPECT_EQ(shell::CurFileName, Path("plain"));
}

TEST_F(FormMainTest, ASaveAsThatWritesNothingKeepsThePreviousNames) {
  FormMain& main = OpenOffline();
  const shell::DataSetNames before = shell::CurrentDataSetNames();
  shell::DataModified = true;
  // A path under folders that do not exist makes the write fail.
  ui.dialogAnswers = {Path("no/such/folder/x.zel")};
  EXPECT_FALSE(main.mnuSaveAs_Click());
  // The one message is the error; nothing is asked first.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(shell::CurFileName, before.zel);
  EXPECT_EQ(axisdata::BaseFileName, before.base);
  EXPECT_EQ(shell::CsvFileName, before.csv);
  EXPECT_TRUE(shell::DataModified);
}

TEST_F(FormMainTest, CsvExportAndImportOfOneModel) {
  FormMain& main = OpenOffline();
  TypeInCell(main, 1, 2, "1", Qt::Key_Return);
  // Two rounds show that the export overwrites its own earlier file.
  for (int round = 0; round < 2; ++round) {
    ui.dialogAnswers = {Path("out.csv")};
    main.mnuCSVExport_Click();
    const std::string csv = ReadFile(Path("out.csv"));
    // One line for the header row and one for each of the eight groups.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 9);
    EXPECT_EQ(csv.substr(0, csv.find('\r')),
              "Sync. Ax,Ax00,Ax01,Ax02,Ax03,Ax04,Ax05,Ax06,Ax07,Ax08,Ax09,Ax10,Ax11,Ax12,Ax13,Ax14,"
              "Ax15");
    // Row 1 of the grid, with axis 1 set, appears as Group0 with 1 in its second value.
    EXPECT_NE(csv.find("\r\nGroup0,0,1,0,0"), std::string::npos);
  }
  EXPECT_EQ(shell::CsvFileName, Path("out.csv"));

  shell::DataModified = false;
  // Group0 carries only two values, yet the check below finds all sixteen axis cells set to "1".
  std::string in = "Sync. Ax\r\nGroup0,1,1\r\n";
  for (int g = 1; g < 8; ++g) in += "Group" + std::to_string(g) + ",0\r\n";
  WriteFile("in.csv", in);
  ui.dialogAnswers = {Path("in.csv")};
  main.mnuCSVImport_Click();
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(Cell(main, 1, c), "1") << c;
  EXPECT_EQ(Cell(main, 0, 1), "Sync. Ax");  // the header row is overwritten too
  EXPECT_TRUE(shell::DataModified);

  // A file of two lines is rejected with a count of the nine it needs, and the grid keeps the
  // cells imported before.
  WriteFile("two.csv", "a\r\nb\r\n");
  ui.dialogAnswers = {Path("two.csv")};
  main.mnuCSVImport_Click();
  EXPECT_NE(ui.messages.back().text.find("2 of 9"), std::string::npos);
  EXPECT_EQ(Cell(main, 1, 1), "1");
}

TEST_F(FormMainTest, AnImportWithAnOverlongCellLeavesTheGridAsItWas) {
  FormMain& main = OpenOffline();
  // The second line holds a 60,000-character cell, far longer than the 64 the import allows.
  std::string in = "Sync. Ax\r\nGroup0,1," + std::string(60'000, '1') + "\r\n";
  for (int g = 1; g < 8; ++g) in += "Group" + std::to_string(g) + ",0\r\n";
  WriteFile("long.csv", in);
  ui.dialogAnswers = {Path("long.csv")};
  main.mnuCSVImport_Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("line 2 holds a cell of more than 64"), std::string::npos);
  // Nothing from the file is applied, not even the valid "1" in front of the long cell, and
  // DataModified stays false.
  EXPECT_EQ(Cell(main, 1, 1), "0");
  EXPECT_EQ(Cell(main, 1, 2), "0");
  EXPECT_FALSE(shell::DataModified);
}

TEST_F(FormMainTest, AReadOnlyTargetFailsSaveExportAndTheClosePrompt) {
  FormMain& main = OpenOffline();
  for (const char* name : {"locked.zel", "locked.csv"}) {
    WriteFile(name, "old");
    // Owner read only makes each write to these files fail.
    std::filesystem::permissions(Path(name), std::filesystem::perms::owner_read);
  }
  shell::CurFileName = Path("locked.zel");
  TypeInCell(main, 1, 1, "1", Qt::Key_Return);
  EXPECT_FALSE(main.mnuSave_Click());
  ui.dialogAnswers = {Path("locked.csv")};
  main.mnuCSVExport_Click();
  ui.answers = {MsgAnswer::Yes};
  main.close();
  EXPECT_TRUE(Forms::IsLoaded(FormId::Main));
  EXPECT_TRUE(shell::DataModified);
  // The third message is the close prompt itself; the other three are the write errors.
  ASSERT_EQ(ui.messages.size(), 4u);  // save, export, the prompt, its save
  for (const size_t i : {0u, 1u, 3u}) {
    EXPECT_NE(ui.messages[i].text.find("Permission denied"), std::string::npos) << ui.messages[i].text;
  }
  EXPECT_EQ(ReadFile(Path("locked.zel")), "old");
  EXPECT_EQ(ReadFile(Path("locked.csv")), "old");
}

TEST_F(FormMainTest, HelpAndVersion) {
  FormMain& main = OpenOffline();
  // With documentOpens false, opening the help document fails and a message says so.
  ui.documentOpens = false;
  main.mnuNoteHelp_Click();
  ASSERT_EQ(ui.documents.size(), 1u);
  EXPECT_EQ(ui.documents[0], Path("RAZEZOR.HLP"));
  EXPECT_EQ(ui.messages.back().text, Path("RAZEZOR.HLP") + " file isn't exist.");
}

TEST_F(FormMainTest, StartingAnEditWithoutTypingChangesNothing) {
  FormMain& main = OpenOffline();
  platform::FlexGrid& grid = *main.SyncGrid;
  // Each group gets a different bit pattern, so both "1" and "0" cells are tried on every row.
  for (int group = 0; group < 8; ++group) shell::PrgData[group] = 0x5A5A >> group;
  // Loads model 0 of the image into the grid.
  shell::ReadPrgData(grid, 0);
  const auto image = shell::PrgData;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 16; ++col) {
      const QString shown = Cell(main, row, col);
      const auto openCell = [&](Qt::Key key) {
        grid.SetCurrentCell(row, col);
        grid.setFocus();
        QTest::keyClick(&grid, key);
        // Every way of opening the editor must start from the cell's own text.
        EXPECT_EQ(main.Text1->text(), shown);
      };
      openCell(Qt::Key_F2);
      QTest::keyClick(main.Text1, Qt::Key_Return);
      openCell(Qt::Key_F2);
      QTest::keyClick(main.Text1, Qt::Key_Escape);
      // Space opens the editor too, and a later focus change commits it.
      openCell(Qt::Key_Space);
      grid.setFocus();  // a click back on the grid takes the editor's text
      EXPECT_EQ(Cell(main, row, col), shown) << row << ", " << col;
    }
  }
  main.ComboModel_Click();
  // Opening and closing editors without typing leaves the image bit for bit and DataModified
  // false.
  EXPECT_EQ(shell::PrgData, image);
  EXPECT_FALSE(shell::DataModified);
}

TEST_F(FormMainTest, GeometryFromTheIniFile) {
  struct Case {
    const char* ini;
    bool maximized;
    QSize size;
  };
  const Case cases[] = {
      {"", false, QSize(682, 453)},  // no keys: 10240 x 6800 twips
      {"[Window]\r\nDEFAULT=0\r\nMAXIMIZED=1\r\nWIDTH=3000\r\n", true, QSize()},
      {"[Window]\r\nDEFAULT=0\r\nWIDTH=9000\r\nHEIGHT=6000\r\nLEFT=1500\r\nTOP=1500\r\n", false,
       QSize(600, 400)},
      {"[Window]\r\nDEFAULT=0\r\nWIDTH=wide\r\n", false, QSize(682, 453)},  // unreadable: default
      {"[Window]\r\nDEFAULT=1\r\nWIDTH=9000\r\nHEIGHT=6000\r\n", false, QSize(682, 453)},
      // No larger than the screen's free area, and on it.
      {"[Window]\r\nDEFAULT=0\r\nWIDTH=2147483647\r\nHEIGHT=2147483647\r\n"
       "LEFT=2147483647\r\nTOP=-2147483648\r\n",
       false, QGuiApplication::primaryScreen()->availableGeometry().size()},
  };
  for (const Case& c : cases) {
    WriteFile("vuzovid.ini", c.ini);
    // Main reads the ini file just written, so each case needs a fresh window.
    FormMain& main = Main();
    EXPECT_EQ(main.windowState().testFlag(Qt::WindowMaximized), c.maximized) << c.ini;
    if (!c.maximized) {
      EXPECT_EQ(main.size(), c.size) << c.ini;
      EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(main.geometry()))
          << c.ini;
    }
    // Unloaded so the next case loads a new window that reads its own ini.
    Forms::Unload(FormId::Main);
  }
}

TEST_F(FormMainTest, ToolbarTipsAndATinyWindow) {
  FormMain& main = OpenOffline();
  EXPECT_EQ(main.ToolbarButtons["open"]->toolTip(), "Open the file");
  EXPECT_EQ(main.ToolbarButtons["save"]->toolTip(), "Save the file as ...");
  EXPECT_EQ(main.ToolbarButtons["upload"]->toolTip(), "Upload from MOR-3x");
  EXPECT_EQ(main.ToolbarButtons["download"]->toolTip(), "Download to MOR-3x");
  // The grid's height must not go negative when the window is lower than the bars around it.
  main.resize(20, 10);  // lower than the toolbar and the status bar together
  QCoreApplication::processEvents();
  EXPECT_GE(main.SyncGrid->height(), 0);
  main.resize(800, 500);
  QCoreApplication::processEvents();
  EXPECT_GT(main.SyncGrid->height(), 100);
}

namespace {

struct SyncSelectionCase {
  const char* name;
  // How the test's Select helper draws the selection: drag, Shift-click or Shift with arrow keys.
  Selecting way;
  int row, col;      // where the selection begins
  int toRow, toCol;  // where it ends
};

void PrintTo(const SyncSelectionCase& c, std::ostream* os) { *os << c.name; }

class SyncCurrentCell : public FormMainTest,
                        public testing::WithParamInterface<SyncSelectionCase> {};

}  // namespace

TEST_P(SyncCurrentCell, TypingGoesWhereTheSelectionBegan) {
  const SyncSelectionCase& c = GetParam();
  FormMain& main = OpenOffline();
  platform::FlexGrid& grid = *main.SyncGrid;
  grid.setFocus();
  Select(grid, c.way, c.row, c.col, c.toRow, c.toCol);
  QWidget* body = grid.viewport();
  // The current cell stays where the selection began, and RowSel and ColSel hold where it ended.
  EXPECT_EQ(grid.Row(), c.row);
  EXPECT_EQ(grid.Col(), c.col);
  EXPECT_EQ(grid.RowSel(), c.toRow);
  EXPECT_EQ(grid.ColSel(), c.toCol);

  QTest::keyClicks(&grid, "1");
  // The model has no header row or column, so grid cell (r, c) is model index (r-1, c-1).
  const QRect cell = grid.visualRect(grid.model()->index(c.row - 1, c.col - 1));
  // Adding the grid's and the viewport's positions turns the cell rectangle into main-window
  // coordinates.
  EXPECT_EQ(main.Text1->geometry(), cell.translated(grid.pos() + body->pos()));
  QTest::keyClick(main.Text1, Qt::Key_Return);
  EXPECT_EQ(Cell(main, c.row, c.col), "1");
  // Only the start cell takes the edit, not the rest of the selection.
  EXPECT_EQ(Cell(main, c.toRow, c.toCol), "0");
  EXPECT_EQ(grid.Row(), c.row + 1);  // Enter moves on from the current cell
  EXPECT_EQ(grid.Col(), c.col);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SyncCurrentCell,
    testing::Values(SyncSelectionCase{"DragDown", Selecting::Drag, 2, 3, 4, 5},
                    SyncSelectionCase{"DragUp", Selecting::Drag, 4, 5, 2, 3},
                    SyncSelectionCase{"ShiftClick", Selecting::ShiftClick, 5, 2, 3, 4},
                    SyncSelectionCase{"ShiftClickDown", Selecting::ShiftClick, 2, 2, 7, 16},
                    SyncSelectionCase{"ShiftArrows", Selecting::ShiftArrows, 2, 3, 3, 4},
                    SyncSelectionCase{"ShiftArrowsUp", Selecting::ShiftArrows, 6, 16, 4, 14}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl+A types the character 1, which, like every key the grid takes, edits the current cell
// with its own text; the cell stays where it was.
TEST_F(FormMainTest, CtrlAEditsTheCurrentCellInEitherCorner) {
  FormMain& main = OpenOffline();
  platform::FlexGrid& grid = *main.SyncGrid;
  // The first and the last data cells, one in each corner.
  for (const auto& [row, col] : {std::pair{1, 1}, std::pair{8, 16}}) {
    grid.SetTextMatrix(row, col, "1");
    // A click on the cell's centre makes it the current cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, row, col));
    PressCtrlA(grid);
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1));
    EXPECT_TRUE(main.Text1->isVisible());
    EXPECT_EQ(main.Text1->geometry(), cell.translated(grid.pos() + grid.viewport()->pos()));
    EXPECT_EQ(main.Text1->text(), "1");
    QTest::keyClick(main.Text1, Qt::Key_Escape);
    // Escape closes the editor without moving the current cell.
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(grid.Col(), col);
  }
}

namespace {

struct SyncFontCase {
  const char* name;
  // The font the header is measured with.
  HeaderFont font;
};

void PrintTo(const SyncFontCase& c, std::ostream* os) { *os << c.name; }

class SyncGridWidths : public FormMainTest, public testing::WithParamInterface<SyncFontCase> {};

}  // namespace

// A CJK desktop font asks the header for wider columns than the grid's 500 twips; the grid keeps
// them, and the default window shows every axis without a horizontal scroll bar.
TEST_P(SyncGridWidths, AllAxesShowInTheDefaultWindow) {
  // Uses the chosen font while the test runs.
  const ApplicationFont font(FontOf(GetParam().font));
  // A 500-twip column is 33 pixels; if the header needs no more, there is nothing to test.
  if (HeaderMinimumWidth() <= 33) GTEST_SKIP() << "the font asks for no wider columns here";
  FormMain& main = OpenOffline();
  QCoreApplication::processEvents();
  platform::FlexGrid& grid = *main.SyncGrid;
  // 10240 twips is the default width from the geometry test.
  ASSERT_EQ(main.width(), 10240 / platform::kTwipsPerPixel);
  // Every axis column keeps 495 twips, 33 whole pixels, whatever the header asked for.
  for (int col = 1; col <= 16; ++col) EXPECT_EQ(grid.ColWidthTwips(col), 495) << col;
  // The right edge of the last axis column is inside the viewport.
  EXPECT_LE(grid.columnViewportPosition(15) + grid.columnWidth(15), grid.viewport()->width());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fonts, SyncGridWidths,
                         testing::Values(SyncFontCase{"CjkFont", HeaderFont::Cjk},
                                         SyncFontCase{"LargerFont", HeaderFont::Larger}),
                         [](const auto& info) { return std::string(info.param.name); });
