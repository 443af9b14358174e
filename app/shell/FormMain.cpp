/*
 * Hosts the main window that edits the gateway image in shell::PrgData through a grid, one model
 * at a time (ModelIndex). Edits in the grid are written back into the image at once through
 * WritePrgData. The file commands, in turn, read and write .zel and .csv files in and out of that
 * image and keep CurFileName, CsvFileName and DataModified up to date. The transfer commands send
 * the image to the link or take it from the link, with a progress view, while the window is
 * disabled. The toolbar calls the same handlers as the menus. SetUpSyncGrid must run before the
 * first ShowImage, as FormComSel does.
 */
#include "shell/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "axisdata/FileInput.h"
#include "axisdata/ProgressView.h"
#include "axisdata/TransferLoop.h"
#include "platform/CellEditor.h"
#include "platform/FlexGrid.h"
#include "platform/KlvnImports.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenCentre.h"
#include "platform/UiServices.h"
#include "platform/VirtualKey.h"
#include "shell/CIniFileAcc.h"
#include "shell/FormMsg.h"
#include "shell/FormZELLogo.h"
#include "shell/LinkOpening.h"
#include "shell/ModuleMain.h"
#include "shell/ModuleWheel.h"
#include "shell/QtFonts.h"
#include "shell/PointTableWindow.h"
#include "shell/Program.h"
#include "shell/ProgramHelp.h"
#include "shell/SyncImage.h"
#include "shell/UnsavedData.h"
#include "shell/frmSetupDlg.h"
#include "resources/UiText.h"
#include "shell/QtText.h"

using platform::FlexGrid;
using platform::MsgButtons;
using platform::MsgIcon;

using resources::Text;
using resources::Tip;
using resources::Txt;
using shell::Q;

namespace {


// Everything is under the program folder's data folder: the default and new data sets and the
// starting folder of every file dialog.
std::string DataFolder() { return platform::ProgramFolder() + "/data"; }

// The toolbar uses this font at 9 points and the grid at 10 points.
QFont SharedUiFont(int pointSize) {
  QFont font = shell::UiNamedFont();
  font.setPointSize(pointSize);
  return font;
}

// These are the window size in twips when the ini gives none; they are divided by kTwipsPerPixel.
constexpr int kDefaultWidthTwips = 10240;
constexpr int kDefaultHeightTwips = 6800;
// These are the red, green and blue values of the in-cell edit box's background, set in Form_Load.
constexpr int kEditorBackground[] = {255, 255, 128};

}  // namespace

// The grid and the edit box are children of client_, so LayoutGrid sizes the grid to the central
// area. The cell editor is made last because it needs both widgets and rules that call back into
// this window.
FormMain::FormMain(QWidget* parent)
    : QMainWindow(parent),
      SyncGrid(nullptr),
      Text1(nullptr),
      ComboModel(new QComboBox(this)),
      TextModel(new QLabel(this)),
      Toolbar1(new QToolBar(this)),
      StatusPanel1(new QLabel(this)),
      client_(new QWidget(this)) {
  setWindowTitle(QStringLiteral("VUZOvid"));
  setCentralWidget(client_);
  SyncGrid = new FlexGrid(client_);
  Text1 = new QLineEdit(client_);
  addToolBar(Qt::TopToolBarArea, Toolbar1);
  Toolbar1->setMovable(false);
  statusBar()->addWidget(StatusPanel1, 1);

  // VK_SPACE is not above VK_SPACE, so StartCellEdit treats a double-click, F2 or a key above 127
  // as untyped and opens the cell's current text.
  connect(SyncGrid, &FlexGrid::DblClick, this, [this] { StartCellEdit(platform::VK_SPACE); });
  connect(SyncGrid, &FlexGrid::KeyDown, this, [this](int key, int) {
    if (key == platform::VK_F2 || key > 127) StartCellEdit(platform::VK_SPACE);
  });
  // A typed character above space starts the edit with that character; a space opens the cell's
  // text instead.
  connect(SyncGrid, &FlexGrid::KeyPress, this, [this](int code) { StartCellEdit(code); });
  connect(Text1, &QLineEdit::textChanged, this, &FormMain::Text1_Change);
  connect(ComboModel, &QComboBox::activated, this, &FormMain::ComboModel_Click);
  cellEditor_ = new platform::CellEditor(*SyncGrid, *Text1, SyncCellRules());
}

FormMain::~FormMain() = default;

void FormMain::BuildMenus() {
  mnuFiles = menuBar()->addMenu(Q(Txt::FileMenu));
  mnuOpen = mnuFiles->addAction(Q(Txt::Open), this, &FormMain::mnuOpen_Click);
  mnuFiles->addSeparator();
  mnuSave = mnuFiles->addAction(Q(Txt::Save), this, &FormMain::mnuSave_Click);
  mnuSaveAs = mnuFiles->addAction(Q(Txt::SaveAs), this, &FormMain::mnuSaveAs_Click);
  mnuFiles->addSeparator();
  mnuCSVExport =
      mnuFiles->addAction(Q(Txt::CsvExport), this, &FormMain::mnuCSVExport_Click);
  mnuCSVImport =
      mnuFiles->addAction(Q(Txt::CsvImport), this, &FormMain::mnuCSVImport_Click);
  mnuFiles->addSeparator();
  mnuQuit = mnuFiles->addAction(Q(Txt::Exit), this, &FormMain::mnuQuit_Click);

  mnuTrans = menuBar()->addMenu(Q(Txt::TransferMenu));
  mnuUpload = mnuTrans->addAction(Q(Txt::UploadMenu), this, &FormMain::mnuUpload_Click);
  mnuDownload =
      mnuTrans->addAction(Q(Txt::DownloadMenu), this, &FormMain::mnuDownload_Click);
  mnuScanList =
      mnuTrans->addAction(Q(Txt::ScanListMenu), this, &FormMain::mnuScanList_Click);
  mnuPosEdit =
      mnuTrans->addAction(Q(Txt::PositionSetting), this, &FormMain::mnuPosEdit_Click);
  // The point-table editor belongs to the editors, which register it at start-up.
  mnuPosEdit->setEnabled(Forms::IsRegistered(FormId::KAV));

  mnuHelp = menuBar()->addMenu(Q(Txt::HelpMenu));
  mnuNoteHelp = mnuHelp->addAction(Q(Txt::Help), this, &FormMain::mnuNoteHelp_Click);
  mnuVersion = mnuHelp->addAction(Q(Txt::VersionInfo), this, &FormMain::mnuVersion_Click);
}

void FormMain::BuildToolbar() {
  QStyle* style = this->style();
  // Each action is stored under its key, and Toolbar1_ButtonClick dispatches on the same key. This
  // must run before SetTransferEnabled, which looks up "upload" and "download".
  const auto addButton = [&](const std::string& key, QStyle::StandardPixmap icon, Tip tipId) {
    QAction* action = Toolbar1->addAction(style->standardIcon(icon), QString());
    action->setToolTip(Q(tipId));
    connect(action, &QAction::triggered, this,
            [this, key] { Toolbar1_ButtonClick(key); });
    ToolbarButtons[key] = action;
  };
  addButton("open", QStyle::SP_DialogOpenButton, Tip::OpenFile);
  // Despite its key, the "save" button runs Save As.
  addButton("save", QStyle::SP_DialogSaveButton, Tip::SaveFileAs);
  TextModel->setFont(SharedUiFont(9));
  TextModel->setText(Q(Txt::Model));
  TextModel->setContentsMargins(8, 0, 4, 0);
  ToolbarButtons["textmodel"] = Toolbar1->addWidget(TextModel);
  ComboModel->setFont(SharedUiFont(9));
  ToolbarButtons["combomodel"] = Toolbar1->addWidget(ComboModel);
  addButton("upload", QStyle::SP_ArrowUp, Tip::Upload);
  addButton("download", QStyle::SP_ArrowDown, Tip::Download);
}

void FormMain::Form_Load() {
  // While FormLoading is set, ComboModel_Click and Text1_Change return at once. This covers the
  // setCurrentIndex and clear calls below, which can raise their signals.
  FormLoading = true;
  shell::HookMouseWheel(*this);
  SyncGrid->hide();
  ApplyGeometryFromIni();
  BuildMenus();
  BuildToolbar();
  StatusPanel1->setText(QString::fromStdString(DataFolder()));
  for (int m = 0; m < 16; ++m) ComboModel->addItem(QString::number(m));
  ComboModel->setCurrentIndex(0);
  // Matches the combo's index 0, so the first ReadPrgData shows model 0.
  ModelIndex = 0;
  Forms::Get<FormMsg>(FormId::Msg).ShowRunTitle();
  QPalette palette = Text1->palette();
  palette.setColor(QPalette::Base,
                   QColor(kEditorBackground[0], kEditorBackground[1], kEditorBackground[2]));
  Text1->setPalette(palette);
  Text1->setFrame(false);
  Text1->clear();
  Text1->hide();
  FormLoading = false;
}

// When DEFAULT is "0", a MAXIMIZED entry of "1" wins over every size and place. Otherwise each
// entry that reads as a number is converted from twips to pixels.
void FormMain::ApplyGeometryFromIni() {
  shell::CIniFileAcc ini;
  const bool fromIni = ini.Item("Window", "DEFAULT") == "0";
  if (fromIni && ini.Item("Window", "MAXIMIZED") == "1") {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  // A missing or unreadable key keeps the default for that measure (size, or centred place).
  const auto pixels = [&ini, fromIni](const char* key) -> std::optional<int> {
    if (!fromIni) return std::nullopt;
    bool ok = false;
    const int twips = QString::fromStdString(ini.Item("Window", key)).trimmed().toInt(&ok);
    return ok ? std::optional<int>(twips / platform::kTwipsPerPixel) : std::nullopt;
  };
  // The width never goes below 200 pixels and the height never below 150, whatever the ini says.
  resize(std::max(pixels("WIDTH").value_or(kDefaultWidthTwips / platform::kTwipsPerPixel), 200),
         std::max(pixels("HEIGHT").value_or(kDefaultHeightTwips / platform::kTwipsPerPixel), 150));
  // The window is centred first, so a missing LEFT or TOP keeps the centred coordinate. For
  // example, LEFT alone moves only x.
  platform::CentreOnScreen(*this);
  move(pixels("LEFT").value_or(x()), pixels("TOP").value_or(y()));
  // A stored place that no longer fits the screen is pulled back onto it.
  platform::KeepOnScreen(*this);
}

// Row 0 and column 0 are headers. Column 0 is 1000 twips wide and every data column 500 twips.
void FormMain::SetUpSyncGrid() {
  FlexGrid& grid = *SyncGrid;
  grid.SetRows(shell::kSyncGridRows);
  grid.SetCols(shell::kSyncGridCols);
  grid.setFont(SharedUiFont(10));
  shell::SetSyncGridHeaders(grid, Text(Txt::SyncAxCorner));
  grid.SetCellAlignment(0, 0, Qt::AlignCenter);
  grid.SetColWidthTwips(0, 1000);
  for (int r = 1; r < shell::kSyncGridRows; ++r) {
    grid.SetCellAlignment(r, 0, Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int c = 1; c < shell::kSyncGridCols; ++c) {
    grid.SetColWidthTwips(c, 500);
    grid.SetCellAlignment(0, c, Qt::AlignCenter);
    for (int r = 1; r < shell::kSyncGridRows; ++r) grid.SetCellAlignment(r, c, Qt::AlignCenter);
  }
  // Selection and scrolling start on the first data cell, (1,1), not on the headers.
  grid.SetCurrentCell(1, 1);
  grid.SetTopRow(1);
  grid.SetLeftCol(1);
}

void FormMain::SetTransferEnabled(bool enabled) {
  // Only the transfers need the link: offline the scan list and the point table stay at hand.
  mnuUpload->setEnabled(enabled);
  mnuDownload->setEnabled(enabled);
  ToolbarButtons["upload"]->setEnabled(enabled);
  ToolbarButtons["download"]->setEnabled(enabled);
}

// --- the image on screen ---------------------------------------------------------------

void FormMain::ShowImageWords() {
  shell::ReadPrgData(*SyncGrid, ModelIndex);
  if (Forms::IsLoaded(FormId::SetupDlg)) {
    Forms::Get<frmSetupDlg>(FormId::SetupDlg).ShowImageWords();
  }
}

// The panel shows CurFileName, the file that Save will write.
void FormMain::ShowImage() {
  ShowImageWords();
  StatusPanel1->setText(QString::fromStdString(shell::CurFileName));
  SyncGrid->show();
  SyncGrid->setFocus();
}

void FormMain::ShowFileError(const std::string& description) {
  platform::Ui().MessageBox(description, MsgButtons::Ok, MsgIcon::Exclamation, "");
}

void FormMain::DefaultFileOpen(bool isNew) {
  // Clears words 0 to kGatewayImageWords inclusive, which is kGatewayImageWords + 1 words, before
  // the default file is read.
  std::fill(shell::PrgData.begin(), shell::PrgData.begin() + shell::kGatewayImageWords + 1, 0);
  SyncGrid->hide();
  shell::CurFileName = DataFolder() + "/default.zel";
  shell::CsvFileName = DataFolder() + "/default.csv";
  axisdata::BaseFileName = DataFolder() + "/default";
  std::array<std::int32_t, shell::kZelWords> words{};
  // The default file is always read under its own name, whether or not the set then becomes new.
  const std::optional<std::string> error = shell::ReadZelFile(shell::CurFileName, words);
  // An unreadable default file leaves an empty table, which is nothing to lose.
  shell::TakeZelWords(error ? std::array<std::int32_t, shell::kZelWords>{} : words);
  shell::DataModified = false;
  // A new data set starts as a copy of the default one under its own name, which the status
  // bar shows as the name Save writes; an unreadable default file never becomes Save's target.
  if (isNew) {
    shell::CurFileName = DataFolder() + "/new.zel";
    shell::CsvFileName = DataFolder() + "/new.csv";
    axisdata::BaseFileName = DataFolder() + "/new";
  }
  ShowImage();
  show();
  SyncGrid->setFocus();
  // The error is shown after the window, so the message appears over the window it concerns.
  if (error) ShowFileError(*error);
}

// --- files -----------------------------------------------------------------------------

bool FormMain::mnuOpen_Click() {
  // The question comes before the dialog: a Yes that saves the file about to be opened is read
  // back as saved.
  platform::TakeOpenCellEdits();
  // TakeOpenCellEdits comes first, so an edit still open in a cell counts toward what ConfirmDrop
  // would lose.
  if (!shell::GoesOn(shell::ConfirmDrop(shell::Dropped::Everything))) return false;
  const std::optional<std::string> chosen = platform::Ui().FileDialog(
      {false, shell::CurFileName, DataFolder(), Text(Txt::ZelFilter), false});
  if (!chosen) return false;
  std::array<std::int32_t, shell::kZelWords> words{};
  // A file that cannot be read leaves the image, its names and its saved state as they were.
  if (const std::optional<std::string> error = shell::ReadZelFile(*chosen, words)) {
    ShowFileError(*error);
    SyncGrid->show();
    SyncGrid->setFocus();
    return false;
  }
  SyncGrid->hide();
  // The names are taken before the words, so ShowImage shows the newly chosen file.
  shell::SetDataSetNames(*chosen);
  shell::TakeZelWords(words);
  shell::DataModified = false;
  ShowImage();
  // It returns true only when a file was read and taken; RunStartAction uses this to decide
  // whether to download.
  return true;
}

bool FormMain::SaveImage(bool quoted) {
  platform::TakeOpenCellEdits();
  // The grid's current model goes into the image before writing, so an edit not yet written back
  // is saved too.
  shell::WritePrgData(*SyncGrid, ModelIndex);
  if (const std::optional<std::string> error = shell::WriteZelFile(shell::CurFileName, quoted)) {
    ShowFileError(*error);
    return false;
  }
  // DataModified is cleared and the panel updated only after a successful write; a failed write
  // leaves both unchanged.
  shell::DataModified = false;
  StatusPanel1->setText(QString::fromStdString(shell::CurFileName));
  return true;
}

bool FormMain::mnuSave_Click() { return SaveImage(true); }

bool FormMain::mnuSaveAs_Click() {
  platform::TakeOpenCellEdits();
  const std::optional<std::string> chosen = platform::Ui().FileDialog(
      {true, shell::CurFileName, DataFolder(), Text(Txt::ZelFilter), true});
  if (!chosen) return false;
  // A name nothing could be written under is not taken: the next Save aims where the last did.
  const shell::DataSetNames previous = shell::CurrentDataSetNames();
  shell::SetDataSetNames(*chosen);
  if (SaveImage(false)) return true;
  shell::RestoreDataSetNames(previous);
  return false;
}

void FormMain::mnuCSVExport_Click() {
  platform::TakeOpenCellEdits();
  const std::optional<std::string> chosen = platform::Ui().FileDialog(
      {true, shell::CsvFileName, DataFolder(), Text(Txt::CsvFilter), true});
  if (!chosen) return;
  // The chosen name is remembered even when the write then fails. Export leaves DataModified
  // unchanged.
  shell::CsvFileName = *chosen;
  if (const auto error = shell::WriteCsvFile(*chosen, shell::WriteCSVString(*SyncGrid))) {
    ShowFileError(*error);
  }
}

void FormMain::mnuCSVImport_Click() {
  platform::TakeOpenCellEdits();
  const std::optional<std::string> chosen = platform::Ui().FileDialog(
      {false, shell::CsvFileName, DataFolder(), Text(Txt::CsvFilter), false});
  if (!chosen) return;
  // A failed read still leaves the chosen name as the next dialog's start, while the grid keeps
  // its data.
  shell::CsvFileName = *chosen;
  std::vector<std::string> lines;
  if (const std::optional<std::string> error = shell::ReadCsvFile(*chosen, lines)) {
    ShowFileError(*error);
    SyncGrid->show();
    SyncGrid->setFocus();
    return;
  }
  shell::SetGridData(*SyncGrid, lines);
  // The image follows its grid at once, so what would be lost is known from the image alone.
  shell::WritePrgData(*SyncGrid, ModelIndex);
  shell::DataModified = true;
  SyncGrid->show();
  SyncGrid->setFocus();
}

// --- transfers -------------------------------------------------------------------------

void FormMain::BeginImageTransfer(Txt caption, bool cancellable) {
  SyncGrid->hide();
  setEnabled(false);
  axisdata::BeginTransferSeries();
  axisdata::Progress().Begin(Text(caption), shell::kGatewayImageWords, cancellable);
  klvn::reset_load_count(shell::kGatewayImageWords);
}

// Each count reported by the loop moves the bar, and the caption changes to movingText when the
// loop reports it. Callers compare the result with KLVNDRV_DONE and KLVNDRV_FAILED.
std::int32_t FormMain::RunImageTransfer(Txt movingText, const std::function<std::int32_t()>& step) {
  axisdata::ProgressView& progress = axisdata::Progress();
  const std::int32_t result = axisdata::RunTransferLoop(
      step, {[&progress](std::int32_t count) { progress.SetValue(count); },
             [&progress, movingText] { progress.SetCaption(Text(movingText)); }});
  return result;
}

void FormMain::mnuDownload_Click() {
  platform::TakeOpenCellEdits();  // before the link's reopen, which lets events run
  if (!shell::KeepLinkOpen()) return;
  const axisdata::LoopScope busy;
  // Cancelling is off while the grid is written into the image and turned on only once sending
  // starts.
  BeginImageTransfer(Txt::PreparingDownload, false);
  shell::WritePrgData(*SyncGrid, ModelIndex);
  axisdata::ProgressView& progress = axisdata::Progress();
  progress.SetCaption(Text(Txt::StartDownload));
  progress.SetCancellable(true);
  const std::int32_t result = RunImageTransfer(
      Txt::Downloading, [] { return klvn::exec_download(shell::PrgData.data()); });
  progress.End();
  SyncGrid->show();
  // Only KLVNDRV_FAILED gets a message; any other result ends silently.
  if (result == KLVNDRV_FAILED) {
    platform::Ui().MessageBox(Text(Txt::DownloadFailed), MsgButtons::Ok, MsgIcon::Exclamation, "");
  }
  setEnabled(true);
  SyncGrid->setFocus();
}

void FormMain::mnuUpload_Click() {
  platform::TakeOpenCellEdits();
  // The question comes before opening the link, so answering No touches neither the link nor the
  // image.
  if (!shell::GoesOn(shell::ConfirmDrop(shell::Dropped::SyncTable))) return;
  if (!shell::KeepLinkOpen()) return;
  const axisdata::LoopScope busy;
  BeginImageTransfer(Txt::StartUpload, true);
  // The gateway's words land in a copy, so an upload that does not finish changes nothing.
  std::array<std::int32_t, shell::kPrgDataWords> received = shell::PrgData;
  const std::int32_t result = RunImageTransfer(
      Txt::Uploading, [&received] { return klvn::exec_upload(received.data()); });
  if (result == KLVNDRV_DONE) {
    // Once the words are in, cancelling is switched off before the copy and the display.
    axisdata::Progress().SetCancellable(false);
    // Only the gateway's kGatewayImageWords words are taken; words beyond them in PrgData keep
    // their values.
    std::copy(received.begin(), received.begin() + shell::kGatewayImageWords,
              shell::PrgData.begin());
    ShowImageWords();
    // The image now differs from its file, so it counts as modified.
    shell::DataModified = true;
  }
  axisdata::Progress().End();
  setEnabled(true);
  SyncGrid->show();
  if (result == KLVNDRV_FAILED) {
    platform::Ui().MessageBox(Text(Txt::UploadFailed), MsgButtons::Ok, MsgIcon::Exclamation, "");
  }
  SyncGrid->setFocus();
}

// --- commands --------------------------------------------------------------------------

void FormMain::Toolbar1_ButtonClick(const std::string& key) {
  if (key == "open") mnuOpen_Click();
  else if (key == "save") mnuSaveAs_Click();
  else if (key == "upload") mnuUpload_Click();
  else if (key == "download") mnuDownload_Click();
}

// The grid is stored into the old model's slot before the index changes. For example, going from
// model 0 to 3 saves the grid as model 0 and then shows model 3.
void FormMain::ComboModel_Click() {
  if (FormLoading) return;
  CommitCellEdit();
  shell::WritePrgData(*SyncGrid, ModelIndex);
  ModelIndex = static_cast<std::int16_t>(ComboModel->currentIndex());
  shell::ReadPrgData(*SyncGrid, ModelIndex);
}

// It returns true when the user lets the data go or has it saved.
bool FormMain::ConfirmEnd() {
  platform::TakeOpenCellEdits();
  return shell::GoesOn(shell::ConfirmDrop(shell::Dropped::Everything));
}

void FormMain::mnuQuit_Click() {
  if (ConfirmEnd()) shell::EndProgram();
}

void FormMain::closeEvent(QCloseEvent* event) {
  // The window is only unloaded when the user agrees; a No leaves it open.
  event->ignore();
  if (ConfirmEnd()) Forms::Unload(FormId::Main);
}

void FormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Back from the point-table editor, whose Save As may have named another set: the panel names
  // the file this window's Save writes.
  if (!shell::CurFileName.empty()) {
    StatusPanel1->setText(QString::fromStdString(shell::CurFileName));
  }
}

void FormMain::Form_Unload() {
  shell::UnhookMouseWheel();
  // The link is closed before the other windows are unloaded.
  klvn::close_klvn();
  for (FormId id : {FormId::KAV, FormId::PosEdit, FormId::ComEdit, FormId::Msg, FormId::ZELLogo,
                    FormId::ComSel, FormId::SetupDlg}) {
    Forms::Unload(id);
  }
}

// The dialog is not modal: a second click brings the open dialog to the front instead of opening
// another.
void FormMain::mnuScanList_Click() {
  frmSetupDlg& dialog = Forms::Get<frmSetupDlg>(FormId::SetupDlg);
  dialog.show();
  dialog.raise();
  dialog.activateWindow();
}

void FormMain::mnuNoteHelp_Click() { shell::ShowProgramHelp(); }

void FormMain::mnuPosEdit_Click() {
  platform::TakeOpenCellEdits();
  // A null result, from a failed load or a form of another class, does nothing.
  auto* editor = dynamic_cast<shell::PointTableWindow*>(Forms::Load(FormId::KAV));
  if (editor == nullptr) return;
  // The uploads let events run; this window takes no input meanwhile.
  setEnabled(false);
  editor->OpenPointTable();
  setEnabled(true);
}

void FormMain::mnuVersion_Click() { Forms::Get<FormZELLogo>(FormId::ZELLogo).ShowAbout(); }

// Only the rotation is used, and a hidden grid ignores the wheel.
void FormMain::MouseWheel(std::int32_t, std::int32_t rotation, std::int32_t, std::int32_t) {
  if (SyncGrid->isVisible()) shell::ScrollGridByWheel(*SyncGrid, rotation);
}

// --- layout ----------------------------------------------------------------------------

void FormMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutGrid();
}

void FormMain::LayoutGrid() {
  // The central area already lies between the toolbar and the status bar; a window lower than
  // both together leaves the grid with no height, never a negative one.
  SyncGrid->setGeometry(0, 0, std::max(client_->width(), 0), std::max(client_->height(), 0));
}

// --- in-cell editing -------------------------------------------------------------------

platform::CellEditRules FormMain::SyncCellRules() {
  platform::CellEditRules rules;
  rules.commit = [this](int row, int col, const QString& text) {
    SyncGrid->SetTextMatrix(row, col, text);
    shell::WritePrgData(*SyncGrid, ModelIndex);
  };
  rules.keyDown = [this](int keyCode) { return EditBoxNavigate(keyCode); };
  return rules;
}

void FormMain::StartCellEdit(int keyCode) {
  // Codes above VK_SPACE, and negative codes, start with that character replacing the cell's text;
  // anything else opens the cell's text.
  const bool typed = keyCode > platform::VK_SPACE || keyCode < 0;
  if (typed) {
    cellEditor_->Begin(QString(QChar(keyCode)), true);
  } else {
    cellEditor_->BeginWithCellText();
  }
}

void FormMain::Text1_Change() {
  if (FormLoading) return;
  // Any text other than "1" or "0" becomes "0". For example, typing "5" leaves "0". The blocker
  // keeps that correction from calling this handler again.
  if (Text1->text() != QStringLiteral("1") && Text1->text() != QStringLiteral("0")) {
    const QSignalBlocker block(Text1);
    Text1->setText(QStringLiteral("0"));
  }
  shell::WritePrgData(*SyncGrid, ModelIndex);
  shell::DataModified = true;
}

void FormMain::CommitCellEdit() { cellEditor_->Commit(); }

// It returns true when the key was used here, and false to let the edit box handle it.
bool FormMain::EditBoxNavigate(int keyCode) {
  switch (keyCode) {
    case platform::VK_ESCAPE:
      cellEditor_->Cancel();
      SyncGrid->setFocus();
      return true;
    case platform::VK_RETURN:
    case platform::VK_TAB:
    case platform::VK_DOWN:
      // Focus returns to the grid and the edit is committed before pending events run and the
      // cursor moves.
      SyncGrid->setFocus();
      CommitCellEdit();
      platform::Ui().ProcessEvents();
      // On the last row the cursor stays put. For example, with Rows() 5, Down on row 4 keeps row
      // 4.
      if (SyncGrid->Row() < SyncGrid->Rows() - 1) {
        SyncGrid->SetCurrentCell(SyncGrid->Row() + 1, SyncGrid->Col());
      }
      return true;  // Enter gives no character and no beep
    case platform::VK_UP:
      SyncGrid->setFocus();
      CommitCellEdit();
      platform::Ui().ProcessEvents();
      // Row 1 is the first data row, so Up never moves onto the header row.
      if (SyncGrid->Row() > 1) SyncGrid->SetCurrentCell(SyncGrid->Row() - 1, SyncGrid->Col());
      return true;
    default: return false;
  }
}
