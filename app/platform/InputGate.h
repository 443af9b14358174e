#pragma once
#include <functional>

class QWidget;

// The one gate between the user and the program's windows. While `closed` says so (a loop that
// lets events run is under way), no mouse, key, wheel, context-menu, shortcut, drop or close
// input of the user's reaches any window, nor moves the focus in one, but for the windows the
// loop shows itself: the progress window, and every modal window shown meanwhile (the message
// boxes and file dialogs the loop asks for). Paints, timers and the windows' own closes go on.
namespace platform {

// Installs the gate on the running application, for the application's lifetime.
void InstallInputGate(std::function<bool()> closed);

// Lets the user's input through to `window`, and to every window of its own, while the gate is
// closed: a modeless window a running loop shows.
void LetInputThrough(QWidget& window);

}  // namespace platform
