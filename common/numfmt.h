// Number forms of the reports: plain numbers and pictures ("###.##").
//
// One formatter serves the screen, the printer and the report files. Both
// forms take the value in single precision, as every named quantity of the
// programs is stored, and return CP866 (here plain ASCII) text.
#pragma once

#include <string>
#include <string_view>

namespace lum {

// A number printed without a picture: the sign position (blank or "-"), at
// most 7 significant digits without trailing zeros, no "0" before the point
// of a value below 1, then one blank. The fixed form is used while it needs
// at most 7 digits (leading zeros after the point count), otherwise the
// exponent form: " 1234568 ", " .0078125 ", " 1.234568E+07 ", "-1E-08 ".
// Zero of either sign is " 0 ". A value beyond single precision, a NaN or an
// infinity is the Overflow failure.
std::string plainNumber(double v);

// A whole number printed without a picture: " 5 ", "-3 ".
std::string plainInteger(long v);

// A number in a picture of digit places and a point ("###.##"), with any
// literal text around the places (" ###.#####    ") copied as it stands.
// The value is rounded to the picture's last place, half away from zero;
// the "0" before the point of a value below 1 is kept where the places
// leave room; a minus takes a place; a value that rounds to zero has no
// sign. A number too wide for its places is written whole behind "%" with
// the picture's decimals ("%1922.00"). A picture without digit places is
// the IllegalFunctionCall failure; a value beyond single precision, a NaN
// or an infinity the Overflow failure.
std::string formatPicture(std::string_view picture, double v);

}  // namespace lum
