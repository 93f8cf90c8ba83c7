// Numbers as text: the one strict, locale-independent number syntax of the
// data files and the typed fields.
#pragma once

#include <string>
#include <string_view>

namespace lum {

enum class NumberText { Value, NotANumber, Overflow };

// [+|-] digits [. [digits]] | [+|-] . digits, then optionally E/e/D/d,
// [+|-], digits ("5." is 5); nothing else ("inf", "nan", hex, "." are not
// numbers). Converted
// to the nearest single-precision value without regard to the locale; a
// value too small for single precision is zero, one too large Overflow.
NumberText parseNumber(std::string_view text, float& out);

// Whether a text that parseNumber takes stands for a whole number, decided
// on its digits (so "1.00000001" is not whole, though it rounds to 1).
bool isWholeNumberText(std::string_view text);

// Drops leading and trailing blanks.
std::string trimBlanks(std::string_view text);

}  // namespace lum
