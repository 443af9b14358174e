#pragma once
#include <cstdint>

class QChar;
class QLineEdit;
class QWidget;

namespace editors {

// A box of the editors' dialogs that shows or takes a number: of one width, right-aligned,
// taking what a number in user units holds (TakeNumberCharacter), however it comes in.
QLineEdit* NumberBox(QWidget* parent);

// The one rule for a character the user adds to a number, in the point grid's cells and the
// editors' number boxes: NumberCharacter in the notation, full-width forms taken narrow where
// the program speaks Japanese. False where c cannot be part of such a number; else c becomes
// the character the text takes.
bool TakeNumberCharacter(QChar& c, std::int16_t notation, bool leading);

}  // namespace editors
