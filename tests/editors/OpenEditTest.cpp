// A command takes an edit left open in a grid first, as Enter would: it works on what the user
// sees, and no edit is left floating over a grid the command hides or refills.
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "KavWindowFixture.h"
#include "shell/FormMsg.h"

using platform::MsgAnswer;

namespace {

// Makes the KavWindowTest helpers public so that the case lambdas, which are not members, can call
// them through an OpenEditTest reference.
class OpenEditTest : public KavWindowTest {
 public:
  // What the commands of the case tables use.
  using KavWindowTest::SelectAxis;
  using KavWindowTest::SelectPage;
  using KavWindowTest::SetNotation;
  using ShellTest::ui;

 protected:
  // A transfer that nobody serves is cancelled as soon as it waits.
  void CancelTransfers() {
    // Runs on every event pump for the rest of the test. The message form's button is clicked only
    // while the form is visible and the button enabled, so an idle or finished form is left alone.
    ui.onProcessEvents = [] {
      FormMsg& progress = Forms::Get<FormMsg>(FormId::Msg);
      if (progress.isVisible() && progress.BtnCommand->isEnabled()) progress.BtnCommand->click();
    };
  }
};

// One command run against the KAV window while an edit is open in its grid.
struct KavCommandCase {
  const char* name;
  // Takes the fixture as well, so a case can preload the answers of the message boxes and dialogs
  // its command will ask.
  std::function<void(OpenEditTest&, FormKAV&)> run;
  const char* cell;  // what cell (2, 1) shows after the command, when it still shows axis 0
};
void PrintTo(const KavCommandCase& c, std::ostream* os) { *os << c.name; }

// Each table entry below becomes one instance of TakeTheOpenEditFirst.
class KavCommands : public OpenEditTest, public testing::WithParamInterface<KavCommandCase> {};

// "CD" typed over FA0 (PCMD of point 1), the editor still open, then the command.
TEST_P(KavCommands, TakeTheOpenEditFirst) {
  FormKAV& kav = OpenEditorOffline(4);
  // Emptied so the Copy case sees only what its own copy put there.
  shell::CopyBuffer.clear();
  // The first key goes to the grid and opens the TextIn editor with 'C'; the second goes into that
  // editor, so the open edit holds "CD". The assert confirms the editor is still showing.
  kav.PrgGrid->SetCurrentCell(2, 1);
  kav.PrgGrid->setFocus();
  QTest::keyClicks(kav.PrgGrid, "C");
  QTest::keyClicks(kav.TextIn, "D");
  ASSERT_TRUE(kav.TextIn->isVisible());
  // Installed only after the typing, so that only the command's own transfers are cancelled.
  CancelTransfers();

  GetParam().run(*this, kav);

  // Whatever the command did, the edit must be finished and the editor hidden.
  EXPECT_FALSE(kav.EditActive());
  EXPECT_FALSE(kav.TextIn->isVisible());
  // The cell is checked only while the grid still shows point 1 in hexadecimal. The AxisChange,
  // PageChange and NotationChange cases leave a different view.
  const bool showsPointOne = axisdata::CurAxis == 0 && axisdata::CurPage == 0 &&
                            axisdata::DispMode == axisdata::kHexadecimal;
  if (showsPointOne) {
    EXPECT_EQ(Cell(kav, 2, 1), GetParam().cell);
  }
  // What the command stored, or the grid still holds, is the typed value.
  SelectAxis(kav, axisdata::CurAxis);
  // Stored image word expected afterwards: 0xCD wherever the typed "CD" was kept, and 0x3E80 in
  // the Paste case, whose buffer carries that value.
  EXPECT_EQ(PointWord(0, 1, axisdata::kPCMD), std::string(GetParam().cell) == "CD" ? 0xCD : 0x3E80);
}

const KavCommandCase kKavCommands[] = {
    {"Copy",
     [](OpenEditTest&, FormKAV& kav) {
       kav.mnuCopy->trigger();
       // The copied text carries CD, not the value from before the typing, so the edit was taken
       // before the copy.
       EXPECT_EQ(shell::CopyBuffer, "2,2, 1,1, 1,CD,");
     },
     "CD"},
    {"Paste",  // pastes over the edit it took
     [](OpenEditTest&, FormKAV& kav) {
       // Same layout as the buffer the Copy case produces, with a different value. The paste must
       // land on the cell the edit was just taken into and replace it.
       shell::CopyBuffer = "2,4, 1,1, 1,3E80,";
       kav.mnuPaste->trigger();
     },
     "3E80"},
    {"Save", [](OpenEditTest&, FormKAV& kav) { kav.mnuSave->trigger(); }, "CD"},
    {"SaveAs",
     [](OpenEditTest& t, FormKAV& kav) {
       // The file dialog is answered with an empty optional, so no file is chosen and nothing is
       // saved.
       t.ui.dialogAnswers = {std::nullopt};
       kav.mnuSaveAs->trigger();
     },
     "CD"},
    {"OpenCancelled",
     [](OpenEditTest& t, FormKAV& kav) {
       // The question the command asks first is answered Cancel, so the command stops after taking
       // the edit.
       t.ui.answers = {MsgAnswer::Cancel};
       kav.mnuOpen->trigger();
     },
     "CD"},
    {"UploadCancelled",
     [](OpenEditTest& t, FormKAV& kav) {
       t.ui.answers = {MsgAnswer::Cancel};
       kav.mnuUpload_Click();
     },
     "CD"},
    {"Download", [](OpenEditTest&, FormKAV& kav) { kav.mnuDownload_Click(); }, "CD"},
    {"EasyEdit",
     [](OpenEditTest& t, FormKAV& kav) {
       // The modal window returns at once without any interaction, so the command completes.
       t.ui.onShowModal = [](platform::ModalWindow&) {};
       kav.mnuQUIRN->trigger();
     },
     "CD"},
    {"ParameterSetting",
     [](OpenEditTest& t, FormKAV& kav) {
       t.ui.onShowModal = [](platform::ModalWindow&) {};
       kav.mnuPrmEdit->trigger();
     },
     "CD"},
    {"AxisChange", [](OpenEditTest&, FormKAV& kav) { OpenEditTest::SelectAxis(kav, 1); }, "CD"},
    {"PageChange", [](OpenEditTest&, FormKAV& kav) { OpenEditTest::SelectPage(kav, 1); }, "CD"},
    {"NotationChange",
     [](OpenEditTest&, FormKAV& kav) { OpenEditTest::SetNotation(kav, axisdata::kDecimal); },
     "CD"},
    {"ExitCancelled",
     [](OpenEditTest& t, FormKAV& kav) {
       // Cancelling the exit question leaves the window open, so the grid can still be inspected.
       t.ui.answers = {MsgAnswer::Cancel};
       kav.mnuClose->trigger();
     },
     "CD"},
};

// Each instance is named after its case, such as Every/KavCommands.TakeTheOpenEditFirst/Copy.
INSTANTIATE_TEST_SUITE_P(Every, KavCommands, testing::ValuesIn(kKavCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// One command run against the main window while an edit is open in its sync grid.
struct MainCommandCase {
  const char* name;
  std::function<void(OpenEditTest&, FormMain&)> run;
};
void PrintTo(const MainCommandCase& c, std::ostream* os) { *os << c.name; }

class MainCommands : public OpenEditTest, public testing::WithParamInterface<MainCommandCase> {};

// "1" typed into axis 2 of group 1, the editor still open, then the command: the image has it.
TEST_P(MainCommands, TakeTheOpenEditFirst) {
  StartMain(4, 0);
  FormMain& main = Main();
  Activate(main);
  // A single key clicked into the sync grid opens Text1 with "1"; the assert confirms it is open
  // before the command runs.
  main.SyncGrid->SetCurrentCell(2, 3);
  main.SyncGrid->setFocus();
  QTest::keyClicks(main.SyncGrid, "1");
  ASSERT_TRUE(main.Text1->isVisible());
  CancelTransfers();

  GetParam().run(*this, main);

  EXPECT_FALSE(main.Text1->isVisible());
  // The same image word is expected after every command, including the cancelled ones.
  EXPECT_EQ(shell::PrgData[1], 4);
  // The grid text is checked only while the first model is selected, because ModelChange switches
  // the combo to index 3.
  if (main.ModelIndex == 0) {
    EXPECT_EQ(main.SyncGrid->TextMatrix(2, 3), "1");
  }
}

const MainCommandCase kMainCommands[] = {
    {"OpenCancelled",
     [](OpenEditTest& t, FormMain& main) {
       t.ui.answers = {MsgAnswer::Cancel};
       main.mnuOpen->trigger();
     }},
    {"Save", [](OpenEditTest&, FormMain& main) { main.mnuSave->trigger(); }},
    {"SaveAs",
     [](OpenEditTest& t, FormMain& main) {
       t.ui.dialogAnswers = {std::nullopt};
       main.mnuSaveAs->trigger();
     }},
    {"CsvExport",
     [](OpenEditTest& t, FormMain& main) {
       t.ui.dialogAnswers = {std::nullopt};
       main.mnuCSVExport->trigger();
     }},
    {"CsvImport",
     [](OpenEditTest& t, FormMain& main) {
       t.ui.dialogAnswers = {std::nullopt};
       main.mnuCSVImport->trigger();
     }},
    {"UploadCancelled",
     [](OpenEditTest& t, FormMain& main) {
       t.ui.answers = {MsgAnswer::Cancel};
       main.mnuUpload_Click();
     }},
    {"Download", [](OpenEditTest&, FormMain& main) { main.mnuDownload_Click(); }},
    {"ModelChange",
     [](OpenEditTest&, FormMain& main) {
       // The index is set first and the click handler is then called directly, so the handler sees
       // the new model.
       main.ComboModel->setCurrentIndex(3);
       main.ComboModel_Click();
     }},
    {"PositionSetting", [](OpenEditTest&, FormMain& main) { main.mnuPosEdit->trigger(); }},
    {"ExitCancelled",
     [](OpenEditTest& t, FormMain& main) {
       t.ui.answers = {MsgAnswer::Cancel};
       main.mnuQuit->trigger();
     }},
    {"CloseBoxCancelled",
     [](OpenEditTest& t, FormMain& main) {
       t.ui.answers = {MsgAnswer::Cancel};
       // Closing through the window goes the same way as the close box; the cancelled question
       // keeps the window open.
       main.close();
     }},
};

INSTANTIATE_TEST_SUITE_P(Every, MainCommands, testing::ValuesIn(kMainCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
