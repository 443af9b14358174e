/*
 * Runs the start-up wizard. Form_Load fills the two lists and shows the axis step. The first OK
 * stores the axis count, and the second OK swaps the lists for up to four action buttons. A button
 * click then either sets up offline mode or opens the chosen port. StartAction drives FormMain
 * through the chosen start (default file, upload, open and download) and passes the screen to the
 * main window only if that start finishes. WizardStep is shared between Form_Load and
 * cmdOKbtn_Click, so Form_Load must run before the first OK.
 */
#include "shell/FormComSel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "axisdata/Selection.h"
#include "axisdata/TransferLoop.h"
#include "platform/KlvnImports.h"
#include "platform/ScreenCentre.h"
#include "platform/UiServices.h"
#include "shell/CIniFileAcc.h"
#include "shell/LinkOpening.h"
#include "shell/QtFonts.h"
#include "shell/FormMain.h"
#include "shell/ModuleMain.h"
#include "shell/Program.h"
#include "resources/UiText.h"
#include "shell/QtText.h"

using resources::Text;
using resources::Tip;
using resources::Txt;
using shell::Q;

namespace {


constexpr std::int32_t kStartupPollAnswer = 4;

}  // namespace

// Every widget is parented to the dialog. The four CmdGo buttons are created unlabelled and get
// their texts only when the port step ends.
FormComSel::FormComSel(QWidget* parent)
    : QDialog(parent),
      LblMsg(new QLabel(this)),
      LblAxes(new QLabel(this)),
      CmbAxes(new QComboBox(this)),
      LblPort(new QLabel(this)),
      CmbPort(new QComboBox(this)),
      cmdOKbtn(new QPushButton(QStringLiteral("OK"), this)),
      CmdGo{new QPushButton(this), new QPushButton(this), new QPushButton(this),
            new QPushButton(this)} {
  setWindowTitle(QStringLiteral("COM Port Selection"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  LblMsg->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LblMsg);
  auto* axes = new QHBoxLayout;
  axes->addWidget(LblAxes);
  axes->addWidget(CmbAxes);
  layout->addLayout(axes);
  auto* port = new QHBoxLayout;
  port->addWidget(LblPort);
  port->addWidget(CmbPort);
  layout->addLayout(port);
  for (int i = 0; i < 4; ++i) {
    layout->addWidget(CmdGo[i]);
    // Each lambda captures its own i, so button k always reports index k to CmdGo_Click.
    connect(CmdGo[i], &QPushButton::clicked, this, [this, i] { CmdGo_Click(i); });
  }
  layout->addWidget(cmdOKbtn, 0, Qt::AlignRight);
  connect(cmdOKbtn, &QPushButton::clicked, this, [this] { cmdOKbtn_Click(); });
  resize(420, 220);
}

FormComSel::~FormComSel() = default;

void FormComSel::Form_Load() {
  const QFont font = shell::UiNamedFont();
  for (QWidget* w : std::initializer_list<QWidget*>{LblMsg, LblPort, CmbPort, LblAxes, CmbAxes,
                                                    CmdGo[0], CmdGo[1], CmdGo[2], CmdGo[3]}) {
    w->setFont(font);
  }
  // List index i holds the text i+1; cmdOKbtn_Click relies on this and adds 1 back.
  for (int n = 1; n <= 16; ++n) CmbAxes->addItem(QString::number(n));
  // Index 0 is Offline and indices 1 to 9 are COM1 to COM9. The code tests currentIndex() == 0 for
  // offline, not the item's text.
  CmbPort->addItem(Q(Txt::Offline));
  for (int n = 1; n <= 9; ++n) CmbPort->addItem(QStringLiteral("COM%1").arg(n));
  CmbAxes->setCurrentIndex(0);
  CmbPort->setCurrentIndex(0);
  LblAxes->setText(Q(Txt::OperationAxes));
  LblPort->setText(Q(Txt::SerialPort));
  for (QPushButton* b : CmdGo) b->hide();
  LblPort->hide();
  CmbPort->hide();
  LblAxes->show();
  CmbAxes->show();
  LblMsg->setText(Q(Txt::SelectAxes));
  // Resetting the step makes the next OK read the axis list, not the port list.
  WizardStep = 0;
  platform::CentreOnScreen(*this);
}

void FormComSel::cmdOKbtn_Click() {
  if (WizardStep == 0) {
    // For example, index 0 gives 1 axis and index 15 gives 16 axes.
    axisdata::AxisCount = static_cast<std::int16_t>(CmbAxes->currentIndex() + 1);
    LblAxes->hide();
    CmbAxes->hide();
    LblPort->show();
    CmbPort->show();
    LblMsg->setText(Q(Txt::SelectPort));
    WizardStep = 1;
    return;
  }
  LblPort->hide();
  CmbPort->hide();
  // With OK hidden the wizard cannot go back a step; from here on only the CmdGo buttons move it
  // on.
  cmdOKbtn->hide();
  ini_ = std::make_unique<shell::CIniFileAcc>();
  CmdGo[0]->setText(Q(Txt::OpenExistent));
  CmdGo[1]->setText(Q(Txt::OpenSample));
  CmdGo[2]->setText(Q(Txt::CreateNew));
  // Offline, only CreateNew (button 2) is visible, so the click leads to StartMode::OfflineNew.
  if (CmbPort->currentIndex() == 0) {
    CmdGo[0]->hide();
    CmdGo[1]->hide();
    CmdGo[2]->show();
    LblMsg->setText(Q(Txt::NewOrSample));
    return;
  }
  // Only a DEFAULT entry of exactly "0" under Window offers opening and creating. Any other value,
  // or no entry, leaves only upload and the monitor, with the WillUpload message.
  const bool allActions = ini_->Item("Window", "DEFAULT") == "0";
  CmdGo[0]->setText(Q(Txt::UploadFromControllers));
  CmdGo[1]->setText(Q(Txt::OpenAndDownload));
  CmdGo[3]->setText(Q(Txt::RunStatusMonitor));
  CmdGo[0]->show();
  CmdGo[1]->setVisible(allActions);
  CmdGo[2]->setVisible(allActions);
  CmdGo[3]->show();
  // The run-status monitor is the editors' window; offered when they registered it.
  CmdGo[3]->setEnabled(Forms::IsRegistered(FormId::Monitor));
  LblMsg->setText(Q(allActions ? Txt::NewOrSample : Txt::WillUpload));
}

void FormComSel::CmdGo_Click(int Index) {
  FormMain& main = Forms::Get<FormMain>(FormId::Main);
  if (CmbPort->currentIndex() == 0) {
    // Offline there is no port name and the main window's upload and download commands are
    // switched off before the start runs.
    shell::ComPortName.clear();
    shell::OfflineMode = true;
    main.SetTransferEnabled(false);
    StartAction(Index == 0   ? StartMode::OfflineUpload
                : Index == 1 ? StartMode::OfflineSample
                             : StartMode::OfflineNew);
    return;
  }
  // The list text, for example "COM3", becomes the port name that OpenLink opens.
  shell::ComPortName = CmbPort->currentText().toStdString();
  shell::OfflineMode = false;
  main.SetTransferEnabled(true);
  switch (shell::OpenLink(shell::ComPortName)) {
    case shell::LinkOpening::Ready: break;
    case shell::LinkOpening::PortUsed:
      platform::Ui().MessageBox(Text(Txt::PortUsed), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation, "VUZOvid");
      // A port that is in use ends the whole program after the message; the wizard offers no
      // second choice of port.
      shell::EndProgram();
      return;
    // A device that is not there cannot be set up; nothing else uses it.
    case shell::LinkOpening::PortMissing:
    case shell::LinkOpening::NotReady:
      platform::Ui().MessageBox(Text(Txt::PortCantInit), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation, "VUZOvid");
      shell::EndProgram();
      return;
  }
  switch (Index) {
    case 0: StartAction(StartMode::Upload); break;
    case 1: StartAction(StartMode::OpenAndDownload); break;
    case 2: StartAction(StartMode::OnlineNew); break;
    default:
      // The monitor replaces the wizard without any StartAction. If the monitor cannot be loaded,
      // nothing happens and the wizard stays on screen.
      if (LoadableForm* monitor = Forms::Load(FormId::Monitor)) {
        monitor->Widget()->show();
        hide();
      }
      break;
  }
}

// On failure the wizard stays visible for another choice and the main window is hidden again. On
// success the main window is shown and the wizard hidden.
void FormComSel::StartAction(StartMode mode) {
  // The whole action is one command: the wizard takes no second click and no close meanwhile,
  // also between its waits and transfers.
  const axisdata::LoopScope busy;
  setEnabled(false);
  const bool handedOver = RunStartAction(mode);
  setEnabled(true);
  FormMain& main = Forms::Get<FormMain>(FormId::Main);
  if (!handedOver) {
    // Back on the start actions; the main window, which loading the default file showed, waits.
    main.hide();
    return;
  }
  main.show();
  hide();
}

bool FormComSel::RunStartAction(StartMode mode) {
  FormMain& main = Forms::Get<FormMain>(FormId::Main);
  // The grid gets its rows, columns and headers before any mode reads the image into it.
  main.SetUpSyncGrid();
  switch (mode) {
    case StartMode::OfflineUpload:
      main.DefaultFileOpen(true);
      main.mnuUpload_Click();
      break;
    case StartMode::OfflineSample: main.DefaultFileOpen(false); break;
    case StartMode::OfflineNew: main.DefaultFileOpen(true); break;
    case StartMode::Upload:
      // A failed first poll returns before any file is loaded, so the main window is left as it
      // was.
      if (!shell::WaitForFirstPoll(true, FirstPollData)) return false;
      main.DefaultFileOpen(true);
      main.mnuUpload_Click();
      break;
    case StartMode::OpenAndDownload:
      if (!shell::WaitForFirstPoll(false, FirstPollData)) return false;
      // The default data is loaded first, so cancelling the file dialog returns false and the
      // wizard takes over again.
      main.DefaultFileOpen(true);
      // Without the chosen file in the image nothing is sent: the gateway keeps its table.
      if (!main.mnuOpen_Click()) return false;
      main.mnuDownload_Click();
      break;
    case StartMode::OnlineNew: main.DefaultFileOpen(true); break;
  }
  return true;
}

void FormComSel::closeEvent(QCloseEvent* event) {
  // The close goes through Forms::Unload instead of Qt's own close.
  event->ignore();
  Forms::Unload(FormId::ComSel);
}

void FormComSel::Form_Unload() {
  // Leaving the wizard this way also unloads the message, logo and main windows.
  for (FormId id : {FormId::Msg, FormId::ZELLogo, FormId::Main}) Forms::Unload(id);
}
