/*
 * Gives the shell tests a program folder of their own under /tmp, made by copying the real data
 * folder and linking the real link library into it. The program-folder lookup is then pointed at
 * that copy before shared state is reset, UI text is loaded and the forms are registered. TearDown
 * reverses this: it ends the program, runs the queued deletions, clears the folder override and
 * removes the folder. The helpers read and write files in the copy, fetch forms from the registry,
 * drive the wizard and build ZEL text.
 */
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GridInput.h"
#include "ScriptedUi.h"
#include "axisdata/FileInput.h"
#include "axisdata/Selection.h"
#include "axisdata/TransferLoop.h"
#include "platform/FlexGrid.h"
#include "platform/ProgramFolder.h"
#include "shell/FormComSel.h"
#include "shell/FormMain.h"
#include "shell/Forms.h"
#include "shell/ModuleMain.h"
#include "shell/Program.h"
#include "shell/SyncImage.h"
#include "resources/UiText.h"

// The shell's windows over a program folder of the test's own: data/ with the shipped default
// files, the link library beside them, an optional vuzovid.ini. English texts, scripted UI.
class ShellTest : public testing::Test, protected GridInput {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const std::string real = platform::ProgramFolder();
    char tmpl[] = "/tmp/vuz-shell-XXXXXX";
    folder_ = mkdtemp(tmpl);
    fs::copy(real + "/data", folder_ + "/data", fs::copy_options::recursive);
    fs::create_symlink(real + "/libklvndrv.so", folder_ + "/libklvndrv.so");
    // Set before the reset and form registration below, so those steps and every later lookup see
    // the copied folder rather than the real one.
    platform::SetProgramFolderForTesting(folder_);
    shell::ResetSharedState();
    resources::LoadUiText(4000);
    shell::RegisterShellForms();
  }

  void TearDown() override {
    shell::EndProgram();
    // Runs the deleteLater deletions that ending the program queued, so no window outlives the
    // folder it was built over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetProgramFolderForTesting("");
    std::filesystem::remove_all(folder_);
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  void WriteFile(const std::string& name, const std::string& text) const {
    // Binary mode keeps "\r\n" exactly as given; the temporary stream creates or truncates the
    // file and closes at the end of the line.
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  std::string ReadFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  FormMain& Main() { return Forms::Get<FormMain>(FormId::Main); }
  FormComSel& Wizard() { return Forms::Get<FormComSel>(FormId::ComSel); }

  // Runs the wizard to "Offline", "Create New" and makes the main window the active one.
  FormMain& OpenOffline() {
    FormComSel& wizard = Wizard();
    wizard.show();
    wizard.cmdOKbtn_Click();
    wizard.CmbPort->setCurrentIndex(0);
    wizard.cmdOKbtn_Click();
    wizard.CmdGo_Click(2);
    FormMain& main = Main();
    // Waits for the window system to report the window active, so key and focus checks that follow
    // land on the main window.
    Activate(main);
    return main;
  }

  static void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // "0\r\n..." ZEL text with the given leading values.
  static std::string ZelText(const std::vector<std::string>& values, size_t count = 133) {
    std::string text;
    // Example: ZelText({"5"}, 3) gives "5\r\n0\r\n0\r\n"; values beyond count are dropped.
    for (size_t i = 0; i < count; ++i) text += (i < values.size() ? values[i] : "0") + "\r\n";
    return text;
  }

  ScriptedUi ui;
  std::string folder_;
};
