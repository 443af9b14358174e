#include "shell/FormMsg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "axisdata/TransferLoop.h"
#include "platform/InputGate.h"
#include "platform/ScreenCentre.h"
#include "shell/QtText.h"

FormMsg::FormMsg(QWidget* parent)
    : QDialog(parent),
      LblMsg(new QLabel(this)),
      ProgressBar1(new QProgressBar(this)),
      BtnCommand(new QPushButton(this)) {
  setWindowTitle(QStringLiteral("FrmMsg"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  LblMsg->setWordWrap(true);
  LblMsg->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LblMsg);
  layout->addWidget(ProgressBar1);
  layout->addWidget(BtnCommand, 0, Qt::AlignHCenter);
  resize(360, 140);
  // Enter and Space end the wait as a click does.
  BtnCommand->setDefault(true);
  connect(BtnCommand, &QPushButton::clicked, this, &FormMsg::BtnCommand_Click);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &FormMsg::KeepKeyboard);
  platform::LetInputThrough(*this);  // its Cancel is how the user ends a loop
}

void FormMsg::ShowRunTitle() { setWindowTitle(QStringLiteral("MOR Tool Message")); }

FormMsg::~FormMsg() {
  if (&axisdata::Progress() == this) axisdata::RegisterProgressView(nullptr);
}

void FormMsg::Form_Load() {
  platform::CentreOnScreen(*this);
  axisdata::RegisterProgressView(this);
}

void FormMsg::Begin(const std::string& caption, int maximum, bool cancellable) {
  LblMsg->setText(QString::fromStdString(caption));
  ProgressBar1->setRange(0, maximum);
  ProgressBar1->setValue(0);
  ProgressBar1->setVisible(maximum > 0);
  BtnCommand->setText(shell::Q(resources::Txt::Cancel));
  if (!isVisible()) ShowInFront();
  SetCancellable(cancellable);
  repaint();
}

void FormMsg::ShowInFront() {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != this) owner_ = active;
  if (owner_ != nullptr && !owner_->isVisible()) owner_ = nullptr;
  // Modal to the window whose loop it shows, so the window manager keeps it in front of that
  // window, also when that one is clicked. The gate keeps the user from every other window.
  create();
  windowHandle()->setTransientParent(owner_ != nullptr ? owner_->windowHandle() : nullptr);
  setWindowModality(owner_ != nullptr ? Qt::WindowModal : Qt::NonModal);
  show();
  raise();
  activateWindow();
}

void FormMsg::KeepKeyboard() {
  // A window manager hands the keyboard to a window clicked meanwhile, which takes no input
  // then; it comes back here, so that Enter and Space still reach Cancel. A message box the
  // loop shows (modal) keeps it, and so does another program.
  QWidget* active = QApplication::activeWindow();
  if (!isVisible() || active == nullptr || active == this || active->isModal()) return;
  raise();
  activateWindow();
}

void FormMsg::SetCaption(const std::string& caption) {
  LblMsg->setText(QString::fromStdString(caption));
  repaint();
}

void FormMsg::SetValue(int value) { ProgressBar1->setValue(value); }

void FormMsg::SetCancellable(bool cancellable) {
  BtnCommand->setEnabled(cancellable);
  if (cancellable) BtnCommand->setFocus();
}

void FormMsg::End() {
  // The keyboard goes back to the window it was taken from (without a window manager nobody
  // else would give it back).
  if (isActiveWindow() && owner_ != nullptr && owner_->isVisible()) owner_->activateWindow();
  hide();
}

void FormMsg::BtnCommand_Click() { axisdata::TransferCancel = true; }
