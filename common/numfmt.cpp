#include "common/numfmt.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/failure.h"

namespace lum {
namespace {

// A non-negative decimal: the significant digits (no leading or trailing
// zeros; none for zero) and the place of the point among them, so that
// digits "125" with point 1 is 1.25 and with point -1 is .00125. Every float
// has a finite decimal expansion of at most 112 significant digits.
struct Decimal {
  bool negative = false;
  char digits[128];
  int count = 0;
  int point = 0;

  char at(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
  void trimZeros() {
    while (count > 0 && digits[count - 1] == '0') --count;
  }
};

float singlePrecision(double v) {
  const float f = static_cast<float>(v);
  // A NaN, an infinity or a value beyond single precision is not finite here.
  if (!std::isfinite(f)) fail(ErrorKind::Overflow, "number");
  return f;
}

// The exact decimal value of a float, digit by digit: the general way, for
// the values the quick ways below do not cover.
void exactDecimal(float f, Decimal& d) {
  d.negative = std::signbit(f);
  d.count = 0;
  d.point = 0;
  const double mag = std::fabs(static_cast<double>(f));
  if (mag == 0) return;
  char buf[256];
  const auto r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, 120);
  const std::string_view text(buf, r.ptr - buf);  // "d.ddd...e+XX"
  const std::size_t e = text.find('e');
  d.digits[d.count++] = text[0];
  for (std::size_t i = 2; i < e; ++i) d.digits[d.count++] = text[i];
  d.trimZeros();
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  d.point = exponent + 1;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit
// after them; a carry out of the first digit moves the point.
void roundDigits(Decimal& d, int keep) {
  if (keep >= d.count) return;
  if (keep < 0) {
    d.count = 0;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      std::memmove(d.digits + 1, d.digits, static_cast<std::size_t>(d.count));
      d.digits[0] = '1';
      ++d.count;
      ++d.point;
    } else {
      ++d.digits[i];
    }
  }
  d.trimZeros();
}

constexpr std::uint64_t kPowers[] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull,
                                     10000000000000000000ull};  // every power a 64-bit number reaches
constexpr int kExactScale = 12;                                 // a float times 10^12 is exact in double

// The lowest n bytes of a word, n from 0 to 8.
constexpr std::uint64_t kLowBytes[9] = {0,
                                        0xffull,
                                        0xffffull,
                                        0xffffffull,
                                        0xffffffffull,
                                        0xffffffffffull,
                                        0xffffffffffffull,
                                        0xffffffffffffffull,
                                        ~0ull};

// The digits of a whole number q > 0 whose last digit stands `scale` places
// after the point.
void fromInteger(std::uint64_t q, int scale, Decimal& d) {
  d.count = static_cast<int>(std::to_chars(d.digits, d.digits + 24, q).ptr - d.digits);
  d.point = d.count - scale;
  d.trimZeros();
}

// |f|·10^scale rounded half away from zero, when it can be had exactly:
// 10^scale and the product are exact in double for scale <= 12, and the
// result must fit 64 bits.
bool scaledRound(float f, int scale, std::uint64_t& q) {
  if (scale < 0 || scale > kExactScale) return false;
  const double x = std::fabs(static_cast<double>(f)) * static_cast<double>(kPowers[scale]);
  if (x < 0x1p51) {
    // Below 2^51 the half is added exactly, so truncation rounds.
    q = static_cast<std::uint64_t>(x + 0.5);
    return true;
  }
  if (!(x < 9.2e18)) return false;
  // Truncation is the floor of a positive value; the rest is exact.
  q = static_cast<std::uint64_t>(x);
  if (x - static_cast<double>(q) >= 0.5) ++q;
  return true;
}

// The value rounded half away from zero to `decimals` places after the point.
void roundedToPlaces(float f, int decimals, Decimal& d) {
  std::uint64_t q = 0;
  if (scaledRound(f, decimals, q)) {
    d.negative = std::signbit(f);
    d.count = 0;
    if (q != 0) fromInteger(q, decimals, d);
    return;
  }
  exactDecimal(f, d);
  roundDigits(d, d.point + decimals);
}

// The value rounded half away from zero to 7 significant digits.
void roundedToSevenDigits(float f, Decimal& d) {
  d.negative = std::signbit(f);
  d.count = 0;
  const float mag = std::fabs(f);
  if (mag == 0) return;
  if (mag >= 8388608.0f && mag < 9.2e18f) {
    // 2^23 and more: a whole number; rounded in integers.
    std::uint64_t n = static_cast<std::uint64_t>(mag);
    int digits = 0;
    while (digits < 20 && n >= (digits < 12 ? kPowers[digits] : kPowers[12] * kPowers[digits - 12])) ++digits;
    if (digits > 7) {
      const std::uint64_t unit = digits - 7 <= 12 ? kPowers[digits - 7] : 0;
      if (unit == 0) {
        exactDecimal(f, d);
        roundDigits(d, 7);
        return;
      }
      std::uint64_t q = n / unit;
      if ((n % unit) * 2 >= unit) ++q;
      fromInteger(q, 7 - digits, d);
    } else {
      fromInteger(n, 0, d);
    }
    return;
  }
  if (mag < 8388608.0f) {
    // Scaled so that seven digits stand before the point: 10^6 <= x < 10^7.
    int scale = 6 - static_cast<int>(std::floor((std::ilogb(mag) + 1) * 0.30103));
    for (int tries = 0; tries < 3 && scale >= 0 && scale <= kExactScale; ++tries) {
      const double x = static_cast<double>(mag) * static_cast<double>(kPowers[scale]);
      if (x >= 1e7) {
        --scale;
      } else if (x < 1e6) {
        ++scale;
      } else {
        std::uint64_t q = 0;
        scaledRound(mag, scale, q);
        fromInteger(q, scale, d);
        return;
      }
    }
  }
  exactDecimal(f, d);
  roundDigits(d, 7);
}

// Digits written leftwards ending at `end`, in pairs; each returns where
// they start. Values of 32 bits (the common case) take 32-bit steps.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last `count` digits of v; v is left with the digits before them.
template <typename U>
char* lowDigits(char* end, U& v, int count) {
  for (; count >= 2; count -= 2, v /= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
  }
  if (count == 1) {
    *--end = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return end;
}

// All the digits of v > 0.
template <typename U>
char* allDigits(char* end, U v) {
  for (; v >= 100; v /= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
  }
  if (v >= 10) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * v, 2);
  } else {
    *--end = static_cast<char>('0' + v);
  }
  return end;
}

// A text built in place, without a string per piece.
class Text {
 public:
  Text(char* buf, std::size_t capacity) : buf_(buf), capacity_(capacity) {}
  void add(char c) {
    if (size_ < capacity_) buf_[size_] = c;
    ++size_;
  }
  void add(std::string_view s) {
    for (char c : s) add(c);
  }
  void repeat(char c, int n) {
    for (int i = 0; i < n; ++i) add(c);
  }
  void digits(const Decimal& d, int from, int to) {
    for (int i = from; i < to; ++i) add(d.at(i));
  }
  std::size_t size() const { return size_; }

 private:
  char* buf_;
  std::size_t capacity_;
  std::size_t size_ = 0;
};

void writePlain(Text& out, float f, int significant = 7) {
  Decimal d;
  if (significant == 7) {
    roundedToSevenDigits(f, d);
  } else {
    exactDecimal(f, d);
    roundDigits(d, significant);
  }
  if (d.count == 0) {
    out.add(" 0 ");
    return;
  }
  const int n = d.count;
  const int p = d.point;
  out.add(d.negative ? '-' : ' ');
  const int fixedDigits = p >= n ? p : (p > 0 ? n : n - p);
  if (fixedDigits <= significant) {
    if (p >= n) {
      out.digits(d, 0, p);
    } else if (p > 0) {
      out.digits(d, 0, p);
      out.add('.');
      out.digits(d, p, n);
    } else {
      out.add('.');
      out.repeat('0', -p);
      out.digits(d, 0, n);
    }
  } else {
    out.add(d.digits[0]);
    if (n > 1) {
      out.add('.');
      out.digits(d, 1, n);
    }
    const int exponent = p - 1;
    out.add(exponent < 0 ? "E-" : "E+");
    const int a = std::abs(exponent);
    out.add(static_cast<char>('0' + a / 10));
    out.add(static_cast<char>('0' + a % 10));
  }
  out.add(' ');
}

// A picture's number written leftwards ending at `end`, into places that
// are blank: q is the value scaled to the last place and rounded. False
// when the whole part and the sign need more places than there are; nothing
// before the places is written then.
template <typename U>
bool placeDigits(char* end, U q, bool minus, int intPlaces, int decimals, bool point) {
  char* p = lowDigits(end, q, decimals);  // q keeps the whole part
  if (point) *--p = '.';
  const int room = intPlaces - (minus ? 1 : 0);
  if (room < 0) return false;
  if (q == 0) {
    // The "0" before the point, where the places leave room for it.
    if (room > 0) *--p = '0';
  } else {
    if (room < 20 && q >= kPowers[room]) return false;
    p = allDigits(p, q);
  }
  if (minus) *--p = '-';
  return true;
}

}  // namespace

Picture::Picture(std::string_view picture) {
  // The field: the run of digit places with at most one point; what stands
  // before and after it is copied.
  std::size_t start = 0;
  while (start < picture.size() &&
         !(picture[start] == '#' ||
           (picture[start] == '.' && start + 1 < picture.size() && picture[start + 1] == '#')))
    ++start;
  if (start == picture.size()) fail(ErrorKind::IllegalFunctionCall, "picture");
  std::size_t end = start;
  while (end < picture.size() && picture[end] == '#') ++intPlaces_, ++end;
  if (end < picture.size() && picture[end] == '.') {
    hasPoint_ = true;
    ++end;
    while (end < picture.size() && picture[end] == '#') ++decimals_, ++end;
  }
  before_ = picture.substr(0, start);
  after_ = picture.substr(end);
  numberEnd_ = end;
  fieldWidth_ = static_cast<int>(end - start);
  eightDigits_ = fieldWidth_ <= 16 && decimals_ <= 7;
  whole_ = hasPoint_ ? 8 - decimals_ : 8;
  if (eightDigits_ && hasPoint_) {
    pointLow_ = kLowBytes[whole_ - 1];
    pointWord_ = static_cast<std::uint64_t>('.') << (8 * (whole_ - 1));
    pointHigh_ = ~kLowBytes[whole_];
  }
  scale_ = static_cast<double>(kPowers[decimals_ <= kExactScale ? decimals_ : 0]);
  if (picture.size() <= sizeof blank_) {
    std::memset(blank_, ' ', sizeof blank_);
    std::memcpy(blank_, picture.data(), start);
    std::memcpy(blank_ + end, picture.data() + end, picture.size() - end);
    blankSize_ = picture.size();
  }
}

// The 8 decimal digits of q < 10^8 as ASCII bytes, the first digit in the
// lowest byte (first in memory on a little-endian machine): the halves of
// the number are split into pairs and the pairs into digits in all lanes
// of the word at once. Each lane's division is a multiplication and a shift
// that is exact for the lane's range: x/100 = (x·10486) >> 20 for x <
// 43699, x/10 = (x·103) >> 10 for x < 179.
[[gnu::always_inline]] inline std::uint64_t digitBytes(std::uint32_t q) {
  std::uint64_t v = (q / 10000) | (static_cast<std::uint64_t>(q % 10000) << 32);
  const std::uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007Full;
  v = hundreds | ((v - hundreds * 100) << 16);
  const std::uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000Full;
  return tens | ((v - tens * 10) << 8);
}

[[gnu::always_inline]] inline bool Picture::placeEightDigits(std::uint32_t q, bool minus, char* end) const {
  static_assert(std::endian::native == std::endian::little);
  const std::uint64_t digits = digitBytes(q);
  // The leading zero digits, and of the whole digits those that count.
  const int zeros = std::countr_zero(digits) / 8;  // 8 for zero
  const int counted = zeros < whole_ ? whole_ - zeros : 0;
  const int room = intPlaces_ - (minus ? 1 : 0);
  if (counted > room) return false;
  // The "0" before the point stays where the places leave room for it.
  const int blanked = whole_ - counted - (counted == 0 && room > 0 ? 1 : 0);
  // The field as the last bytes of a 16-byte word, made in registers and
  // stored straight into its places: the digits in the high half, blanks
  // for the leading zeros, the minus before the first character shown.
  constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
  std::uint64_t high = digits + 0x3030303030303030ull;
  high = (high & ~kLowBytes[blanked]) | (kBlanks & kLowBytes[blanked]);
  std::uint64_t low = kBlanks;
  if (minus) {
    if (blanked > 0) {
      const int at = 8 * (blanked - 1);
      high = (high & ~(0xffull << at)) | (static_cast<std::uint64_t>('-') << at);
    } else {
      low = (low & kLowBytes[7]) | (static_cast<std::uint64_t>('-') << 56);
    }
  }
  if (hasPoint_) {
    // The first whole digit moves down into the low half, the others down
    // a byte, and the point takes the byte after them.
    low = (low >> 8) | (high << 56);
    high = ((high >> 8) & pointLow_) | pointWord_ | (high & pointHigh_);
  }
  // Its last fieldWidth_ bytes (at most 16) in two overlapping stores.
  const int width = fieldWidth_;
  if (width >= 8) {
    const auto field = (static_cast<unsigned __int128>(high) << 64) | low;
    const auto head = static_cast<std::uint64_t>(field >> (8 * (16 - width)));
    std::memcpy(end - width, &head, 8);
    std::memcpy(end - 8, &high, 8);
  } else if (width >= 4) {
    const auto head = static_cast<std::uint32_t>(high >> (8 * (8 - width)));
    const auto tail = static_cast<std::uint32_t>(high >> 32);
    std::memcpy(end - width, &head, 4);
    std::memcpy(end - 4, &tail, 4);
  } else {
    for (int i = 1; i <= width; ++i) end[-i] = static_cast<char>(high >> (8 * (8 - i)));
  }
  return true;
}

[[gnu::always_inline]] inline bool Picture::placeNumber(float f, char* end) const {
  if (eightDigits_) {
    // scaledRound's product; below 10^8 - 0.5 it rounds to 8 digits at most.
    const double x = std::fabs(static_cast<double>(f)) * scale_;
    if (x < 99999999.5) {
      const auto q = static_cast<std::uint32_t>(x + 0.5);
      return placeEightDigits(q, std::signbit(f) && q != 0, end);
    }
  }
  return placeWideNumber(f, end);
}

bool Picture::placeWideNumber(float f, char* end) const {
  std::uint64_t q = 0;
  if (!scaledRound(f, decimals_, q)) return false;
  const bool minus = std::signbit(f) && q != 0;
  if (q <= 0xffffffffu)
    return placeDigits(end, static_cast<std::uint32_t>(q), minus, intPlaces_, decimals_, hasPoint_);
  return placeDigits(end, q, minus, intPlaces_, decimals_, hasPoint_);
}

std::size_t Picture::writeNumber(double v, char* base, std::size_t capacity) const {
  const float f = singlePrecision(v);
  const int width = intPlaces_ + (hasPoint_ ? 1 + decimals_ : 0);
  if (width <= static_cast<int>(capacity)) {
    std::memset(base, ' ', static_cast<std::size_t>(intPlaces_));
    if (placeNumber(f, base + width)) return static_cast<std::size_t>(width);
  }
  Decimal d;
  roundedToPlaces(f, decimals_, d);
  Text out(base, capacity);
  // A value that rounds to zero is written without its sign.
  const bool minus = d.negative && d.count > 0;
  const int whole = d.point > 0 ? d.point : 0;
  const int needed = whole + (minus ? 1 : 0);
  if (needed > intPlaces_) {
    out.add('%');
    if (minus) out.add('-');
    if (whole == 0) out.add('0');
    out.digits(d, 0, whole);
  } else {
    const bool zero = whole == 0 && needed < intPlaces_;
    const int width = needed + (zero ? 1 : 0);
    out.repeat(' ', intPlaces_ - width);
    if (minus) out.add('-');
    if (zero) out.add('0');
    out.digits(d, 0, whole);
  }
  if (hasPoint_) {
    out.add('.');
    out.digits(d, d.point, d.point + decimals_);
  }
  if (out.size() > capacity) fail(ErrorKind::Overflow, "picture");
  return out.size();
}

std::string_view Picture::number(double v, NumberBuffer& buf) const {
  return std::string_view(buf.data, writeNumber(v, buf.data, sizeof buf.data));
}

std::size_t Picture::madeText(double v, char* to) const {
  if (blankSize_ == 0) return 0;
  // The text with blank places in one move, then the number into them.
  const float f = singlePrecision(v);
  std::memcpy(to, blank_, sizeof blank_);
  return placeNumber(f, to + numberEnd_) ? blankSize_ : 0;
}

std::string_view Picture::text(double v, NumberBuffer& buf) const {
  static_assert(sizeof buf.data >= kMadeRoom);
  if (const std::size_t n = madeText(v, buf.data)) return std::string_view(buf.data, n);
  const std::size_t lead = before_.size(), tail = after_.size();
  // Room for the widest number of the places.
  const std::size_t room = sizeof buf.data - lead - tail;
  if (lead + tail >= sizeof buf.data || room < static_cast<std::size_t>(intPlaces_ + decimals_) + 48)
    return {};
  std::memcpy(buf.data, before_.data(), lead);
  const std::size_t n = writeNumber(v, buf.data + lead, room);
  std::memcpy(buf.data + lead + n, after_.data(), tail);
  return std::string_view(buf.data, lead + n + tail);
}

std::string_view plainNumberText(double v, NumberBuffer& buf) {
  const float f = singlePrecision(v);
  // A whole number of at most seven digits (a trait's number, a count) is
  // printed as the whole number it is: the common case, taken first.
  const float mag = std::fabs(f);
  if (mag < 1e7f && mag >= 1 && mag == std::floor(mag))
    return std::string_view(buf.data, madePlainInteger(static_cast<long>(f), buf.data));
  Text out(buf.data, sizeof buf.data);
  writePlain(out, f);
  return std::string_view(buf.data, out.size());
}

std::size_t madePlainInteger(long v, char* to) {
  const unsigned long mag = v < 0 ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
  int digits = 1;
  while (digits < 20 && mag >= kPowers[digits]) ++digits;
  to[0] = v < 0 ? '-' : ' ';
  char* const end = to + 1 + digits;
  if (mag == 0)
    end[-1] = '0';
  else if (mag <= 0xffffffffu)
    allDigits(end, static_cast<std::uint32_t>(mag));
  else
    allDigits(end, mag);
  *end = ' ';
  return static_cast<std::size_t>(digits) + 2;
}

std::string_view plainIntegerText(long v, NumberBuffer& buf) {
  static_assert(sizeof buf.data >= kPlainIntegerRoom);
  return std::string_view(buf.data, madePlainInteger(v, buf.data));
}

std::string plainNumber(double v) {
  NumberBuffer buf;
  return std::string(plainNumberText(v, buf));
}

std::string plainNumber(double v, int digits) {
  NumberBuffer buf;
  Text out(buf.data, sizeof buf.data);
  writePlain(out, singlePrecision(v), digits);
  return std::string(buf.data, out.size());
}

std::string plainInteger(long v) {
  NumberBuffer buf;
  return std::string(plainIntegerText(v, buf));
}

std::string formatPicture(std::string_view picture, double v) {
  const Picture pic(picture);
  NumberBuffer buf;
  const std::string_view number = pic.number(v, buf);
  std::string out;
  out.reserve(pic.before().size() + number.size() + pic.after().size());
  out += pic.before();
  out += number;
  out += pic.after();
  return out;
}

}  // namespace lum
