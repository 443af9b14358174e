#include "platform/InputGate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace platform {

namespace {

constexpr char kLetsInputThrough[] = "vuzLetsInputThrough";

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// The widget an event's receiver belongs to: itself, or for an action or shortcut the widget
// that owns it.
const QWidget* OwningWidget(const QObject* receiver) {
  for (const QObject* o = receiver; o != nullptr; o = o->parent()) {
    if (o->isWidgetType()) return static_cast<const QWidget*>(o);
  }
  return nullptr;
}

bool LetsInputThrough(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->property(kLetsInputThrough).toBool()) return true;
  }
  return false;
}

class Gate : public QObject {
 public:
  Gate(std::function<bool()> closed, QObject* parent)
      : QObject(parent), closed_(std::move(closed)) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    // Window-system windows hand their input on to the widgets, where it is judged.
    if (!IsUserInput(event->type()) || receiver->isWindowType() || !closed_()) return false;
    if (LetsInputThrough(OwningWidget(receiver))) return false;
    // A modal window of the loop's own (a message box) is up: Qt keeps the other windows from
    // input itself, and its pop-ups (a list, a completer) belong to it.
    if (LetsInputThrough(QApplication::activeModalWidget())) return false;
    if (event->type() == QEvent::Close) event->ignore();  // dropped, the window stays
    return true;
  }

 private:
  std::function<bool()> closed_;
};

}  // namespace

void InstallInputGate(std::function<bool()> closed) {
  qApp->installEventFilter(new Gate(std::move(closed), qApp));
}

void LetInputThrough(QWidget& window) { window.setProperty(kLetsInputThrough, true); }

}  // namespace platform
