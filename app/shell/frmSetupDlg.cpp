/*
 * A setup dialog that edits four words of the gateway image: the scan-list mask, one check box per
 * axis, the preset mode, and the two backup words. Form_Load sets the texts and fills the controls
 * from PrgData through ShowImageWords. The click handlers go through SetOptions, which keeps at
 * most one backup option on and enables them only with the backup box. OK writes the words back,
 * marking the data modified only when a word really changes, then unloads; Cancel and closing
 * unload without writing.
 */
#include "shell/frmSetupDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/ScreenCentre.h"
#include "shell/ModuleMain.h"
#include "shell/QtFonts.h"
#include "shell/QtText.h"
#include "shell/SyncImage.h"

using resources::Txt;
using shell::PrgData;
using shell::Q;

namespace {

// One check box per axis, laid out 8 to a row: axis 9 goes to row 1, column 1.
constexpr int kAxes = 16;
constexpr int kAxesPerRow = 8;

}  // namespace

frmSetupDlg::frmSetupDlg(QWidget* parent)
    : QDialog(parent),
      FrameScanList(new QGroupBox(this)),
      CkPresetMode(new QCheckBox(this)),
      FrameBackup(new QGroupBox(QStringLiteral("Position No. Backup"), this)),
      chkBackup(new QCheckBox(FrameBackup)),
      OptionPoff(new QRadioButton(FrameBackup)),
      OptionPfin(new QRadioButton(FrameBackup)),
      CmdClear(new QPushButton(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CmdCancel(new QPushButton(this)) {
  setWindowTitle(QStringLiteral("Setup"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* axes = new QGridLayout(FrameScanList);
  for (int i = 0; i < kAxes; ++i) {
    CheckAxis[i] = new QCheckBox(QString::fromStdString(shell::AxisCaption(i)), FrameScanList);
    axes->addWidget(CheckAxis[i], i / kAxesPerRow, i % kAxesPerRow);
  }

  // Exclusive by their handlers, so that code can turn both off.
  OptionPoff->setAutoExclusive(false);
  // Auto-exclusive buttons could not both be unchecked by code, which SetOptions and CmdClear
  // need.
  OptionPfin->setAutoExclusive(false);
  auto* backup = new QVBoxLayout(FrameBackup);
  backup->addWidget(chkBackup);
  for (QRadioButton* option : {OptionPoff, OptionPfin}) {
    auto* indented = new QHBoxLayout;
    // Indents the options under the backup box they depend on.
    indented->addSpacing(20);
    indented->addWidget(option);
    backup->addLayout(indented);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdClear);
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CmdCancel);
  // Enter presses OK.
  OKButton->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FrameScanList);
  layout->addWidget(CkPresetMode);
  layout->addWidget(FrameBackup);
  layout->addLayout(buttons);
  // The dialog takes the size of its contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // clicked, not toggled: filling the controls at load runs no handler.
  connect(chkBackup, &QCheckBox::clicked, this, &frmSetupDlg::chkBackup_Click);
  connect(OptionPoff, &QRadioButton::clicked, this, &frmSetupDlg::OptionPoff_Click);
  connect(OptionPfin, &QRadioButton::clicked, this, &frmSetupDlg::OptionPfin_Click);
  // The image must not change under a running transfer.
  connect(CmdClear, &QPushButton::clicked, this, [this] { CmdClear_Click(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
}

void frmSetupDlg::Form_Load() {
  setFont(shell::QtFont(shell::GridFont));
  FrameScanList->setTitle(Q(Txt::AxesScanList));
  CkPresetMode->setText(Q(Txt::PresetMode));
  chkBackup->setText(Q(Txt::EnableBackup));
  OptionPoff->setText(Q(Txt::BackupOnPowerOff));
  OptionPfin->setText(Q(Txt::BackupOnPosFinish));
  CmdClear->setText(Q(Txt::AllClear));
  CmdCancel->setText(Q(Txt::CancelButton));
  ShowImageWords();
  platform::CentreOnScreen(*this);
}

void frmSetupDlg::ShowImageWords() {
  // AxisBitSet reads axis 15 from bit 15 alone, so a mask written with bits 15-31 shows one box.
  const std::int32_t mask = PrgData[shell::kScanListMaskWord];
  for (int i = 0; i < kAxes; ++i) CheckAxis[i]->setChecked(shell::AxisBitSet(mask, i));
  CkPresetMode->setChecked(PrgData[shell::kPresetModeWord] != 0);
  const bool powerOff = PrgData[shell::kBackupOnPowerOffWord] != 0;
  const bool posFinish = PrgData[shell::kBackupOnPosFinishWord] != 0;
  // Backup shows as on when either trigger word is set.
  chkBackup->setChecked(powerOff || posFinish);
  // Set in this order, as exclusive options, the later one holds when both words are set.
  SetOptions(powerOff && !posFinish, posFinish, powerOff || posFinish);
}

void frmSetupDlg::SetOptions(bool powerOff, bool posFinish, bool enabled) {
  OptionPoff->setChecked(powerOff);
  OptionPfin->setChecked(posFinish);
  OptionPoff->setEnabled(enabled);
  OptionPfin->setEnabled(enabled);
}

void frmSetupDlg::chkBackup_Click() {
  const bool on = chkBackup->isChecked();
  // Checking backup picks power-off; unchecking clears and disables both options.
  SetOptions(on, false, on);
}

void frmSetupDlg::OptionPoff_Click() { SetOptions(true, false, true); }

void frmSetupDlg::OptionPfin_Click() { SetOptions(false, true, true); }

void frmSetupDlg::CmdClear_Click() {
  // Only the controls are cleared; the image keeps its words until OK.
  for (QCheckBox* box : CheckAxis) box->setChecked(false);
  CkPresetMode->setChecked(false);
  chkBackup->setChecked(false);
  SetOptions(false, false, false);
}

void frmSetupDlg::OKButton_Click() {
  std::int32_t mask = 0;
  for (int i = 0; i < kAxes; ++i) {
    // Checking axes 0 and 2 gives mask 5; axis 15 sets bits 15-31 together.
    if (CheckAxis[i]->isChecked()) mask = shell::WithAxisBit(mask, i);
  }
  // The pos-finish word is 1 only when power-off is off, so at most one backup word is 1, and both
  // are 0 with backup unchecked.
  const std::pair<int, std::int32_t> words[] = {
      {shell::kScanListMaskWord, mask},
      {shell::kPresetModeWord, CkPresetMode->isChecked() ? 1 : 0},
      {shell::kBackupOnPowerOffWord, OptionPoff->isChecked() ? 1 : 0},
      {shell::kBackupOnPosFinishWord, !OptionPoff->isChecked() && OptionPfin->isChecked() ? 1 : 0},
  };
  // Save writes these words, so a change is offered for saving like any other.
  for (const auto& [index, value] : words) {
    // Compared before the assignment; an unchanged word leaves DataModified as it was, never
    // clearing it.
    if (PrgData[index] != value) shell::DataModified = true;
    PrgData[index] = value;
  }
  // Unloaded only after every word is written back.
  Forms::Unload(FormId::SetupDlg);
}

void frmSetupDlg::CmdCancel_Click() { Forms::Unload(FormId::SetupDlg); }

// Escape and the close box go through Cancel, so no word is written.
void frmSetupDlg::reject() { CmdCancel_Click(); }
