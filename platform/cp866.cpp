/*
 * Converts text between CP866 bytes and UTF-8 at run time. Towards UTF-8, a byte picks its code
 * point from kCp866Glyphs and appendUtf8() encodes it; towards CP866, utf8ToCp866() cuts the input
 * into sequences and looks each one up. No state is kept between calls.
 */
#include "cp866.h"

namespace lum {

namespace {

// The letter Ж, U+0416, takes the two-byte branch: 0xC0 | 0x10 and 0x80 | 0x16 give D0 96.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string repeat(std::string_view text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

std::string glyphUtf8(unsigned char byte) {
  std::string out;
  appendUtf8(out, kCp866Glyphs[byte]);
  return out;
}

std::string cp866ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (unsigned char c : cp866) appendUtf8(out, kCp866Glyphs[c]);
  return out;
}

std::string utf8ToCp866(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::size_t len = c < 0x80             ? 1
                      : (c & 0xE0) == 0xC0 ? 2
                      : (c & 0xF0) == 0xE0 ? 3
                      : (c & 0xF8) == 0xF0 ? 4
                                           : 1;
    if (i + len > utf8.size()) {
      out += '?';
      break;
    }
    std::string seq(utf8.substr(i, len));
    seq += '\0';
    std::size_t k = 0;
    // A stray byte must not reach decode(), which would take it as the start of four bytes and
    // read past this short copy.
    char32_t cp = len == 1 && c >= 0x80 ? U'?' : cp866_detail::decode(seq.c_str(), k);
    // Codes below 0x80 bypass byteFor(), which finds no byte for a line feed and would turn it
    // into '?'.
    int b = cp < 0x80 ? static_cast<int>(cp) : cp866_detail::byteFor(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
    i += len;
  }
  return out;
}

std::string fileNameToSystem(std::string_view cp866) {
  std::string out;
  for (unsigned char c : cp866) {
    // Control codes must not go through the glyph table, which would turn byte 1 into ☺.
    if (c < 0x80)
      out += static_cast<char>(c);
    else
      appendUtf8(out, kCp866Glyphs[c]);
  }
  return out;
}

}  // namespace lum
