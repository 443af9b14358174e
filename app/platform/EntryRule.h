#pragma once
#include <QChar>
#include <functional>

class QLineEdit;

namespace platform {

// What a box takes from its user.
struct EntryRule {
  // A character the user adds; may change it (the decimal sign for ".", upper case, narrow
  // form). `leading`: nothing but blanks stands before it, where a number's sign goes. False
  // refuses the whole addition it came with. Empty: every character.
  std::function<bool(QChar& c, bool leading)> accepts;
  // The longest text an addition may make (a replaced selection counts). 0 or empty: no limit.
  std::function<int()> maxLength;
};

// Holds the box to the rule for everything the user adds, however it comes in: typed, pasted
// (keys or the context menu), dropped or composed by an input method. An addition with a
// character the rule refuses, or one that makes the text too long, is refused whole, so a
// pasted "1e3" never becomes "13". Texts the program puts into the box pass whole, a cell's own
// text longer than one may type among them; deleting and undoing pass too.
void HoldToRule(QLineEdit& box, EntryRule rule);

}  // namespace platform
