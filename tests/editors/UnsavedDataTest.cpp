// What the user typed is never dropped without a question: every kind of edit against every
// command that would drop it, each answer, and the paths that must not ask.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "KavWindowFixture.h"
#include "axisdata/FileInput.h"
#include "editors/FormComEdit.h"
#include "editors/FormPosEdit.h"
#include "shell/FormMsg.h"
#include "shell/UnsavedData.h"
#include "shell/frmSetupDlg.h"

using platform::MsgAnswer;

namespace {

enum class Edit { SyncCell, ScanList, CsvImport, PointCell, Paste, ComEditStore, PosEditStore };
enum class Command {
  MainExit, MainCloseBox, MainOpen, MainUpload, KavOpen, KavUpload, KavExit, KavCloseBox
};

const char* Name(Edit e) {
  static constexpr const char* kNames[] = {"SyncCell", "ScanList", "CsvImport", "PointCell",
                                           "Paste", "ComEditStore", "PosEditStore"};
  return kNames[static_cast<int>(e)];
}
const char* Name(Command c) {
  static constexpr const char* kNames[] = {"MainExit", "MainCloseBox", "MainOpen", "MainUpload",
                                           "KavOpen", "KavUpload", "KavExit", "KavCloseBox"};
  return kNames[static_cast<int>(c)];
}
const char* Name(MsgAnswer a) {
  return a == MsgAnswer::Yes ? "Yes" : a == MsgAnswer::No ? "No" : "Cancel";
}

bool ChangesPointTables(Edit e) { return e >= Edit::PointCell; }
bool OfTheMainWindow(Command c) { return c <= Command::MainUpload; }

constexpr const char* kSyncQuestion =
    "new.zel This file has been changed, do you want to save it?";
constexpr const char* kPointsQuestion =
    "default0.EEP ... default3.EEP, default.XEP: these files have been changed, do you want to "
    "save them?";

// The main window offline on a new data set, the point-table editor's set the shipped one.
class UnsavedDataTest : public KavWindowTest {
 protected:
  // The word an edit changes: of the image, or of axis 0.
  static int EditedWord(Edit e) {
    static constexpr int kWords[] = {
        1,                                 // SyncCell: group 1 of model 0
        128,                               // ScanList
        0,                                 // CsvImport: group 0 of model 0
        96 + 64 * 6 + axisdata::kSPOW,     // PointCell
        96 + 64 * 4 + axisdata::kPCMD,     // Paste
        axisdata::kHomeCurrentWord,        // ComEditStore
        96 + 64 * 2 + axisdata::kPCMD,     // PosEditStore
    };
    return kWords[static_cast<int>(e)];
  }

  // The value the edit gives its word: what was typed or pasted into the grid, which the data
  // take when the grid is stored; what a Store wrote.
  static std::int32_t Edited(Edit e) {
    if (e == Edit::PointCell) return 7;
    if (e == Edit::Paste) return 0xFA0;  // PCMD of point 1
    return Memory(e);
  }

  static std::int32_t& Memory(Edit e) {
    return ChangesPointTables(e) ? axisdata::AxisData[0][EditedWord(e)]
                                 : shell::PrgData[EditedWord(e)];
  }

  // The word as its file holds it (0 for a file that is not there).
  std::int32_t OnFile(Edit e) {
    if (ChangesPointTables(e)) {
      axisdata::AxisWords words{};
      (void)axisdata::ParseEepText(ReadFile(Path("data/default0.EEP")), words);
      return words[EditedWord(e)];
    }
    std::array<std::int32_t, shell::kZelWords> words{};
    (void)shell::ReadZelFile(Path("data/new.zel"), words);
    return words[EditedWord(e)];
  }

  // The window the edit is made in, ready for it.
  void OpenFor(Edit e) {
    if (ChangesPointTables(e)) {
      OpenEditorOffline(4);
    } else {
      StartMain(4, 0);
      Activate(Main());
    }
  }

  // The edit, made as a user makes it.
  void Make(Edit e) {
    FormMain& main = Main();
    switch (e) {
      case Edit::SyncCell:
        main.SyncGrid->SetCurrentCell(2, 3);
        main.SyncGrid->setFocus();
        QTest::keyClicks(main.SyncGrid, "1");
        QTest::keyClick(main.Text1, Qt::Key_Return);
        return;
      case Edit::ScanList: {
        main.mnuScanList->trigger();
        frmSetupDlg& dialog = Forms::Get<frmSetupDlg>(FormId::SetupDlg);
        dialog.CheckAxis[3]->click();
        dialog.OKButton->click();
        return;
      }
      case Edit::CsvImport: {
        std::string csv = "Sync. Ax\r\nGroup0,1,1\r\n";
        for (int g = 1; g < 8; ++g) csv += "Group" + std::to_string(g) + ",0\r\n";
        WriteFile("in.csv", csv);
        ui.dialogAnswers = {Path("in.csv")};
        main.mnuCSVImport->trigger();
        return;
      }
      case Edit::PointCell: TypeInCell(Kav(), 7, 6, "7"); return;  // SPOW of point 6
      case Edit::Paste:
        Kav().PrgGrid->SetCurrentCell(2, 1);
        Kav().mnuCopy->trigger();
        Kav().PrgGrid->SetCurrentCell(5, 1);
        Kav().mnuPaste->trigger();
        return;
      case Edit::ComEditStore:
        ui.onShowModal = [](platform::ModalWindow& window) {
          auto& editor = dynamic_cast<FormComEdit&>(window);
          editor.Text3->selectAll();
          QTest::keyClicks(editor.Text3, "75");
          QTest::mouseClick(editor.CmdConf, Qt::LeftButton);
        };
        Kav().mnuPrmEdit->trigger();
        return;
      case Edit::PosEditStore:
        ui.answers = {MsgAnswer::Ok};  // "Store?"
        ui.onShowModal = [](platform::ModalWindow& window) {
          auto& editor = dynamic_cast<FormPosEdit&>(window);
          editor.Text2[0]->selectAll();
          QTest::keyClicks(editor.Text2[0], "1234");
          QTest::mouseClick(editor.CommandOK, Qt::LeftButton);
        };
        Kav().PrgGrid->SetCurrentCell(3, 1);
        Kav().mnuQUIRN->trigger();
        return;
    }
  }

  // The command; true when it went on.
  bool Run(Command c) {
    namespace fs = std::filesystem;
    bool transferred = false;
    ui.onProcessEvents = [&transferred] {
      FormMsg& progress = Forms::Get<FormMsg>(FormId::Msg);
      if (progress.isVisible() && progress.BtnCommand->isEnabled()) {
        transferred = true;
        progress.BtnCommand->click();  // nobody serves the transfer
      }
    };
    switch (c) {
      case Command::MainExit: Main().mnuQuit->trigger(); return !Forms::IsLoaded(FormId::Main);
      case Command::MainCloseBox: Main().close(); return !Forms::IsLoaded(FormId::Main);
      case Command::MainOpen:
        WriteFile("other.zel", ZelText({"0", "0", "5"}));
        ui.dialogAnswers = {Path("other.zel")};
        Main().mnuOpen->trigger();
        return shell::CurFileName == Path("other.zel");
      case Command::MainUpload: Main().mnuUpload_Click(); return transferred;
      case Command::KavOpen:
        for (const char* end : {"0.EEP", "1.EEP", "2.EEP", "3.EEP", ".XEP"}) {
          fs::copy_file(Path(std::string("data/default") + end),
                        Path(std::string("data/other") + end));
        }
        ui.dialogAnswers = {Path("data/other.zel")};
        Kav().mnuOpen->trigger();
        return axisdata::BaseFileName == Path("data/other");
      case Command::KavUpload: Kav().mnuUpload_Click(); return transferred;
      case Command::KavExit: Kav().mnuClose->trigger(); return !Kav().isVisible();
      case Command::KavCloseBox: Kav().close(); return !Kav().isVisible();
    }
    return false;
  }

  // The save questions asked so far.
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    for (const ScriptedUi::Message& m : ui.messages) {
      if (m.buttons == platform::MsgButtons::YesNoCancel) texts.push_back(m.text);
    }
    return texts;
  }
};

struct DropCase {
  Edit edit;
  Command command;
  MsgAnswer answer;
};

class EveryEditCommandAndAnswer : public UnsavedDataTest,
                                  public testing::WithParamInterface<DropCase> {};

TEST_P(EveryEditCommandAndAnswer, AsksAndDoesWhatTheAnswerSays) {
  const auto [edit, command, answer] = GetParam();
  OpenFor(edit);
  const std::int32_t before = Memory(edit);
  Make(edit);
  const std::int32_t edited = Edited(edit);
  ASSERT_NE(edited, before);
  ui.answers.push_back(answer);

  const bool wentOn = Run(command);

  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0], ChangesPointTables(edit) ? kPointsQuestion : kSyncQuestion);
  EXPECT_EQ(wentOn, answer != MsgAnswer::Cancel);
  EXPECT_EQ(OnFile(edit) == edited, answer == MsgAnswer::Yes);
  if (answer == MsgAnswer::Cancel) {  // everything stays where the user was
    EXPECT_EQ(Memory(edit), edited);
    EXPECT_TRUE(shell::WhatWouldBeLost(shell::Dropped::Everything).Any());
  }
}

std::vector<DropCase> SameWindowCases() {
  std::vector<DropCase> cases;
  for (int e = 0; e <= static_cast<int>(Edit::PosEditStore); ++e) {
    for (int c = 0; c <= static_cast<int>(Command::KavCloseBox); ++c) {
      // A command drops only its own window's data; the main window is never at hand while
      // point tables are unsaved (the editor's Exit asks).
      if (ChangesPointTables(Edit(e)) == OfTheMainWindow(Command(c))) continue;
      for (const MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
        cases.push_back({Edit(e), Command(c), a});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, EveryEditCommandAndAnswer, testing::ValuesIn(SameWindowCases()),
                         [](const auto& info) {
                           return std::string(Name(info.param.edit)) + "_" +
                                  Name(info.param.command) + "_" + Name(info.param.answer);
                         });

// After a save nothing is unsaved: leaving asks nothing.
class NothingAfterASave : public UnsavedDataTest, public testing::WithParamInterface<Edit> {};

TEST_P(NothingAfterASave, IsAskedWhenLeaving) {
  const Edit edit = GetParam();
  OpenFor(edit);
  Make(edit);
  if (ChangesPointTables(edit)) {
    Kav().mnuSave->trigger();
    EXPECT_TRUE(Run(Command::KavExit));
  } else {
    Main().mnuSave->trigger();
  }
  EXPECT_TRUE(Run(Command::MainExit));
  EXPECT_TRUE(Questions().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, NothingAfterASave,
                         testing::Values(Edit::SyncCell, Edit::ScanList, Edit::CsvImport,
                                         Edit::PointCell, Edit::Paste, Edit::ComEditStore,
                                         Edit::PosEditStore),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST_F(UnsavedDataTest, OpeningsWithNoEditAndARefusedEntryAskNothing) {
  StartMain(4, 0);
  FormMain& main = Main();
  Activate(main);
  main.SyncGrid->SetCurrentCell(2, 3);
  main.SyncGrid->setFocus();
  QTest::keyClicks(main.SyncGrid, "3");  // refused: the cell stays "0"
  QTest::keyClick(main.Text1, Qt::Key_Return);
  for (int visit = 0; visit < 2; ++visit) {
    PositionSetting();
    EXPECT_TRUE(Run(Command::KavExit));
  }
  EXPECT_TRUE(Run(Command::MainCloseBox));
  EXPECT_TRUE(Questions().empty());
}

// The editor's commands leave the synchronous table alone; the main window asks for it.
TEST_F(UnsavedDataTest, ASyncEditOutlivesTheEditorAndIsAskedForAtTheEnd) {
  OpenFor(Edit::SyncCell);
  Make(Edit::SyncCell);
  PositionSetting();
  ui.answers = {MsgAnswer::No};  // nothing to ask for the point tables: it is not used
  EXPECT_TRUE(Run(Command::KavUpload));
  EXPECT_TRUE(Run(Command::KavExit));
  EXPECT_TRUE(Questions().empty());
  ui.answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(Run(Command::MainExit));
  EXPECT_EQ(Questions(), std::vector<std::string>{kSyncQuestion});
}

// No gives the editor's changes up where it drops them: the next opening shows the files'
// values and asks nothing, and neither does the end.
TEST_F(UnsavedDataTest, NoAtTheEditorsExitGivesItsChangesUp) {
  OpenFor(Edit::PointCell);
  Make(Edit::PointCell);
  ui.answers = {MsgAnswer::No};
  EXPECT_TRUE(Run(Command::KavExit));
  EXPECT_EQ(Memory(Edit::PointCell), OnFile(Edit::PointCell));
  FormKAV& kav = PositionSetting();
  EXPECT_EQ(Cell(kav, 7, 6), "0");
  EXPECT_TRUE(Run(Command::KavExit));
  EXPECT_TRUE(Run(Command::MainExit));
  EXPECT_EQ(Questions().size(), 1u);
}

// Point tables changed while the editor was closed are not read over without a question, and
// with both kinds unsaved the question names every file its Yes writes.
TEST_F(UnsavedDataTest, TheOpeningAndTheEndAskForPointTablesChangedElsewhere) {
  OpenFor(Edit::SyncCell);
  Make(Edit::SyncCell);
  axisdata::AxisData[2][96 + axisdata::kPCMD] += 1;  // as if from a path that kept the editor shut
  ui.answers = {MsgAnswer::Cancel};
  Main().mnuPosEdit->trigger();
  EXPECT_FALSE(Kav().isVisible());
  EXPECT_EQ(Questions(), std::vector<std::string>{kPointsQuestion});

  ui.answers = {MsgAnswer::Yes};
  EXPECT_TRUE(Run(Command::MainExit));
  EXPECT_EQ(Questions().back(),
            "new.zel, default0.EEP ... default3.EEP, default.XEP: these files have been changed, "
            "do you want to save them?");
  EXPECT_EQ(OnFile(Edit::SyncCell), 4);
  axisdata::AxisWords words{};
  ASSERT_TRUE(axisdata::ParseEepText(ReadFile(Path("data/default2.EEP")), words));
  EXPECT_EQ(words[96 + axisdata::kPCMD], axisdata::AxisData[2][96 + axisdata::kPCMD]);
}

// The paths a walk found: an edit typed after Save As, and Open of the very file being edited.
TEST_F(UnsavedDataTest, AnEditAfterSaveAsAndOpenOfTheEditedFile) {
  OpenFor(Edit::SyncCell);
  FormMain& main = Main();
  ui.dialogAnswers = {Path("same.zel")};
  main.mnuSaveAs->trigger();
  Make(Edit::SyncCell);
  ui.answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(Run(Command::MainExit));
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0], "same.zel This file has been changed, do you want to save it?");

  ui.answers = {MsgAnswer::Yes};
  ui.dialogAnswers = {Path("same.zel")};
  main.mnuOpen->trigger();
  EXPECT_EQ(shell::PrgData[1], 4);  // what the Yes saved, read back
  EXPECT_EQ(main.SyncGrid->TextMatrix(2, 3), "1");
  EXPECT_FALSE(shell::WhatWouldBeLost(shell::Dropped::Everything).Any());
}

}  // namespace
