#pragma once

// What the point grid's in-cell editor takes, by the notation the table is shown in (DispMode):
// the minus keys and the longest text of each column. The characters a cell takes are those of
// a number (editors::NumberCharacter).
namespace editors {

// The minus keys of the main keyboard (189) and of the keypad (109), outside hexadecimal.
bool IsMinusKey(int keyCode);

// The longest text a cell of the column takes; a 32-bit word is 8 hexadecimal digits or 11
// characters with its sign.
int EditMaxLength(int col);

}  // namespace editors
