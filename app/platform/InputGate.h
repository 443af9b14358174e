#pragma once
#include <functional>

class QWidget;

// The one gate between the user and the program's windows. While `closed` says so (a loop that
// lets events run is under way), no mouse, key, wheel, context-menu, shortcut, drop or close
// input reaches any window, but for the windows the loop shows itself: the progress window and
// the message boxes and file dialogs it asks for. Paints and timers go on.
namespace platform {

// Installs the gate on the running application, for the application's lifetime.
void InstallInputGate(std::function<bool()> closed);

// Lets the user's input through to `window`, and to every window of its own, while the gate is
// closed: a window a running loop shows.
void LetInputThrough(QWidget& window);

}  // namespace platform
