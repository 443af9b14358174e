#pragma once
#include <cstdint>

// The characters of a number the user adds to a text, one at a time: into a cell of the point
// grid (in the notation the table is shown in, DispMode) or into a number box of the editors.
namespace editors {

// What c becomes in a number written in `notation`, or 0 where it cannot be part of one.
// Hexadecimal: the digits and "a"-"f", "A"-"F" (in upper case); decimal: the digits; user units:
// the digits and the decimal sign in use, for which "." stands too (the keypad's decimal key
// types it, and "1.5" pasted where the sign is "," keeps its point); any other notation nothing.
// Outside hexadecimal a minus where the number begins (`leading`: nothing but blanks stands
// before it). `narrow`: a full-width form is taken as its character (Japanese input).
char32_t NumberCharacter(std::int16_t notation, char32_t c, bool leading, bool narrow);

// The narrow form of a full-width character (as a Japanese input method types them, "７" for
// "7"); any other character unchanged.
char32_t NarrowForm(char32_t c);

}  // namespace editors
