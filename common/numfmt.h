// Number forms of the reports: plain numbers and pictures ("###.##").
//
// One formatter serves the screen, the printer and the report files. Both
// forms take the value in single precision, as every named quantity of the
// programs is stored, and return CP866 (here plain ASCII) text.
#pragma once

#include <cstdint>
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
// The same form with `digits` significant digits (7 to 9) in place of 7,
// the fixed form used while it needs at most that many: 12341341 is
// " 12341341 " with 8 digits.
std::string plainNumber(double v, int digits);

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

// --- The same forms without a string per value, for the report loops.

// Room for the number part of any form: the widest single-precision value
// is 39 digits, and a picture's decimals are taken up to this size.
struct NumberBuffer {
  char data[192];
};

std::string_view plainNumberText(double v, NumberBuffer& buf);
std::string_view plainIntegerText(long v, NumberBuffer& buf);
// The room madePlainInteger needs: the sign place, 20 digits, the blank.
constexpr std::size_t kPlainIntegerRoom = 24;
// plainIntegerText made at `to`, which has kPlainIntegerRoom bytes of room,
// for a report line made in place: its length.
std::size_t madePlainInteger(long v, char* to);

// A picture taken apart once: the text before its digit places, the places,
// the text after them. Views into the picture's own text, which must live
// as long as this.
class Picture {
 public:
  explicit Picture(std::string_view picture);
  std::string_view before() const { return before_; }
  std::string_view after() const { return after_; }
  // The number in the picture's places (formatPicture without the text
  // around them).
  std::string_view number(double v, NumberBuffer& buf) const;
  // The whole text (formatPicture) in the buffer; empty when the picture's
  // own text leaves no room for the number there.
  std::string_view text(double v, NumberBuffer& buf) const;
  // The room madeText() needs at its place.
  static constexpr std::size_t kMadeRoom = 32;
  // The whole text (text()) made at `to`, which has kMadeRoom bytes of
  // room, for a report line made in place: its length, or 0 when the number
  // takes the general way (then text()).
  std::size_t madeText(double v, char* to) const;

 private:
  // The number at `base`, in at most `capacity` bytes; its length.
  std::size_t writeNumber(double v, char* base, std::size_t capacity) const;
  // The common case, written from the right in one pass into places that
  // are blank, ending at `end`: the value scaled to the last place and
  // rounded exactly, fitting its places. False when it needs the general
  // way.
  bool placeNumber(float f, char* end) const;
  // placeNumber beyond placeEightDigits.
  bool placeWideNumber(float f, char* end) const;
  // placeNumber's way for a number of at most 8 digits in a field of at
  // most 16 bytes with at most 7 decimals.
  bool placeEightDigits(std::uint32_t q, bool minus, char* end) const;

  std::string_view before_, after_;
  int intPlaces_ = 0;
  int decimals_ = 0;
  bool hasPoint_ = false;
  // A picture of up to 32 bytes as it stands with its places blank, so that
  // text() copies it in one move; blankSize_ is 0 for a longer one.
  char blank_[kMadeRoom] = {};
  std::size_t blankSize_ = 0;
  std::size_t numberEnd_ = 0;  // where the places end in the text
  int fieldWidth_ = 0;         // the places and the point
  bool eightDigits_ = false;   // placeEightDigits serves the field
  double scale_ = 1;           // 10^decimals_ for placeEightDigits
  // placeEightDigits' whole digits of the eight, and with a point the
  // masks that move them down a byte and the point after them.
  int whole_ = 8;
  std::uint64_t pointLow_ = 0, pointWord_ = 0, pointHigh_ = 0;
};

}  // namespace lum
