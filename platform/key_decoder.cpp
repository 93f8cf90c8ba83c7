#include "key_decoder.h"

#include <string>

#include "cp866.h"

namespace lum {

namespace {

constexpr char kEscByte = 0x1b;

DecodedKey done(Key key, std::size_t length) { return {DecodedKey::Done, key, length}; }
DecodedKey ext(KeyCode code, std::size_t length) { return done(Key::extended(code), length); }
DecodedKey chr(char c, std::size_t length) {
  return done(Key::character(static_cast<std::uint8_t>(c)), length);
}
DecodedKey needMore() { return {DecodedKey::NeedMore, {}, 0}; }

KeyCode fKey(int n) { return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1); }

// The final byte of a cursor or Home/End sequence (CSI or SS3).
bool cursorKey(char final, KeyCode& out) {
  switch (final) {
    case 'A':
      out = KeyCode::Up;
      return true;
    case 'B':
      out = KeyCode::Down;
      return true;
    case 'C':
      out = KeyCode::Right;
      return true;
    case 'D':
      out = KeyCode::Left;
      return true;
    case 'H':
      out = KeyCode::Home;
      return true;
    case 'F':
      out = KeyCode::End;
      return true;
    default:
      return false;
  }
}

// ESC O and one byte: F1-F4, the cursor keys, and the keypad in
// application mode (ESC O p is its 0, ESC O M its Enter).
DecodedKey decodeSs3(std::string_view b, bool moreMayCome) {
  if (b.size() < 3) {
    if (moreMayCome) return needMore();
    return chr(kEscByte, 1);  // ESC O typed by hand: Esc, then the letter
  }
  const char c = b[2];
  static constexpr char kKeypad[] = "*+,-./0123456789";
  KeyCode code;
  if (c >= 'P' && c <= 'S') return ext(fKey(c - 'P' + 1), 3);
  if (c >= 'j' && c <= 'y') return chr(kKeypad[c - 'j'], 3);
  if (c == 'M') return chr('\r', 3);
  if (c == 'X') return chr('=', 3);
  if (cursorKey(c, code)) return ext(code, 3);
  if (c == kEscByte) return chr(kEscByte, 1);
  return ext(KeyCode::Other, 3);
}

// ESC [ parameters, intermediates, final byte.
DecodedKey decodeCsi(std::string_view b, bool moreMayCome) {
  std::size_t i = 2;
  // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
  if (i < b.size() && b[i] == '[') {
    if (i + 1 >= b.size()) return moreMayCome ? needMore() : ext(KeyCode::Other, 3);
    const char f = b[i + 1];
    if (f >= 'A' && f <= 'E') return ext(fKey(f - 'A' + 1), 4);
    return ext(KeyCode::Other, 4);
  }
  std::string params;
  for (; i < b.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(b[i]);
    if (c >= 0x40 && c <= 0x7e) break;                        // the final byte
    if (c < 0x20 || c > 0x3f) return ext(KeyCode::Other, i);  // broken off: what came so far
    params += static_cast<char>(c);
  }
  if (i >= b.size()) {
    if (moreMayCome && i < 32) return needMore();
    return ext(KeyCode::Other, b.size());
  }
  const char final = b[i];
  const std::size_t length = i + 1;
  KeyCode code;
  // A modifier (";2" and the like) makes another key than the plain one.
  if ((params.empty() || params == "1") && cursorKey(final, code)) return ext(code, length);
  if (params.empty() && final >= 'P' && final <= 'S') return ext(fKey(final - 'P' + 1), length);
  if (final != '~') return ext(KeyCode::Other, length);
  // ESC [ n ~ as the VT220, xterm, rxvt and the Linux console number them.
  static constexpr struct {
    const char* n;
    KeyCode key;
  } kTilde[] = {
      {"1", KeyCode::Home},   {"7", KeyCode::Home},   {"4", KeyCode::End},    {"8", KeyCode::End},
      {"2", KeyCode::Insert}, {"3", KeyCode::Delete}, {"5", KeyCode::PageUp}, {"6", KeyCode::PageDown},
      {"11", KeyCode::F1},    {"12", KeyCode::F2},    {"13", KeyCode::F3},    {"14", KeyCode::F4},
      {"15", KeyCode::F5},    {"17", KeyCode::F6},    {"18", KeyCode::F7},    {"19", KeyCode::F8},
      {"20", KeyCode::F9},    {"21", KeyCode::F10},   {"23", KeyCode::F11},   {"24", KeyCode::F12}};
  for (const auto& t : kTilde)
    if (params == t.n) return ext(t.key, length);
  return ext(KeyCode::Other, length);
}

// One UTF-8 character as its CP866 byte.
DecodedKey decodeUtf8(std::string_view b, bool moreMayCome) {
  const unsigned char lead = static_cast<unsigned char>(b[0]);
  const std::size_t n = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
  if (n == 0) return {DecodedKey::Skip, {}, 1};
  char32_t cp = lead & (0x7f >> n);
  for (std::size_t i = 1; i < n; ++i) {
    if (i >= b.size()) return moreMayCome ? needMore() : DecodedKey{DecodedKey::Skip, {}, b.size()};
    const unsigned char c = static_cast<unsigned char>(b[i]);
    if ((c & 0xc0) != 0x80) return {DecodedKey::Skip, {}, i};
    cp = (cp << 6) | (c & 0x3f);
  }
  const int byte = cp866_detail::byteFor(cp);
  if (byte < 0) return {DecodedKey::Skip, {}, n};
  return chr(static_cast<char>(byte), n);
}

}  // namespace

DecodedKey decodeKey(std::string_view b, bool moreMayCome) {
  const unsigned char c = static_cast<unsigned char>(b[0]);
  if (c == kEscByte) {
    if (b.size() == 1) return moreMayCome ? needMore() : chr(kEscByte, 1);
    if (b[1] == '[') return decodeCsi(b, moreMayCome);
    if (b[1] == 'O') return decodeSs3(b, moreMayCome);
    return chr(kEscByte, 1);
  }
  if (c == '\r' || c == '\n') return chr('\r', 1);
  if (c == 0x7f || c == 0x08) return chr(0x08, 1);
  if (c == 0) return ext(KeyCode::Other, 1);  // Ctrl+Space
  if (c < 0x80) return chr(static_cast<char>(c), 1);
  return decodeUtf8(b, moreMayCome);
}

}  // namespace lum
