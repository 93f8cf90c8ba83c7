/*
 * Cuts a text into sign, whole digits, fraction digits and exponent by hand, then rebuilds those
 * pieces in one uniform spelling for std::from_chars to convert. When the conversion reports a
 * range error, the same pieces decide between zero and Overflow. The whole-number test scans the
 * characters again without checking the syntax, so its answer means something only for text that
 * parseNumber takes.
 */
#include "number_text.h"

#include <algorithm>
#include <charconv>

namespace lum {

namespace {
// Unlike std::isdigit, this ignores the locale and is defined for negative char values.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

NumberText parseNumber(std::string_view text, float& out) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t intStart = i;
  while (i < n && isDigit(text[i])) ++i;
  const std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  if (i < n && text[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < n && isDigit(text[i])) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  // "5." and ".5" pass, while "", "+" and "." stop here.
  if (intDigits.empty() && fracDigits.empty()) return NumberText::NotANumber;
  bool negativeExponent = false;
  std::string_view expDigits;
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    const std::size_t expStart = i;
    while (i < n && isDigit(text[i])) ++i;
    expDigits = text.substr(expStart, i - expStart);
    if (expDigits.empty()) return NumberText::NotANumber;
  }
  // Leftover characters, blanks included, reject the text; out is untouched on every result but
  // Value.
  if (i != n) return NumberText::NotANumber;

  // The form from_chars takes: no "+", "e" for the exponent.
  std::string canonical;
  if (negative) canonical += '-';
  canonical += intDigits.empty() ? std::string_view("0") : intDigits;
  if (!fracDigits.empty()) (canonical += '.') += fracDigits;
  if (!expDigits.empty()) ((canonical += 'e') += negativeExponent ? "-" : "") += expDigits;

  float value = 0;
  const auto [end, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
  if (ec == std::errc() && end == canonical.data() + canonical.size()) {
    out = value;
    return NumberText::Value;
  }
  if (ec != std::errc::result_out_of_range) return NumberText::NotANumber;

  // Out of range either way: the decimal order of the first significant
  // digit tells too large from too small.
  const std::string digits = std::string(intDigits) + std::string(fracDigits);
  const std::size_t first = digits.find_first_not_of('0');
  // "123.4" gives 3 - 1 - 0 = 2, and "0.001" gives 1 - 1 - 3 = -3.
  long long order = static_cast<long long>(intDigits.size()) - 1 - static_cast<long long>(first);
  long long exponent = 0;
  // The cap keeps a very long exponent from overflowing the integer.
  for (char d : expDigits) exponent = std::min<long long>(exponent * 10 + (d - '0'), 1'000'000'000);
  order += negativeExponent ? -exponent : exponent;
  // The sign is enough, since values near 1 are in range: "1e50" has order 50, "1e-50" has -50.
  if (order > 0) return NumberText::Overflow;
  out = negative ? -0.0f : 0.0f;
  return NumberText::Value;
}

bool isWholeNumberText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::string digits;
  long places = 0;  // decimal places of the digits as written
  while (i < text.size() && isDigit(text[i])) digits += text[i++];
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) digits += text[i++], ++places;
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    long exponent = 0;
    while (i < text.size() && isDigit(text[i]))
      exponent = std::min(exponent * 10 + (text[i++] - '0'), 100000L);
    // "1.50e1" has digits 150 and places 2 - 1 = 1; dropping the zero leaves 15 and 0, so it is
    // whole.
    places += negative ? exponent : -exponent;
  }
  // Trailing zeros of the digits take no place.
  while (!digits.empty() && digits.back() == '0') digits.pop_back(), --places;
  // No digits left means zero, whole whatever its exponent.
  return digits.empty() || places <= 0;
}

std::string trimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Without this, substr would throw on a text of blanks alone.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace lum
