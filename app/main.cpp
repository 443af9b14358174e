/*
 * Starts Qt, installs the UI services and an input gate tied to the transfer loop, and registers
 * the shell's and editors' forms. It then hands the arguments to shell::Main and runs the event
 * loop. The program quits only once every form is unloaded.
 */
#include <QApplication>
#include <QTranslator>

#include "editors/EditorForms.h"
#include "axisdata/TransferLoop.h"
#include "editors/EditorText.h"
#include "platform/InputGate.h"
#include "platform/QtStart.h"
#include "platform/QtTranslations.h"
#include "platform/QtUiServices.h"
#include "shell/Forms.h"
#include "shell/ModuleMain.h"
#include "shell/Program.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = platform::StartQt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VUZOvid"));
  QApplication::setQuitOnLastWindowClosed(false);  // hidden windows stay loaded
  platform::InstallInputGate(axisdata::LoopRunning);
  platform::QtUiServices ui;
  platform::SetUi(&ui);
  shell::RegisterShellForms();
  editors::RegisterEditorForms();
  Forms::SetOnAllUnloaded([] { QCoreApplication::quit(); });
  std::vector<std::string> args(argv + 1, argv + argc);
  shell::Main(args, editors::FillEditorText);
  // The splash is up, no dialog yet: Qt's buttons and file dialogs speak the chosen language.
  const std::unique_ptr<QTranslator> qtTexts = platform::InstallQtTranslations(shell::UiLanguage);
  const int rc = QApplication::exec();
  // ui lives on main's stack, so the global pointer is cleared before ui is destroyed.
  platform::SetUi(nullptr);
  return rc;
}
