// Code page 866: the one byte-per-cell encoding of every text in ЛУМ.
//
// Texts are written in the sources as UTF-8 and turned into CP866 bytes at
// compile time with the _cp suffix ("Версия"_cp), so that lengths and column
// arithmetic are exact. Conversion back to UTF-8 happens only at the terminal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lum {

// The Unicode code point that the screen shows for each CP866 byte, control
// codes included (1 is the smiling face, 15 the sun, 25 the down arrow...).
// Byte 0 is shown as a blank.
inline constexpr std::array<char32_t, 256> kCp866Glyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•',  U'◘', U'○', U'◙', U'♂', U'♀',  U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨',  U'↑', U'↓', U'→', U'←', U'∟',  U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',',  U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7',  U'8', U'9', U':', U';', U'<',  U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G',  U'H', U'I', U'J', U'K', U'L',  U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W',  U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g',  U'h', U'i', U'j', U'k', U'l',  U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w',  U'x', U'y', U'z', U'{', U'|',  U'}', U'~', U'⌂',
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З',  U'И', U'Й', U'К', U'Л', U'М',  U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч',  U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь',  U'Э', U'Ю', U'Я',
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з',  U'и', U'й', U'к', U'л', U'м',  U'н', U'о', U'п',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖',  U'╕', U'╣', U'║', U'╗', U'╝',  U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟',  U'╚', U'╔', U'╩', U'╦', U'╠',  U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫',  U'╪', U'┘', U'┌', U'█', U'▄',  U'▌', U'▐', U'▀',
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч',  U'ш', U'щ', U'ъ', U'ы', U'ь',  U'э', U'ю', U'я',
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў',  U'°', U'∙', U'·', U'√', U'№',  U'¤', U'■', U'\u00A0',
};

namespace cp866_detail {

// The byte for a code point; -1 where CP866 has none. The plus-minus sign and
// the superscript two are stored as bytes 241 and 253, as the package's
// reports have always written them.
constexpr int byteFor(char32_t cp) {
  if (cp == U'±') return 241;
  if (cp == U'²') return 253;
  if (cp >= 0x20 && cp < 0x7F) return static_cast<int>(cp);
  for (int b = 0; b < 256; ++b)
    if (kCp866Glyphs[b] == cp) return b;
  return -1;
}

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

// Decodes one UTF-8 sequence at s[i]; advances i.
constexpr char32_t decode(const char* s, std::size_t& i) {
  auto u = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = u(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  if ((c & 0xE0) == 0xC0) {
    char32_t r = ((c & 0x1F) << 6) | (u(i + 1) & 0x3F);
    i += 2;
    return r;
  }
  if ((c & 0xF0) == 0xE0) {
    char32_t r = ((c & 0x0F) << 12) | ((u(i + 1) & 0x3F) << 6) | (u(i + 2) & 0x3F);
    i += 3;
    return r;
  }
  char32_t r = ((c & 0x07) << 18) | ((u(i + 1) & 0x3F) << 12) | ((u(i + 2) & 0x3F) << 6) | (u(i + 3) & 0x3F);
  i += 4;
  return r;
}

template <Utf8Literal S>
consteval std::size_t encodedLength() {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(S.bytes);) {
    decode(S.bytes, i);
    ++n;
  }
  return n;
}

template <Utf8Literal S>
consteval auto encode() {
  std::array<char, encodedLength<S>() + 1> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(S.bytes);) {
    int b = byteFor(decode(S.bytes, i));
    if (b < 0) throw "character outside code page 866";
    out[n++] = static_cast<char>(b);
  }
  return out;
}

template <Utf8Literal S>
struct Encoded {
  static constexpr auto value = encode<S>();
};

}  // namespace cp866_detail

// "текст"_cp: the CP866 bytes of a UTF-8 literal, computed at compile time.
template <cp866_detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
  const auto& v = cp866_detail::Encoded<S>::value;
  return std::string_view(v.data(), v.size() - 1);
}

// One CP866 byte as a one-character text.
inline std::string cpChar(int byte) { return std::string(1, static_cast<char>(byte)); }

// n copies of a CP866 text.
std::string repeat(std::string_view text, int n);

// Screen glyph of one byte as UTF-8.
std::string glyphUtf8(unsigned char byte);
// A CP866 text as the UTF-8 of its screen glyphs (for the terminal and for
// test snapshots).
std::string cp866ToUtf8(std::string_view cp866);
// UTF-8 (file names from the file system, typed text) to CP866; a code point
// with no byte becomes '?'.
std::string utf8ToCp866(std::string_view utf8);
// A file name as typed (CP866) to the file system's UTF-8. Bytes below 128
// pass unchanged; the rest become their letters.
std::string fileNameToSystem(std::string_view cp866);

}  // namespace lum
