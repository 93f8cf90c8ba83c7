#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"

namespace lum {
namespace {

// A key by name, for readable failures.
std::string name(const Key& k) {
  static const char* kNames[] = {"",       "F1",     "F2",    "F3",   "F4",  "F5",     "F6",
                                 "F7",     "F8",     "F9",    "F10",  "F11", "F12",    "Up",
                                 "Down",   "Left",   "Right", "Home", "End", "PageUp", "PageDown",
                                 "Insert", "Delete", "Other", "Break"};
  if (!k.isChar()) return kNames[static_cast<int>(k.code)];
  if (k.ch == 0x1b) return "Esc";
  if (k.ch == '\r') return "Enter";
  if (k.ch == 0x08) return "Backspace";
  if (k.ch < 0x20) return "^" + std::string(1, static_cast<char>(k.ch + '@'));
  return cp866ToUtf8(std::string(1, static_cast<char>(k.ch)));
}

// Every key of a burst of bytes that arrived together and then nothing
// more, as the terminal backend decodes them.
std::string decodeAll(std::string_view bytes) {
  std::string out;
  while (!bytes.empty()) {
    DecodedKey d = decodeKey(bytes, false);
    if (d.status == DecodedKey::NeedMore || d.length == 0) return out + " <stuck>";
    if (d.status == DecodedKey::Done) out += (out.empty() ? "" : " ") + name(d.key);
    bytes.remove_prefix(d.length);
  }
  return out;
}

TEST(KeyDecoder, SequencesOfTheCommonTerminals) {
  struct Case {
    const char* bytes;
    const char* keys;
  } cases[] = {
      // xterm and tmux: SS3 for F1-F4 and the cursor keys in keypad mode,
      // CSI n ~ from F5 on; the normal cursor mode sends CSI A..D.
      {"\x1bOP", "F1"},
      {"\x1bOQ", "F2"},
      {"\x1bOR", "F3"},
      {"\x1bOS", "F4"},
      {"\x1b[15~", "F5"},
      {"\x1b[17~", "F6"},
      {"\x1b[18~", "F7"},
      {"\x1b[19~", "F8"},
      {"\x1b[20~", "F9"},
      {"\x1b[21~", "F10"},
      {"\x1b[23~", "F11"},
      {"\x1b[24~", "F12"},
      {"\x1bOA", "Up"},
      {"\x1bOB", "Down"},
      {"\x1bOC", "Right"},
      {"\x1bOD", "Left"},
      {"\x1b[A", "Up"},
      {"\x1b[B", "Down"},
      {"\x1b[C", "Right"},
      {"\x1b[D", "Left"},
      {"\x1b[H", "Home"},
      {"\x1b[F", "End"},
      {"\x1bOH", "Home"},
      {"\x1bOF", "End"},
      {"\x1b[1~", "Home"},
      {"\x1b[4~", "End"},
      {"\x1b[2~", "Insert"},
      {"\x1b[3~", "Delete"},
      {"\x1b[5~", "PageUp"},
      {"\x1b[6~", "PageDown"},
      // rxvt: F1-F4 as CSI 11 ~ to 14 ~, Home and End as 7 ~ and 8 ~.
      {"\x1b[11~", "F1"},
      {"\x1b[12~", "F2"},
      {"\x1b[13~", "F3"},
      {"\x1b[14~", "F4"},
      {"\x1b[7~", "Home"},
      {"\x1b[8~", "End"},
      // The Linux console: F1-F5 as CSI [ A to E.
      {"\x1b[[A", "F1"},
      {"\x1b[[B", "F2"},
      {"\x1b[[C", "F3"},
      {"\x1b[[D", "F4"},
      {"\x1b[[E", "F5"},
      // The keypad in application mode: its digits, point and Enter.
      {"\x1bOp\x1bOq\x1bOy\x1bOn\x1bOM", "0 1 9 . Enter"},
      // Modified keys are other keys, not the plain ones.
      {"\x1b[1;5A", "Other"},
      {"\x1b[15;2~", "Other"},
      {"\x1b[1;2P", "Other"},
      {"\x1b[99~", "Other"},
      {"\x1b[Z", "Other"},
      // Control bytes and characters.
      {"\r", "Enter"},
      {"\n", "Enter"},
      {"\x7f", "Backspace"},
      {"\x08", "Backspace"},
      {"\t", "^I"},
      {"a1 ", "a 1  "},
      {"Жж", "Ж ж"},
      {"±²", "ё ¤"},  // bytes 241 and 253, named by their screen glyphs
      {"€a", "a"},    // no such letter in the code page
      {"\xff"
       "a",
       "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.keys) << "bytes: " << c.bytes + 1;
}

TEST(KeyDecoder, EscTypedQuicklyBeforeAnotherKeyKeepsBoth) {
  struct Case {
    const char* bytes;
    const char* keys;
  } cases[] = {
      {"\x1b", "Esc"},
      {"\x1b\x1b", "Esc Esc"},
      {"\x1b\x1bOR", "Esc F3"},
      {"\x1b\x1b[13~", "Esc F3"},
      {"\x1bx", "Esc x"},
      {"\x1b"
       "1",
       "Esc 1"},
      {"\x1b\r", "Esc Enter"},
      {"\x1bЖ", "Esc Ж"},
      {"\x1bO", "Esc O"},  // ESC O and nothing after it within the delay
      {"\x1bO\x1b", "Esc O Esc"},
      {"\x1b\x1b[[B", "Esc F2"},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.keys) << "bytes: " << c.bytes + 1;
}

TEST(KeyDecoder, ASequenceCutShortWaitsForTheRestWhileItMayCome) {
  for (std::string_view start : {"\x1b", "\x1bO", "\x1b[", "\x1b[1", "\x1b[15", "\x1b[[", "\xd0"}) {
    EXPECT_EQ(decodeKey(start, true).status, DecodedKey::NeedMore) << start.substr(1);
  }
  const DecodedKey esc = decodeKey("\x1b", false);
  EXPECT_EQ(esc.status, DecodedKey::Done);
  EXPECT_EQ(esc.key, Key::character(0x1b));
  const DecodedKey f5 = decodeKey("\x1b[15~x", true);
  EXPECT_EQ(f5.key, Key::extended(KeyCode::F5));
  EXPECT_EQ(f5.length, 5u);
}

}  // namespace
}  // namespace lum
