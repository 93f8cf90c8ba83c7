// Keys as the programs see them: an ordinary character (a CP866 byte) or an
// extended key, never a terminal escape sequence.
#pragma once

#include <array>
#include <cstddef>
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

// The key of each slot, in the order of the slots.
inline constexpr std::array<KeyCode, kSlotCount> kSlotKeys = {
    KeyCode::F1, KeyCode::F2, KeyCode::F3,   KeyCode::F4,   KeyCode::F5,    KeyCode::F6,
    KeyCode::F7, KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right,
};

static_assert(kSlotKeys[static_cast<std::size_t>(Slot::F7)] == KeyCode::F7 &&
                  kSlotKeys[static_cast<std::size_t>(Slot::Up)] == KeyCode::Up &&
                  kSlotKeys[static_cast<std::size_t>(Slot::Right)] == KeyCode::Right,
              "the table follows the slots");

// The slot a key belongs to, or -1.
inline int slotIndex(const Key& k) {
  if (k.isChar()) return -1;
  for (int i = 0; i < kSlotCount; ++i)
    if (kSlotKeys[static_cast<std::size_t>(i)] == k.code) return i;
  return -1;
}

// A screen to continue at. Screens never return to the one that called
// them: a key event or a "go to" abandons the running step and the run loop
// calls the target.
using Target = std::function<void()>;

}  // namespace lum
