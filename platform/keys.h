// Keys as the programs see them: an ordinary character (a CP866 byte) or an
// extended key, never a terminal escape sequence.
#pragma once

#include <cstdint>
#include <functional>

namespace lum {

enum class KeyCode : std::uint8_t {
  None,  // an ordinary character
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  Other,  // any other extended key
  Break,  // Ctrl+C / Ctrl+Break, or a signal that ends the program
};

struct Key {
  std::uint8_t ch = 0;           // the character, when code is None
  KeyCode code = KeyCode::None;  // the extended key otherwise

  static Key character(std::uint8_t c) { return Key{c, KeyCode::None}; }
  static Key extended(KeyCode k) { return Key{0, k}; }

  bool isChar() const { return code == KeyCode::None; }
  bool is(char c) const { return isChar() && ch == static_cast<std::uint8_t>(c); }
  bool isEnter() const { return is('\r'); }
  bool isEsc() const { return is('\x1b'); }
  bool operator==(const Key&) const = default;
};

inline constexpr std::uint8_t kEnter = '\r';
inline constexpr std::uint8_t kEsc = 0x1b;
inline constexpr std::uint8_t kBackspace = 0x08;

// The eleven keys that can be armed as events.
enum class Slot : std::uint8_t { F1, F2, F3, F4, F5, F6, F7, Up, Down, Left, Right };
inline constexpr int kSlotCount = 11;

// The slot a key belongs to, or -1.
inline int slotIndex(const Key& k) {
  switch (k.code) {
    case KeyCode::F1:
      return 0;
    case KeyCode::F2:
      return 1;
    case KeyCode::F3:
      return 2;
    case KeyCode::F4:
      return 3;
    case KeyCode::F5:
      return 4;
    case KeyCode::F6:
      return 5;
    case KeyCode::F7:
      return 6;
    case KeyCode::Up:
      return 7;
    case KeyCode::Down:
      return 8;
    case KeyCode::Left:
      return 9;
    case KeyCode::Right:
      return 10;
    default:
      return -1;
  }
}

// A screen to continue at. Screens never return to the one that called
// them: a key event or a "go to" abandons the running step and the run loop
// calls the target.
using Target = std::function<void()>;

}  // namespace lum
