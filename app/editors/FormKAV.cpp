/*
 * The main window of the point-table editor: a grid of point data for one axis and page, chosen
 * through hexadecimal axis and page lists and a notation list on the toolbar. The shared selection
 * in axisdata (CurAxis, CurPage, DispMode, CurPoint) is the state the window reads and writes.
 * Every switch first stores the grid into the old selection, then changes the selection, re-reads
 * the data and refills the grid. Menus, pop-up menu and toolbar buttons all lead to the same
 * handlers. Form_Load registers the window as the grid view and Form_Unload removes it. The
 * parameter editor and the point editor open modally from here.
 */
#include "editors/FormKAV.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "axisdata/ExtPointData.h"
#include "axisdata/FileWords.h"
#include "axisdata/Notation.h"
#include "axisdata/Selection.h"
#include "axisdata/TextRoutines.h"
#include "editors/FormComEdit.h"
#include "editors/FormPosEdit.h"
#include "editors/KavGridSetup.h"
#include "platform/CellEditor.h"
#include "platform/FlexGrid.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenCentre.h"
#include "platform/UiServices.h"
#include "shell/ProgramHelp.h"
#include "shell/QtFonts.h"
#include "shell/QtText.h"

using resources::Tip;
using resources::Txt;
using shell::Q;

namespace {

// Size applied by Form_Load before centring.
constexpr int kWindowWidth = 876;
constexpr int kWindowHeight = 536;

// A list entry of the axis and page lists: a hexadecimal number.
std::int16_t HexEntry(const QComboBox& list) {
  // Reads the shown text as base 16, so "1A" gives 26. Text that does not parse gives 0.
  return static_cast<std::int16_t>(list.currentText().toShort(nullptr, 16));
}

QLabel* ListLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setContentsMargins(8, 0, 4, 0);
  return label;
}

}  // namespace

// The grid and the input line start null and are created in the body, as children of the central
// widget. They sit outside any layout; LayoutGrid places them.
FormKAV::FormKAV(QWidget* parent)
    : QMainWindow(parent),
      PrgGrid(nullptr),
      TextIn(nullptr),
      ComboAxis(new QComboBox(this)),
      ComboPage(new QComboBox(this)),
      ComboHex(new QComboBox(this)),
      TextAxis(ListLabel(this)),
      TextPage(ListLabel(this)),
      TextHex(ListLabel(this)),
      Toolbar1(new QToolBar(this)),
      StatusPanel1(new QLabel(this)),
      StatusPanel2(new QLabel(this)),
      StatusPanel3(new QLabel(this)),
      mnuPopUp(new QMenu(this)),
      client_(new QWidget(this)) {
  setWindowTitle(QStringLiteral("VUZOvid"));
  setCentralWidget(client_);
  PrgGrid = new platform::FlexGrid(client_);
  TextIn = new QLineEdit(client_);
  addToolBar(Qt::TopToolBarArea, Toolbar1);
  Toolbar1->setMovable(false);
  // The notation list widens to fit its longest entry.
  ComboHex->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  connect(ComboAxis, &QComboBox::activated, this, &FormKAV::ComboAxis_Click);
  connect(ComboPage, &QComboBox::activated, this, &FormKAV::ComboPage_Click);
  connect(ComboHex, &QComboBox::activated, this, &FormKAV::ComboHex_Click);
  ConnectGrid();
  // Built last, because it needs both the grid and the input line.
  cellEditor_ = new platform::CellEditor(*PrgGrid, *TextIn, KavCellRules());
}

FormKAV::~FormKAV() {
  // The grid goes after this part of the window; what it signals on its way must not reach it.
  PrgGrid->disconnect(this);
  PrgGrid->verticalHeader()->disconnect(this);
}

// The grid stays hidden until ShowGridWhenOnScreen. The window is sized before centring. It
// registers as the grid view only after its menus, toolbar and status bar exist.
void FormKAV::Form_Load() {
  PrgGrid->hide();
  resize(kWindowWidth, kWindowHeight);
  platform::CentreOnScreen(*this);
  BuildMenus();
  BuildToolbar();
  BuildStatusBar();
  TextIn->hide();
  axisdata::RegisterKavGridView(this);
}

void FormKAV::Form_Unload() { axisdata::RegisterKavGridView(nullptr); }

void FormKAV::BuildMenus() {
  mnuFiles = menuBar()->addMenu(Q(Txt::FileMenu));
  // The pop-up menu below reuses the Copy, Paste and EasyEdit handlers of the Edit menu.
  mnuOpen = mnuFiles->addAction(Q(Txt::Open), this, &FormKAV::mnuOpen_Click);
  mnuFiles->addSeparator();
  mnuSave = mnuFiles->addAction(Q(Txt::Save), this, &FormKAV::mnuSave_Click);
  mnuSaveAs = mnuFiles->addAction(Q(Txt::SaveAs), this, &FormKAV::mnuSaveAs_Click);
  mnuFiles->addSeparator();
  mnuClose = mnuFiles->addAction(Q(Txt::ExitEditor), this, &FormKAV::mnuClose_Click);

  mnuTrans = menuBar()->addMenu(Q(Txt::TransferMenu));
  mnuUpload = mnuTrans->addAction(Q(Txt::UploadMenu), this, &FormKAV::mnuUpload_Click);
  mnuDownload =
      mnuTrans->addAction(Q(Txt::DownloadMenu), this, &FormKAV::mnuDownload_Click);

  mnuEdit = menuBar()->addMenu(Q(Txt::EditMenu));
  mnuCopy = mnuEdit->addAction(Q(Txt::Copy), this, &FormKAV::mnuCopy_Click);
  mnuPaste = mnuEdit->addAction(Q(Txt::Paste), this, &FormKAV::mnuPaste_Click);
  mnuQUIRN = mnuEdit->addAction(Q(Txt::EasyEdit), this, &FormKAV::mnuQUIRN_Click);
  mnuPrmEdit =
      mnuEdit->addAction(Q(Txt::ParameterSetting), this, &FormKAV::mnuPrmEdit_Click);

  mnuPopUp->setTitle(Q(Txt::EditMenu));
  mnuPopCopy = mnuPopUp->addAction(Q(Txt::Copy), this, &FormKAV::mnuCopy_Click);
  mnuPopPaste = mnuPopUp->addAction(Q(Txt::Paste), this, &FormKAV::mnuPaste_Click);
  mnuPopUp->addSeparator();
  mnuPopQUIRN = mnuPopUp->addAction(Q(Txt::EasyEdit), this, &FormKAV::mnuQUIRN_Click);
}

void FormKAV::BuildToolbar() {
  QStyle* style = this->style();
  // Stores each action under its key. Toolbar1_ButtonClick dispatches on the same keys, and
  // SetTransferEnabled looks up "upload" and "download".
  const auto addButton = [&](const std::string& key, const QIcon& icon, Tip tipId) {
    // Without an icon the button shows its tip as text.
    QAction* action = Toolbar1->addAction(icon, Q(tipId));
    action->setToolTip(Q(tipId));
    connect(action, &QAction::triggered, this,
            [this, key] { Toolbar1_ButtonClick(key); });
    ToolbarButtons[key] = action;
  };
  // addWidget returns the action that carries the widget. Storing it under a key lets the label
  // and list be found like the buttons.
  const auto addList = [&](const std::string& key, QLabel* label, Txt caption,
                           const std::string& listKey, QComboBox* list) {
    const QFont font = shell::QtFont(shell::UiFont);
    label->setFont(font);
    label->setText(Q(caption));
    list->setFont(font);
    ToolbarButtons[key] = Toolbar1->addWidget(label);
    ToolbarButtons[listKey] = Toolbar1->addWidget(list);
  };
  Toolbar1->addSeparator();
  addButton("upload", style->standardIcon(QStyle::SP_ArrowUp), Tip::Upload);
  addButton("download", style->standardIcon(QStyle::SP_ArrowDown), Tip::Download);
  Toolbar1->addSeparator();
  addButton("copy", QIcon::fromTheme(QStringLiteral("edit-copy")), Tip::Copy);
  addButton("paste", QIcon::fromTheme(QStringLiteral("edit-paste")), Tip::Paste);
  Toolbar1->addSeparator();
  addList("textaxis", TextAxis, Txt::AxisNumberLabel, "comboaxis", ComboAxis);
  addList("textpage", TextPage, Txt::PageNumberLabel, "combopage", ComboPage);
  addList("texthex", TextHex, Txt::NotationLabel, "combohex", ComboHex);
}

void FormKAV::BuildStatusBar() {
  StatusPanel1->setText(QString::fromStdString(platform::ProgramFolder() + "/data"));
  // With stretch 1, the middle panel takes whatever width the other two leave.
  StatusPanel2->setMinimumWidth(1);
  StatusPanel3->setFrameShape(QFrame::Panel);
  StatusPanel3->setFrameShadow(QFrame::Sunken);
  StatusPanel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  statusBar()->addWidget(StatusPanel1);
  statusBar()->addWidget(StatusPanel2, 1);
  statusBar()->addPermanentWidget(StatusPanel3);
}

// --- the window's lists ------------------------------------------------------------------

void FormKAV::FillLists() {
  // Signals are blocked while the lists are cleared and refilled. All three lists are left
  // disabled here.
  const QSignalBlocker quietAxis(ComboAxis), quietPage(ComboPage), quietHex(ComboHex);
  ComboAxis->setEnabled(false);
  ComboAxis->clear();
  // Row i shows the number i in hexadecimal, so the current axis or page number is also its row
  // index.
  for (int axis = 0; axis < axisdata::AxisCount; ++axis) {
    ComboAxis->addItem(QString::fromStdString(axisdata::HexText(axis)));
  }
  ComboAxis->setCurrentIndex(axisdata::CurAxis);
  ComboPage->setEnabled(false);
  ComboPage->clear();
  for (int page = 0; page < axisdata::PagesPerAxis(axisdata::AxisCount); ++page) {
    ComboPage->addItem(QString::fromStdString(axisdata::HexText(page)));
  }
  ComboPage->setCurrentIndex(axisdata::CurPage);
  ComboHex->setEnabled(false);
  ComboHex->clear();
  // The row order matches the DispMode values 0, 1 and 2.
  ComboHex->addItems({Q(Txt::Hexadecimal), Q(Txt::Decimal), Q(Txt::ApplicationOriented)});
  ComboHex->setCurrentIndex(axisdata::DispMode);
}

void FormKAV::ComboAxis_Click() { ShowListChoice(axisdata::CurAxis, *ComboAxis); }

void FormKAV::ComboPage_Click() { ShowListChoice(axisdata::CurPage, *ComboPage); }

// StoreGrid runs first so the edits go to the axis or page still shown. Then the new number is
// read from the list: choosing page "A" sets CurPage to 10. The data is then re-read and the grid
// refilled.
void FormKAV::ShowListChoice(std::int16_t& shown, const QComboBox& list) {
  StoreGrid();
  shown = HexEntry(list);
  ShowAxisData();
  ResetGridCursor();
  ShowGridWhenOnScreen();
}

// Choosing the notation already shown skips the store and the refill. The grid is still shown and
// focused.
void FormKAV::ComboHex_Click() {
  const auto notation = static_cast<std::int16_t>(ComboHex->currentIndex());
  if (notation != axisdata::DispMode) {
    StoreGrid();
    axisdata::DispMode = notation;
    FillKavGrid(axisdata::CurAxis, axisdata::CurPage);
    SelectionChange();
  }
  ShowGridWhenOnScreen();
}

void FormKAV::ShowAxisData() {
  // Reads the axis's common parameters before filling, so the units in the grid headers belong to
  // this axis.
  axisdata::ReadComParam(axisdata::CurAxis);
  FillKavGrid(axisdata::CurAxis, axisdata::CurPage);
}

void FormKAV::ShowGridWhenOnScreen() {
  if (!isVisible()) return;
  PrgGrid->show();
  FocusKavGrid();
}

void FormKAV::FillKavGrid(std::int16_t axis, std::int16_t page) {
  editors::FillKavGrid(*PrgGrid, filledCells_, axis, page);
  // Units in the headers belong to the axis the unit set-up read last, the shown one.
  editors::SetKavGridHeaders(*PrgGrid);
}

void FormKAV::ResetGridCursor() {
  // The reset returns the text for the input line.
  TextIn->setText(QString::fromStdString(editors::ResetGridCursor(*PrgGrid)));
}

// --- commands ------------------------------------------------------------------------------

void FormKAV::Toolbar1_ButtonClick(const std::string& key) {
  if (key == "upload") mnuUpload_Click();
  else if (key == "download") mnuDownload_Click();
  else if (key == "copy") mnuCopy_Click();
  else if (key == "paste") mnuPaste_Click();
}

// Expects BuildToolbar to have stored the "upload" and "download" keys.
void FormKAV::SetTransferEnabled(bool enabled) {
  mnuTrans->menuAction()->setEnabled(enabled);
  ToolbarButtons["upload"]->setEnabled(enabled);
  ToolbarButtons["download"]->setEnabled(enabled);
}

void FormKAV::mnuClose_Click() {
  // The next opening reads the set's files again: what differs from them is saved or given up
  // here, where it was made.
  const shell::DropAnswer answer = ConfirmDropPointTables();
  // Stay keeps the editor open. GiveUp reloads the tables from the files. Any other answer goes on
  // to hand over to the main window.
  if (answer == shell::DropAnswer::Stay) return;
  if (answer == shell::DropAnswer::GiveUp) axisdata::RestorePointTablesFromFiles();
  // The main window is shown before this one is hidden.
  Forms::Load(FormId::Main)->Widget()->show();
  hide();
}

void FormKAV::closeEvent(QCloseEvent* event) {
  // The window lives until the program ends; its close box hands back to the main window.
  event->ignore();
  mnuClose_Click();
}

void FormKAV::mnuPrmEdit_Click() {
  platform::TakeOpenCellEdits();
  FormComEdit& editor = Forms::Get<FormComEdit>(FormId::ComEdit);
  // The editor is told the current axis before it is shown.
  editor.AxNum(axisdata::CurAxis);
  platform::Ui().ShowModal(editor);
}

void FormKAV::mnuQUIRN_Click() {
  const int row = PrgGrid->Row();
  // Grid rows 1 to kBasePoints are points 0 to kBasePoints-1. Any other row does nothing.
  if (row < 1 || row > axisdata::kBasePoints) return;
  // Stores the grid so the point editor reads the current values.
  StoreGrid();
  const std::int16_t point = EditPointInPointEditor(HexEntry(*ComboAxis), HexEntry(*ComboPage),
                                                    static_cast<std::int16_t>(row - 1));
  FillKavGrid(axisdata::CurAxis, axisdata::CurPage);
  // The point the editor showed last becomes the current cell: point 4 is row 5.
  PrgGrid->SetCurrentCell(point + 1, 1);
  PrgGrid->show();
  FocusKavGrid();
}

std::int16_t FormKAV::EditPointInPointEditor(std::int16_t axis, std::int16_t page,
                                             std::int16_t point) {
  // The editor's properties set the shared selection; it unloads itself when it closes, so the
  // point it showed last is read from that selection afterwards.
  FormPosEdit& editor = Forms::Get<FormPosEdit>(FormId::PosEdit);
  editor.SetAxNum(axis);
  editor.SetPgNum(page);
  editor.SetPointNum(point);
  // The setters above have set the shared selection, so the Cur values read here are axis, page
  // and point as just set.
  editor.ReadPointData(axisdata::CurAxis, axisdata::CurPoint, axisdata::CurPage);
  platform::Ui().ShowModal(editor);
  return axisdata::CurPoint;
}

void FormKAV::ShowKavHelp() { shell::ShowProgramHelp(); }

void FormKAV::FocusKavGrid() {
  // Updates the selection state before the grid takes focus.
  SelectionChange();
  PrgGrid->setFocus();
}

// --- layout --------------------------------------------------------------------------------

void FormKAV::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutGrid();
}

void FormKAV::LayoutGrid() {
  // The central area lies between the toolbar and the status bar; a window lower than both
  // together leaves the grid with no height, never a negative one.
  PrgGrid->setGeometry(0, 0, std::max(client_->width(), 0), std::max(client_->height(), 0));
  // The cell editor is placed after the grid, so it follows the grid's new geometry.
  PlaceCellEditor();
}

namespace editors {

// The factory builds a new FormKAV each time it is called.
void RegisterFormKAV() { Forms::Register(FormId::KAV, [] { return new FormKAV; }); }

}  // namespace editors
