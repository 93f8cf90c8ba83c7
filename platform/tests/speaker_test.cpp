#include "platform/speaker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lum {
namespace {

TEST(Speaker, JingleNotesAndLengths) {
  auto m = jingleMelody();
  // E5 D5 | B4 C5 D5 | B4 C5 D5 | C5 B4 A4
  const double e5 = 659.255, d5 = 587.330, b4 = 493.883, c5 = 523.251, a4 = 440.0;
  const double q = 0.5, e = 0.25;  // tempo 120: a quarter is half a second
  struct {
    double hz, len;
  } expected[] = {{e5, q}, {d5, q}, {b4, e}, {c5, e}, {d5, q}, {b4, e},
                  {c5, e}, {d5, q}, {c5, e}, {b4, e}, {a4, q}};
  ASSERT_EQ(m.size(), std::size(expected));
  double total = 0;
  for (std::size_t i = 0; i < m.size(); ++i) {
    EXPECT_NEAR(m[i].hz, expected[i].hz, 0.01) << i;
    EXPECT_DOUBLE_EQ(m[i].seconds, expected[i].len) << i;
    EXPECT_DOUBLE_EQ(m[i].sounding, expected[i].len * 7 / 8) << i;
    total += m[i].seconds;
  }
  EXPECT_DOUBLE_EQ(total, 4.0);
}

TEST(Speaker, MacroDetails) {
  auto m = parseMusicMacro("T60 o2 C#8. P4 ML A");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR(m[0].hz, 138.59, 0.01);    // C#3
  EXPECT_DOUBLE_EQ(m[0].seconds, 0.75);  // dotted eighth at 60
  EXPECT_EQ(m[1].hz, 0);
  EXPECT_DOUBLE_EQ(m[2].sounding, m[2].seconds);  // legato
}

}  // namespace
}  // namespace lum
