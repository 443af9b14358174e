#include "platform/InputGate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace platform {

namespace {

constexpr char kLetsInputThrough[] = "vuzLetsInputThrough";
// Marks a modal window shown while the gate is closed, for as long as it is shown.
constexpr char kShownInLoop[] = "vuzShownInLoop";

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

// The top-level widget a window-system window shows.
const QWidget* WidgetOf(const QWindow* window) {
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() == window) return widget;
  }
  return nullptr;
}

bool IsPopup(const QWidget* widget) {
  return widget != nullptr && widget->window()->windowType() == Qt::Popup;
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
    if (widget->property(kLetsInputThrough).toBool() || widget->property(kShownInLoop).toBool()) {
      return true;
    }
  }
  return false;
}

class Gate : public QObject {
 public:
  Gate(std::function<bool()> closed, QObject* parent)
      : QObject(parent), closed_(std::move(closed)) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide) {
      NoteShown(*receiver, type == QEvent::Show);
      return false;
    }
    if (!IsUserInput(type) || !closed_()) return false;
    const QWidget* target = nullptr;
    if (receiver->isWindowType()) {
      // On its way from the window to the widget Qt gives the focus to the widget under a press
      // or the wheel, before any filter sees the input there: it is judged here. The pointer's
      // moves pass on, so the widgets follow the pointer, and so do closes, which only the
      // widget tells apart as the user's or the window's own; both are judged there.
      if (type == QEvent::MouseMove || type == QEvent::Close) return false;
      target = WidgetOf(static_cast<const QWindow*>(receiver));
    } else {
      // Only the user's closes (the close box, Alt+F4) are dropped: a dialog that answers
      // itself, a pop-up or a tool tip closes as it would.
      if (type == QEvent::Close && !event->spontaneous()) return false;
      target = OwningWidget(receiver);
    }
    if (LetsInputThrough(target)) return false;
    // A modal window of the loop's own (a message box) is up: its pop-ups (a list, a completer)
    // belong to it, also those that are no child of it.
    if (IsPopup(target) && LetsInputThrough(QApplication::activeModalWidget())) return false;
    if (type == QEvent::Close) event->ignore();  // dropped, the window stays
    return true;
  }

 private:
  // Nothing but the loop runs while the gate is closed, so a modal window shown meanwhile was
  // asked for by the loop: its own while it is shown, however it was shown.
  void NoteShown(QObject& receiver, bool shown) {
    if (!receiver.isWidgetType()) return;
    auto& widget = static_cast<QWidget&>(receiver);
    if (!widget.isWindow()) return;
    if (!shown) {
      widget.setProperty(kShownInLoop, QVariant());
    } else if (widget.isModal() && closed_()) {
      widget.setProperty(kShownInLoop, true);
    }
  }

  std::function<bool()> closed_;
};

}  // namespace

void InstallInputGate(std::function<bool()> closed) {
  qApp->installEventFilter(new Gate(std::move(closed), qApp));
}

void LetInputThrough(QWidget& window) { window.setProperty(kLetsInputThrough, true); }

}  // namespace platform
