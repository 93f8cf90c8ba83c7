#include "common/program_screens.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

TEST(ProgramScreens, VersionFrameMarksAndKeyStrip) {
  Session s;
  s.run([](Machine& m) {
    // The colour is set before the frame is drawn and is found at row 1, column 1 afterwards. The
    // current colour ends up as 0, 7, so code that draws after the frame can't count on its
    // earlier colour.
    m.console().colour(1, 7);
    DrawVersionFrame(m.console(), kVersion30);
  });
  EXPECT_EQ(s.text(1, 7, 13), "♦Version 3.0♦");
  EXPECT_EQ(s.text(1, 75, 4), "1995");
  EXPECT_EQ(s.text(1, 36, 9), "☼ Л У М ☼");
  for (int c : {14, 24, 34, 44, 54, 64}) EXPECT_EQ(s.text(23, c, 1), "░") << c;
  // Columns follow from the start at 66: F7 takes 66 and 67, the ☺ falls on 72, and 74 is the
  // first blank after the label. These are the cells whose colours are checked next.
  EXPECT_EQ(s.text(23, 66, 13), "F7 ВЫХ☺Д     ");
  EXPECT_EQ(s.colourAt(23, 72), (Colour{23, 1}));
  EXPECT_EQ(s.colourAt(23, 66), (Colour{12, 7}));
  EXPECT_EQ(s.colourAt(23, 74), (Colour{0, 7}));
  EXPECT_EQ(s.colourAt(23, 7), (Colour{7, 1}));
  EXPECT_EQ(s.colourAt(1, 1), (Colour{1, 7}));
  EXPECT_EQ(s.screen().colour(), (Colour{0, 7}));
}

// The output bar's keys, and the marks its label hides.
TEST(ProgramScreens, OutputBarKeys) {
  // `reached` keeps only the last action run, so the row ending in F7 expects "exit" whatever came
  // before it. The row with F2 and Up expects nothing to have run.
  struct Case {
    std::vector<Key> keys;
    std::string reached;
  } cases[] = {
      {{F4}, "file"},     {{F5}, "screen"},  {{F6}, "printer"},
      {{Enter}, "enter"}, {{Esc}, "escape"}, {{ch('x'), F1, F7}, "exit"},
      {{F2, Up}, ""},
  };
  for (const Case& c : cases) {
    Session s;
    s.keys(c.keys);
    std::string reached;
    // The name is captured by value because the returned action outlives this call's parameter;
    // `reached` is captured by reference so that the test sees the change.
    auto to = [&](std::string name) { return [&reached, name] { reached = name; }; };
    s.run([&](Machine& m) {
      m.console().arm(Slot::F1, to("help"));
      m.run([&] {
        OutputBarForm bar;
        bar.label = "      Ваpианты вывода инфоpмации :"_cp;
        ChooseOutputTarget(
            m, bar,
            OutputTargets{
                to("file"), to("screen"), to("printer"), to("exit"), to("escape"), to("enter"), {}});
      });
    });
    EXPECT_EQ(reached, c.reached) << c.keys.size();
    // The label takes 34 columns and the F4 piece ten more, so the text covers columns 1 to 44,
    // and with them the marks at 14, 24, 34 and 44. The marks from 54 on stay visible.
    EXPECT_EQ(s.text(23, 1, 44), "      Ваpианты вывода инфоpмации : F4  ФAЙЛ ");
    EXPECT_EQ(s.text(23, 54, 1), "░");
    EXPECT_EQ(s.text(23, 64, 1), "░");
    EXPECT_EQ(s.text(23, 74, 1), "░");
    EXPECT_EQ(s.colourAt(1, 7), (Colour{1, 7}));
  }
}

// The menu resets the program and every key slot: a report key armed by an
// earlier output bar does nothing there.
TEST(ProgramScreens, MenuResetsTheProgramAndItsKeys) {
  Session s;
  // Down, Up, Down ends on the second item, which Enter then takes.
  s.keys({F5, Down, Up, Down, Enter});
  int resets = 0;
  std::string reached;
  s.run([&](Machine& m) {
    m.console().arm(Slot::F5, [&] { reached = "report"; });
    BlockMenuForm f;
    f.heading = " М Е Н Ю "_cp;
    f.item1 = "one";
    f.item2 = "two";
    f.block1 = [&] { reached = "one"; };
    f.block2 = [&] { reached = "two"; };
    f.reset = [&] { ++resets; };
    StartProgram(m, f);
  });
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(reached, "two");
  EXPECT_EQ(s.text(3, 36, 9), " М Е Н Ю ");
  EXPECT_EQ(s.colourAt(6, 24), (Colour{11, 0}));
  EXPECT_EQ(s.colourAt(5, 24), (Colour{1, 3}));
  EXPECT_EQ(s.colourAt(4, 59), (Colour{1, 0}));  // the box's right shadow
  EXPECT_EQ(s.colourAt(8, 59), (Colour{1, 0}));
}

// The line that brings the pause is the first of the new page, under the
// heading written again.
TEST(ProgramScreens, ReportPagerPausesBeforeTheLineThatDoesNotFit) {
  Session s;
  s.keys({ch('x')});
  std::vector<int> rows;
  s.run([&](Machine& m) {
    Console& con = m.console();
    // A page has three lines. The fourth nextLine() waits for the one queued key, has HEAD written
    // and returns 1 again.
    ReportPager pager(con, 3, PagePause{kMorePrompt, Role::More, [&] { con.println("HEAD"); }});
    for (int i = 1; i <= 5; ++i) {
      const int line = pager.nextLine();
      rows.push_back(line);
      // Row 1 belongs to the heading, so line n of a page goes on row n + 1.
      con.locate(line + 1, 1);
      con.println("line " + std::to_string(i));
    }
  });
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(s.trimmed(1), "HEAD");
  EXPECT_EQ(s.trimmed(2), "line 4");
  EXPECT_EQ(s.trimmed(3), "line 5");
  EXPECT_EQ(s.trimmed(5), "");

  Session t;  // the pause itself, on the row below the last line
  t.run([&](Machine& m) {
    Console& con = m.console();
    // With one line to a page the second nextLine() already pauses. No key is queued, so the
    // prompt is still on the screen when the run is over.
    ReportPager pager(con, 1, PagePause{kMorePrompt, Role::More, {}});
    pager.nextLine();
    con.locate(6, 1);
    con.println("first");
    pager.nextLine();
  });
  EXPECT_EQ(t.trimmed(7), "                                  <MORE>");
  EXPECT_EQ(t.colourAt(7, 35), (Colour{4, 7}));
}

// A pause of its own row stands there wherever the last line left the
// cursor (flasym's array listing pauses on row 22 under a line on row 21).
TEST(ProgramScreens, PageMoreOnItsOwnRow) {
  Session s;
  s.run([&](Machine& m) {
    Console& con = m.console();
    con.locate(21, 5);
    con.print("last");
    PageMore(con, {.text = "  < M O R E >", .colour = Role::Dialog, .row = 22});
  });
  EXPECT_EQ(s.trimmed(22), "  < M O R E >");
  EXPECT_EQ(s.trimmed(21), "    last");
  EXPECT_EQ(s.colourAt(22, 3), (Colour{0, 7}));
}

// A pause at a place of its own, the key wait and the new page in a colour
// of their own (polyst2: "M O R E" at (23,38), the page in Window).
TEST(ProgramScreens, PageMoreAtItsOwnPlace) {
  Session s;
  s.run([&](Machine& m) {
    Console& con = m.console();
    con.locate(5, 1);
    PageMore(con, {.text = "M O R E", .colour = Role::Caption, .row = 23, .col = 38, .after = Role::Window});
  });
  EXPECT_EQ(s.text(23, 38, 7), "M O R E");
  EXPECT_EQ(s.colourAt(23, 38), (Colour{5, 7}));
  EXPECT_EQ(s.trimmed(5), "");
  EXPECT_EQ(s.console().screen().colour(), (Colour{1, 7}));
}

}  // namespace
}  // namespace lum
