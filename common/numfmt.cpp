#include "common/numfmt.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/failure.h"

namespace lum {
namespace {

// A non-negative decimal: the significant digits (no leading or trailing
// zeros; empty for zero) and the place of the point among them, so that
// digits "125" with point 1 is 1.25 and with point -1 is .00125.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// The exact decimal value of a number taken in single precision. Every float
// has a finite decimal expansion of at most 112 significant digits, so the
// rounding below works on the true value, never on a rounded image of it.
Decimal exactDecimal(double v) {
  if (!std::isfinite(v)) fail(ErrorKind::Overflow, "number");
  const float f = static_cast<float>(v);
  if (!std::isfinite(f)) fail(ErrorKind::Overflow, "number");
  Decimal d;
  d.negative = std::signbit(f);
  const double mag = std::fabs(static_cast<double>(f));
  if (mag == 0) return d;
  char buf[256];
  const auto r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, 160);
  const std::string_view text(buf, r.ptr - buf);  // "d.ddd...e+XX"
  const std::size_t e = text.find('e');
  d.digits.push_back(text[0]);
  d.digits.append(text.substr(2, e - 2));
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  d.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit
// after them; a carry out of the first digit moves the point.
void roundDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++d.digits[i];
    }
  }
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// The digit at the place `index` counted from the first significant digit.
char digitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

}  // namespace

std::string plainNumber(double v) {
  Decimal d = exactDecimal(v);
  roundDigits(d, 7);
  if (d.digits.empty()) return " 0 ";
  const int n = static_cast<int>(d.digits.size());
  const int p = d.point;
  std::string out(1, d.negative ? '-' : ' ');
  const int fixedDigits = p >= n ? p : (p > 0 ? n : n - p);
  if (fixedDigits <= 7) {
    if (p >= n) {
      out += d.digits + std::string(p - n, '0');
    } else if (p > 0) {
      out += d.digits.substr(0, p) + "." + d.digits.substr(p);
    } else {
      out += "." + std::string(-p, '0') + d.digits;
    }
  } else {
    out += d.digits[0];
    if (n > 1) out += "." + d.digits.substr(1);
    const int exponent = p - 1;
    out += exponent < 0 ? "E-" : "E+";
    const int a = std::abs(exponent);
    out += static_cast<char>('0' + a / 10);
    out += static_cast<char>('0' + a % 10);
  }
  out += ' ';
  return out;
}

std::string plainInteger(long v) { return (v < 0 ? "" : " ") + std::to_string(v) + " "; }

std::string formatPicture(std::string_view picture, double v) {
  // The field: the run of digit places with at most one point; what stands
  // before and after it is copied.
  std::size_t start = 0;
  while (start < picture.size() &&
         !(picture[start] == '#' ||
           (picture[start] == '.' && start + 1 < picture.size() && picture[start + 1] == '#')))
    ++start;
  if (start == picture.size()) fail(ErrorKind::IllegalFunctionCall, "picture");
  std::size_t end = start;
  int intPlaces = 0;
  int decimals = 0;
  bool hasPoint = false;
  while (end < picture.size() && picture[end] == '#') ++intPlaces, ++end;
  if (end < picture.size() && picture[end] == '.') {
    hasPoint = true;
    ++end;
    while (end < picture.size() && picture[end] == '#') ++decimals, ++end;
  }

  Decimal d = exactDecimal(v);
  roundDigits(d, d.point + decimals);
  // A value that rounds to zero is written without its sign.
  const bool minus = d.negative && !d.digits.empty();
  std::string whole;
  for (int i = 0; i < d.point; ++i) whole += digitAt(d, i);
  std::string fraction;
  for (int i = 0; i < decimals; ++i) fraction += digitAt(d, d.point + i);

  std::string number;
  const int needed = static_cast<int>(whole.size()) + (minus ? 1 : 0);
  if (needed > intPlaces) {
    number = "%";
    number += minus ? "-" : "";
    number += whole.empty() ? "0" : whole;
  } else {
    if (whole.empty() && needed < intPlaces) whole = "0";
    const std::string digits = (minus ? "-" : "") + whole;
    number = std::string(intPlaces - digits.size(), ' ') + digits;
  }
  if (hasPoint) number += "." + fraction;

  std::string out(picture.substr(0, start));
  out += number;
  out += picture.substr(end);
  return out;
}

}  // namespace lum
