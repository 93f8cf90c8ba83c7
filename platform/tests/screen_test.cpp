/*
 * Checks the 25 by 80 text screen in memory: cursor movement, wrapping, scrolling, colours, and
 * its conversion to text with terminal colour sequences. Each test drives a fresh Screen through
 * locate, setColour and write, then reads cells or the cursor back. Rows and columns count from 1.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp866.h"
#include "platform/terminal.h"

namespace lum {
namespace {

// Filling column 80 does not move the cursor down at once; otherwise the line end would lead to
// row 5 and leave a blank row.
TEST(Screen, EightyCharactersThenLineEndTakeOneRow) {
  Screen s;
  s.locate(3, 1);
  s.write(std::string(80, 'x'));
  EXPECT_EQ(s.row(), 3);
  s.newline();
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.column(), 1);
}

TEST(Screen, TextReachingColumn80ContinuesOnNextRow) {
  Screen s;
  s.locate(5, 78);
  s.write("abcde");
  EXPECT_EQ(s.text(5, 78, 3), "abc");
  EXPECT_EQ(s.text(6, 1, 2), "de");
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.column(), 3);
}

TEST(Screen, LineEndOnRow24ScrollsRowsOneTo24) {
  Screen s;
  s.locate(1, 1);
  s.write("top");
  s.locate(2, 1);
  s.write("second");
  s.locate(25, 1);
  s.write("status");
  s.locate(24, 1);
  s.write("last");
  s.newline();
  EXPECT_EQ(s.text(1, 1, 6), "second");
  EXPECT_EQ(s.text(23, 1, 4), "last");
  EXPECT_EQ(s.text(24, 1, 4), "    ");
  EXPECT_EQ(s.text(25, 1, 6), "status");  // row 25 never scrolls
  EXPECT_EQ(s.row(), 24);
  // A line end on row 25 scrolls rows 1 to 24 as well and puts the cursor on row 24, so "last"
  // moves from row 23 to 22.
  s.locate(25, 1);
  s.newline();
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.text(22, 1, 4), "last");
}

TEST(Screen, ClearUsesCurrentColourAndHomesCursor) {
  Screen s;
  s.setColour(Colour{1, 3});
  s.locate(10, 10);
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.column(), 1);
  EXPECT_EQ(s.colourAt(25, 80), (Colour{1, 3}));
}

// Sixteen backgrounds: 8 to 15 keep their number beside a blinking
// foreground, never folded into 0-7.
TEST(Screen, BlinkingColoursAndBrightBackgroundsKeepTheirNumber) {
  // Foregrounds up to 31 with backgrounds up to 15 make 512 pairs, more than one byte can hold, so
  // the attribute must be wider.
  for (const Colour c :
       {Colour{27, 1}, Colour{15, 7}, Colour{12, 15}, Colour{28, 9}, Colour{0, 8}, Colour{31, 15}}) {
    SCOPED_TRACE(std::to_string(c.fg) + "," + std::to_string(c.bg));
    EXPECT_EQ(Colour::fromAttribute(c.attribute()), c);
  }
  Screen s;
  s.setColour(Colour{12, 15});
  s.write("7");
  EXPECT_EQ(s.colourAt(1, 1), (Colour{12, 15}));
}

}  // namespace
}  // namespace lum

namespace lum {
namespace {

TEST(ScreenAsText, RowsDownToTheLastThatShowsAnythingInTheirColours) {
  Screen s;
  EXPECT_EQ(screenAsText(s), "");  // a cleared black screen leaves nothing
  s.locate(2, 1);
  s.setColour(Colour{15, 1});
  s.write("Hi");
  s.setColour(Colour{7, 0});
  s.write(std::string("\x04", 1));
  const std::string text = screenAsText(s);
  const std::string plain = "\x1b[0;37;40m" + std::string(80, ' ') + "\x1b[0m\n";
  // Row 1 is written out because row 2 shows something; rows 3 to 25 are dropped. Colour numbers
  // are translated, background 1 becoming 44, and a sequence appears only where the colour
  // changes. "Hi", the glyph of byte 4 and 77 blanks make 80 columns.
  EXPECT_EQ(text, plain + "\x1b[0;97;44mHi\x1b[0;37;40m♦" + std::string(77, ' ') + "\x1b[0m\n");
  // A bright background is the terminal's bright one (107 white).
  Screen bright;
  bright.setColour(Colour{12, 15});
  bright.write("7");
  // A result of 0 from rfind with start 0 means that the text begins with this sequence.
  EXPECT_EQ(screenAsText(bright).rfind("\x1b[0;91;107m7", 0), 0u);
  // A blue row of blanks shows.
  Screen b;
  b.setColour(Colour{1, 3});
  b.clear();
  const std::string blue = screenAsText(b);
  // Background 3 fills the whole screen, so no row is dropped and there are 25 line ends.
  EXPECT_EQ(std::count(blue.begin(), blue.end(), '\n'), 25);
}

}  // namespace
}  // namespace lum
