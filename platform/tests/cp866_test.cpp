/*
 * Checks the conversions between UTF-8 and one-byte CP866 text in both directions: literals, the
 * round trip of single bytes, control codes and file names.
 */
#include "platform/cp866.h"

#include <gtest/gtest.h>

namespace lum {
namespace {

TEST(Cp866, LiteralsAreOneBytePerCharacter) {
  constexpr std::string_view s = "ЛУМ ░╔═"_cp;
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x8B);  // Л
  EXPECT_EQ(static_cast<unsigned char>(s[4]), 176);
  EXPECT_EQ(static_cast<unsigned char>(s[5]), 201);
  EXPECT_EQ(static_cast<unsigned char>(s[6]), 205);
  // The plus-minus sign and the superscript two are kept as bytes 241, 253.
  EXPECT_EQ(static_cast<unsigned char>("±"_cp[0]), 241);
  EXPECT_EQ(static_cast<unsigned char>("²"_cp[0]), 253);
  // Latin look-alikes stay Latin.
  EXPECT_EQ("AКA"_cp[0], 'A');
}

// Going out to the glyph and back fails as soon as two bytes share a glyph. The loop starts at 1,
// so the zero byte is not covered.
TEST(Cp866, EveryByteRoundTripsThroughItsGlyph) {
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(utf8ToCp866(cp866ToUtf8(one)), one) << "byte " << b;
  }
}

TEST(Cp866, ControlCodesShowAsGlyphs) {
  EXPECT_EQ(cp866ToUtf8("\x01\x04\x0f\x10\x11\x18\x19"), "☺♦☼►◄↑↓");
  EXPECT_EQ(cp866ToUtf8("\x1b"), "←");
}

TEST(Cp866, FileNamesBecomeUtf8) { EXPECT_EQ(fileNameToSystem("data/файл.txt"_cp), "data/файл.txt"); }

}  // namespace
}  // namespace lum
