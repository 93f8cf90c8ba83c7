#include "lummenu.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/cp866.h"
#include "testing/session.h"

namespace lum::shell {
namespace {

using namespace lum::testing;

// The session keeps the final screen, tones and commands, so they can be examined after the call.
Outcome runMenu(Session& s) { return s.run(RunLummenu, "LUMMENU"); }

// The main screen is up: its key bar and no box.
bool atMainScreen(const Session& s) {
  // Row 6 carries the top border of the menu boxes, whose left edges are at columns 8, 18 and 28.
  // Fifty blanks from column 8 therefore rule out all three, and the date box as well.
  return s.text(23, 5, 2) == "F1" && s.colourAt(23, 7) == (Colour{3, 1}) &&
         s.text(6, 8, 50) == std::string(50, ' ');
}

// Numbers the lines so that a screen row tells which line of the text it shows.
std::string numberedLines(int n) {
  std::string t;
  for (int i = 1; i <= n; ++i) t += "line " + std::to_string(i) + "\r\n";
  return t;
}

TEST(Lummenu, MainScreen) {
  Session s;
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(1, 1, 16), "╔═♦Version 3.0♦═");
  EXPECT_EQ(s.text(1, 36, 9), "☼ Л У М ☼");
  EXPECT_EQ(s.text(1, 75, 6), "1995═╗");
  EXPECT_EQ(s.text(22, 1, 1) + s.text(22, 80, 1), "╚╝");
  EXPECT_EQ(s.colourAt(12, 40), (Colour{1, 3}));
  // The bar fills all 80 columns. Its labels start at column 7 for F1, 18 for F2, 28 for F3 and 38
  // for F4, the positions used again in the tests below.
  EXPECT_EQ(s.text(23), "    F1" + std::string(" ПОМОЩЬ") + "░ F2" + " MЕНЮ " + "░ F3" + " ФAЙЛ " + "░ F4" +
                            "CЕРВИС" + "░" + repeat(" ", 9) + "░" + repeat(" ", 9) + "░ F7 ВЫХ☺Д░" +
                            repeat(" ", 6));
  EXPECT_EQ(s.colourAt(23, 5), (Colour{12, 3}));
  EXPECT_EQ(s.colourAt(23, 6), (Colour{12, 3}));
  EXPECT_EQ(s.colourAt(23, 7), (Colour{3, 1}));
  EXPECT_EQ(s.colourAt(23, 14), (Colour{7, 1}));
  EXPECT_EQ(s.colourAt(23, 50), (Colour{7, 1}));
  // Column 72 falls on the face in the F7 label, column 75 on the blanks after the bar's last
  // divider.
  EXPECT_EQ(s.colourAt(23, 72), (Colour{27, 1}));
  EXPECT_EQ(s.colourAt(23, 75), (Colour{1, 3}));
}

// Key sequences from the main screen and the program each one starts
// ("" where none is started and the menu waits).
TEST(Lummenu, MenuStatesStartTheirPrograms) {
  // MENU opens with item 1 lit, SERVICE with item 3. Up stops at the first item while Down wraps
  // round: from item 3 of SERVICE, three Ups and two Downs pass 2, 1, 1, 2 and end on 3 again.
  const Key D = Down, U = Up;
  // In MENU the digits 1 to 5 work while item 1 is lit and do nothing once the cursor has moved
  // on, even for the lit item: F2, Down, 2 starts nothing, but F2, Down, Up, 1 starts mmdiv.ovx.
  struct Case {
    std::vector<Key> keys;
    std::string program;
  } cases[] = {
      {{F2, ch('3')}, "test.ovx"},
      {{F2, ch('4')}, "flasym.ovx"},
      {{F2, ch('5')}, "anova.ovx"},
      {{F2, ch('6')}, ""},
      {{F2, Enter}, "mmdiv.ovx"},
      {{F2, U, Enter}, "mmdiv.ovx"},
      {{F2, D, ch('2')}, ""},
      {{F2, D, Enter}, "polymix.ovx"},
      {{F2, D, U, ch('1')}, "mmdiv.ovx"},
      {{F2, D, U, Enter}, "mmdiv.ovx"},
      {{F2, D, D, ch('3')}, ""},
      {{F2, D, D, D, D, ch('5')}, ""},
      {{F2, D, D, D, D, Enter}, "anova.ovx"},
      {{F2, D, D, D, D, D, Enter}, "mmdiv.ovx"},
      {{F2, D, D, D, D, D, ch('1')}, "mmdiv.ovx"},
      {{F2, D, D, U, Enter}, "polymix.ovx"},
      {{F3, D, D, F2, U, Enter}, "mmdiv.ovx"},
      {{F4, Enter}, "calkit.ovx"},
      {{F4, ch('3')}, "calkit.ovx"},
      {{F4, D, ch('3')}, ""},
      {{F4, U, D, Enter}, "calkit.ovx"},
      {{F4, U, U, U, D, D, ch('3')}, "calkit.ovx"},
      {{F4, D, D, D, D, D, ch('3')}, "calkit.ovx"},
      {{F4, F2, Enter}, "mmdiv.ovx"},
      {{F4, Left, Right, Enter}, "calkit.ovx"},
      {{F2, Right, Right, Enter}, "calkit.ovx"},
      {{F3, Left, ch('4')}, "flasym.ovx"},
      {{F2, Esc, D, Enter, ch('1'), Space}, ""},
      {{Enter, ch('1'), D, U, Left, Right, F5, F6, F2, ch('2')}, "polymix.ovx"},
      {{F2, D, D, Esc, F2, Enter}, "mmdiv.ovx"},
  };
  for (const auto& c : cases) {
    Session s;
    s.keys(c.keys);
    auto out = runMenu(s);
    // Spells out the keys, so that a failing case can be told from the others.
    std::string seq;
    for (Key k : c.keys) seq += keyName(k) + " ";
    // An empty program name stands for a run that must still be in the menu, waiting.
    if (c.program.empty()) {
      EXPECT_EQ(out.kind, Outcome::WaitingForKey) << seq;
    } else {
      EXPECT_EQ(out.kind, Outcome::Started) << seq;
      EXPECT_EQ(out.program, c.program) << seq;
    }
  }
}

TEST(Lummenu, SwitchingMenusLeavesOneBoxAndOneLitLabel) {
  struct Case {
    std::vector<Key> keys;
    int box;     // the left column of the box shown
    int label;   // the column of the lit bar label
    int litRow;  // the lit item's row
  } cases[] = {
      {{F2}, 8, 18, 8},
      {{F3}, 18, 28, 8},
      {{F4}, 28, 38, 12},
      {{F4, F2}, 8, 18, 8},
      {{F2, Down, Right}, 18, 28, 8},
      {{F3, Down, Down, Left}, 8, 18, 8},
      {{F2, Right, Right}, 28, 38, 12},
      {{F4, Left, Left, F3}, 18, 28, 8},
      {{F4, Up, F3, Right}, 28, 38, 12},
  };
  // A menu opens at its own starting item whatever was lit before the switch: row 8 in MENU and
  // FILE, row 12 in SERVICE. Left and Right must come to the same state as the function keys.
  for (const auto& c : cases) {
    Session s;
    s.keys(c.keys);
    ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
    for (int left : {8, 18, 28}) {
      EXPECT_EQ(s.text(6, left, 1) == "╔", left == c.box) << c.box << " at " << left;
      // A box is 29 columns wide, so left + 29 is the strip just beyond its right border. It is
      // checked on its own because a box wiped without its strip would leave this column behind.
      EXPECT_EQ(s.colourAt(10, left + 29) == (Colour{1, 0}), left == c.box) << c.box << " at " << left;
    }
    for (int label : {18, 28, 38})
      EXPECT_EQ(s.colourAt(23, label), (Colour{label == c.label ? 14 : 3, 1})) << c.box << " label " << label;
    int lit = 0;
    for (int r = 7; r <= 18; ++r)
      if (s.colourAt(r, c.box + 1) == (Colour{1, 3})) ++lit;
    // The starting items are one row high, so one lit row means one lit item.
    EXPECT_EQ(lit, 1) << c.box;
    EXPECT_EQ(s.colourAt(c.litRow, c.box + 1), (Colour{1, 3})) << c.box;
  }
}

// Cursor keys pressed while a menu or an item is being drawn wait for the
// targets of the state that is drawn, whatever step they arrive at: one box
// and one lit item inside it.
TEST(Lummenu, CursorKeysTypedDuringADrawWaitForTheirState) {
  for (Key during : {Up, Down}) {
    // Moves the key's arrival one step at a time through the run, so that it falls into the
    // drawing of FILE, the moves inside it and the switch to MENU.
    for (int step = 1; step <= 1200; ++step) {
      Session s;
      s.keys({F3, Down, Down, F2});
      s.pressDuring(during, step);
      ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
      ASSERT_EQ(s.text(6, 8, 1), "╔") << step;
      int lit = 0;
      for (int r = 7; r <= 18; ++r)
        for (int c = 9; c <= 35; ++c) lit += s.colourAt(r, c) == (Colour{1, 3});
      // An item fills the 27 columns from 9 to 35. A second lit item, or one drawn in part, would
      // give a number other than 27.
      ASSERT_EQ(lit, 27) << keyName(during) << " at step " << step;
    }
  }
}

TEST(Lummenu, BoxesAndItems) {
  Session s;
  // Up from the starting item 3 lights item 2, which takes two rows, 10 and 11.
  s.keys({F4, Up});
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  // The border takes 29 columns, 28 to 56, and the blank after it shows that it ends there.
  EXPECT_EQ(s.text(6, 28, 30), "╔═══════" + std::string(" С Е Р В И С ") + "═══════╗ ");
  EXPECT_EQ(s.colourAt(6, 36), (Colour{11, 1}));
  EXPECT_EQ(s.colourAt(7, 28), (Colour{14, 1}));
  EXPECT_EQ(s.colourAt(8, 28), (Colour{1, 7}));
  EXPECT_EQ(s.text(12, 29, 27), std::string(" 3 - КAЛЬКУЛЯТОР ") + "►NUMERIKA◄");
  EXPECT_EQ(s.text(11, 29, 27), "         ФЕНЕТИКУ          ");
  EXPECT_EQ(s.colourAt(10, 29), (Colour{1, 3}));  // item 2, both lines lit
  EXPECT_EQ(s.colourAt(11, 55), (Colour{1, 3}));
  EXPECT_EQ(s.colourAt(12, 29), (Colour{1, 7}));
  EXPECT_EQ(s.text(20, 41, 1), "↓");
  EXPECT_EQ(s.colourAt(20, 41), (Colour{11, 1}));
  EXPECT_EQ(s.colourAt(20, 57), (Colour{1, 0}));
  // The strip below the box does not begin under its left corner: column 28 keeps the main
  // screen's colour.
  EXPECT_EQ(s.colourAt(20, 28), (Colour{1, 3}));

  Session f;
  // Two Downs lead from item 1 to item 3 on row 12. Both its ends, columns 19 and 45, must be lit,
  // and item 2 on row 10 must be plain again.
  f.keys({F3, Down, Down});
  ASSERT_EQ(runMenu(f).kind, Outcome::WaitingForKey);
  EXPECT_EQ(f.text(12, 19, 27), "   3 - CОЗДATЬ (CREATE)    ");
  EXPECT_EQ(f.colourAt(12, 19), (Colour{1, 3}));
  EXPECT_EQ(f.colourAt(12, 45), (Colour{1, 3}));
  EXPECT_EQ(f.colourAt(10, 19), (Colour{1, 7}));
  EXPECT_EQ(f.text(18, 19, 27), "   6 - УДAЛИТЬ (DELETE)    ");
}

// A lit-item state reached by a cursor key still armed on a later screen
// draws its item lit and the one lit before plain, and nothing else.
TEST(Lummenu, LitItemStateEnteredFromAnotherScreen) {
  Session s;
  // Two Ups go from item 3 to item 1, and 1 brings up the date screen. Down is still armed there
  // and enters the state in which item 2 is lit.
  s.keys({F4, Up, Up, ch('1'), Down});
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  // The date box stays as it was, since the state draws no new screen round its items.
  EXPECT_EQ(s.text(6, 8, 29), " Уважаемый коллега, сегодня: ");
  EXPECT_EQ(s.text(5, 7, 1), "╔");
  EXPECT_EQ(s.text(10, 29, 27), " 2 - CОВЕТЫ НAЧИНAЮЩЕМУ    ");
  EXPECT_EQ(s.colourAt(10, 29), (Colour{1, 3}));
  EXPECT_EQ(s.text(8, 29, 27), " 1 - ДATA И ТЕКУЩЕЕ ВРЕМЯ ?");
  EXPECT_EQ(s.colourAt(8, 29), (Colour{1, 7}));
  // The rest of the SERVICE box must not appear: no item 3 on row 12, no right border at column
  // 56, no bottom border on row 19.
  EXPECT_EQ(s.text(12, 29, 5), "     ");
  EXPECT_EQ(s.text(6, 56, 1), " ");
  EXPECT_EQ(s.text(19, 28, 1), " ");
}

TEST(Lummenu, FileItemsLeadToSixServicesAndBack) {
  std::vector<std::string> screens;
  for (char d = '1'; d <= '6'; ++d) {
    Session s;
    s.keys({F3, ch(d)});
    ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
    // The FILE box has to be gone before the service shows its own screen.
    EXPECT_NE(s.text(6, 18, 1), "╔") << d;
    screens.push_back(s.snapshot());
  }
  // The six screens must differ pairwise, so no two digits lead to the same service.
  for (std::size_t i = 0; i < screens.size(); ++i)
    for (std::size_t j = i + 1; j < screens.size(); ++j) EXPECT_NE(screens[i], screens[j]) << i << " " << j;
  Session s;
  // Five Downs go from item 1 to item 6, and Enter there must show the same screen as the digit 6.
  s.keys({F3, Down, Down, Down, Down, Down, Enter});
  runMenu(s);
  EXPECT_EQ(s.snapshot(), screens[5]);
  Session back;
  // The x answers the first service's pause, after which the menu is back at its main screen.
  back.keys({F3, ch('1'), ch('x')});
  runMenu(back);
  EXPECT_TRUE(atMainScreen(back));
}

TEST(Lummenu, CommandShellFromServiceFive) {
  Session s;
  // The question takes Y as well as y; the line after it is the command.
  s.keys({F4, ch('5'), ch('Y')}).line("ls -l");
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.commands(), (std::vector<std::string>{"ls -l"}));
  EXPECT_TRUE(atMainScreen(s));
  // A command longer than the field, and than a screen row, runs whole.
  std::string command = "echo";
  while (command.size() < 200) command += " word";
  Session l;
  // The loop above ends at 4 + 40 x 5 = 204 characters, more than two full screen rows.
  l.keys({F4, ch('5'), ch('y')}).line(command);
  runMenu(l);
  EXPECT_EQ(l.commands(), (std::vector<std::string>{command}));
  Session n;
  // Nothing may run when no command was typed and Esc ends the visit.
  n.keys({F4, Down, Down, ch('5'), Esc});
  runMenu(n);
  EXPECT_TRUE(n.commands().empty());
  EXPECT_TRUE(atMainScreen(n));
}

TEST(Lummenu, HelpPage) {
  Session s;
  // F1 is pressed with the MENU box open, so the page has to replace that box too.
  s.keys({F2, F1});
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(1, 68, 11), "[ H E L P ]");
  EXPECT_EQ(s.colourAt(1, 68), (Colour{12, 1}));
  EXPECT_EQ(s.text(22, 2, 25), "* Нажмите любую клавишу *");
  EXPECT_EQ(s.colourAt(22, 2), (Colour{11, 1}));
  EXPECT_EQ(s.text(2, 3, 68), "Работа с пакетом пpикладных пpогpамм ЛУМ осуществляется чеpез блоки:");
  EXPECT_EQ(s.colourAt(2, 3), (Colour{7, 1}));
  EXPECT_EQ(s.text(3, 4, 29), " Главное МЕНЮ, ФAЙЛ и СЕРВИС.");
  EXPECT_EQ(s.colourAt(3, 4), (Colour{15, 1}));
  // The bright phrase has 29 characters from column 4, so column 33 is the first one back in the
  // ordinary colour.
  EXPECT_EQ(s.colourAt(3, 33), (Colour{7, 1}));
  EXPECT_EQ(s.text(21, 3, 76),
            "указан на нижней служебной стpоке экpана, вызов соответствующей ПОМОЩИ.     ");
  EXPECT_EQ(s.text(21, 80, 1), "║");

  // Left from MENU is the help page as well.
  Session l;
  l.keys({F2, Left});
  runMenu(l);
  EXPECT_EQ(l.text(1, 68, 11), "[ H E L P ]");

  // The menu keys are off on the page: they do nothing. Any other key ends
  // it at the main screen; F1 shows the page again, F7 is the farewell.
  struct Case {
    Key key;
    bool main;
  } cases[] = {{F2, false},    {F3, false}, {F4, false},     {Up, false}, {Down, false}, {Left, false},
               {Right, false}, {Esc, true}, {ch('x'), true}, {F1, false}, {F8, true}};
  for (const auto& c : cases) {
    Session k;
    k.keys({F1, c.key});
    ASSERT_EQ(runMenu(k).kind, Outcome::WaitingForKey);
    // The two checks exclude each other: after the second key either the main screen or the help
    // page is up, and not a mixture of both.
    EXPECT_EQ(atMainScreen(k), c.main) << keyName(c.key);
    EXPECT_EQ(k.text(1, 68, 11) == "[ H E L P ]", !c.main) << keyName(c.key);
  }
  Session f;
  f.keys({F1, F7});
  EXPECT_EQ(runMenu(f).kind, Outcome::Ended);
}

TEST(Lummenu, DateAndTimeWithTheirTones) {
  Session s;
  s.keys({F4, ch('1')});
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.colourAt(1, 1), (Colour{1, 7}));
  EXPECT_EQ(s.text(5, 7, 41), "╔" + repeat("═", 39) + "╗");
  // One border, 29 characters of text, 10 of date and one border make the box 41 columns wide. The
  // date thus starts at column 8 + 29 = 37, where its colour is checked below.
  EXPECT_EQ(s.text(6, 7, 41), "║" + std::string(" Уважаемый коллега, сегодня: ") + "03-14-1995║");
  EXPECT_EQ(s.colourAt(6, 7), (Colour{0, 3}));
  EXPECT_EQ(s.colourAt(6, 8), (Colour{15, 1}));
  EXPECT_EQ(s.colourAt(6, 37), (Colour{14, 1}));
  EXPECT_EQ(s.text(7, 47, 1), "╝");
  // Turns the tones into text such as "1500/1", pitch and length, so that their order and number
  // are compared in one go.
  auto tones = [&](Session& t) {
    std::string r;
    for (const auto& tone : t.speaker().tones)
      r += std::to_string(int(tone.hz)) + "/" + std::to_string(int(tone.ticks)) + " ";
    return r;
  };
  EXPECT_EQ(tones(s), "1500/1 100/2 1500/1 100/2 ");

  Session t;
  // F8 has no meaning of its own here and serves as any key: the time box is added while the date
  // box stays.
  t.keys({F4, ch('1'), F8});
  ASSERT_EQ(runMenu(t).kind, Outcome::WaitingForKey);
  EXPECT_EQ(t.text(6, 8, 29), " Уважаемый коллега, сегодня: ");
  EXPECT_EQ(t.text(20, 46, 28), "║ " + std::string(" Текущее вpемя: ") + "09:26:53 ║");
  EXPECT_EQ(t.colourAt(20, 48), (Colour{15, 1}));
  // The words before the time take 16 columns from column 48, so the time starts at 64.
  EXPECT_EQ(t.colourAt(20, 64), (Colour{14, 1}));
  EXPECT_EQ(t.colourAt(20, 46), (Colour{0, 3}));
  // The tones add up over the run: the time box sounds the date box's two pairs again.
  EXPECT_EQ(tones(t), "1500/1 100/2 1500/1 100/2 1500/1 100/2 1500/1 100/2 ");

  Session u;
  // Esc leads from the date to the time like any other key, and Enter then to the main screen.
  u.keys({F4, ch('1'), Esc, Enter});
  runMenu(u);
  EXPECT_TRUE(atMainScreen(u));
}

TEST(Lummenu, FarewellScreen) {
  Session s;
  // Draws the farewell by itself, since a whole run goes on to its end and no longer shows this
  // screen.
  s.run([](Machine& m) {
    MainMenuProgram p(m);
    p.DrawFarewell();
  });
  EXPECT_EQ(s.text(12, 25, 24), " Дай Вам Бог здоpовья ! ");
  EXPECT_EQ(s.colourAt(12, 25), (Colour{1, 7}));
  EXPECT_EQ(s.colourAt(12, 24), (Colour{15, 1}));
  EXPECT_EQ(s.text(23, 65, 15), " Е.Н.Кроненов  ");
  EXPECT_EQ(s.colourAt(21, 65), (Colour{15, 1}));
  EXPECT_EQ(s.colourAt(22, 79), (Colour{15, 1}));

  // F7 on the main screen, in a menu, on the help page; Right on SERVICE.
  for (const auto& keys : std::vector<std::vector<Key>>{{F7}, {F3, Down, F7}, {F1, F7}, {F4, Right}}) {
    Session e;
    e.keys(keys);
    auto out = runMenu(e);
    EXPECT_EQ(out.kind, Outcome::Ended);
    EXPECT_EQ(out.status, 0);
    // Column 30 lies inside the greeting, which was drawn in 1 on 7, so 7 on 0 shows that the
    // colours were reset before the program ended.
    EXPECT_EQ(e.colourAt(12, 30), (Colour{7, 0}));
  }
}

// ---- The viewers, on small texts in the package directory.

TEST(Lummenu, AdvicePagesOf22LinesWithThePauseOnRow23) {
  Session s;
  // One line more than a page holds, which is what makes the pause appear.
  writeFileBytes(s.dir() / "lumhelp.txt", numberedLines(23));
  s.keys({F4, ch('2')});
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.trimmed(1), "line 1");
  EXPECT_EQ(s.trimmed(22), "line 22");
  // The pieces of the row start at columns 7, 27, 36 and 46, after 6, 20, 9 and 10 characters. The
  // colours below are taken at these starts.
  EXPECT_EQ(s.trimmed(23), std::string("   ╚══") + "Возвpат в меню: [F2]" + "═════════" + " < MORE > " +
                               "════════════════════════════╝");
  EXPECT_EQ(s.colourAt(23, 1), (Colour{7, 1}));
  EXPECT_EQ(s.colourAt(23, 7), (Colour{2, 1}));
  EXPECT_EQ(s.colourAt(23, 27), (Colour{7, 1}));
  EXPECT_EQ(s.colourAt(23, 36), (Colour{11, 1}));
  EXPECT_EQ(s.colourAt(23, 46), (Colour{7, 1}));
  EXPECT_EQ(s.colourAt(1, 1), (Colour{7, 1}));

  // The 23rd line shows only for an instant; exactly 22 lines need no pause.
  Session t;
  writeFileBytes(t.dir() / "lumhelp.txt", numberedLines(23));
  t.keys({F4, ch('2'), ch('x')});
  runMenu(t);
  EXPECT_TRUE(atMainScreen(t));
  Session u;
  writeFileBytes(u.dir() / "lumhelp.txt", numberedLines(22));
  // No key follows, so a needless pause would keep the run from reaching the main screen.
  u.keys({F4, ch('2')});
  runMenu(u);
  EXPECT_TRUE(atMainScreen(u));

  // F7 and the cursor keys are off at the advice pause: they do nothing;
  // the next key turns the page.
  Session v;
  writeFileBytes(v.dir() / "lumhelp.txt", numberedLines(50));
  v.keys({F4, ch('2'), F7, Up, Down, Left, Right, F1, F3, F4});
  ASSERT_EQ(runMenu(v).kind, Outcome::WaitingForKey);
  EXPECT_EQ(v.trimmed(1), "line 1");
  EXPECT_EQ(v.trimmed(22), "line 22");
  Session x;
  writeFileBytes(x.dir() / "lumhelp.txt", numberedLines(50));
  x.keys({F4, ch('2'), F7, Up, F1, ch('x')});
  ASSERT_EQ(runMenu(x).kind, Outcome::WaitingForKey);
  EXPECT_EQ(x.trimmed(1), "line 23");
  // F2 goes back to the main screen.
  Session w;
  writeFileBytes(w.dir() / "lumhelp.txt", numberedLines(50));
  w.keys({F4, ch('2'), F2});
  runMenu(w);
  EXPECT_TRUE(atMainScreen(w));
}

// A text without line ends (a package file that became a device of NULs)
// is shown a row at a time and pauses as any page does.
TEST(Lummenu, AViewerTextWithoutLineEndsStillPages) {
  Session s;
  std::filesystem::create_symlink("/dev/zero", s.dir() / "lumhelp.txt");
  s.keys({F4, ch('2')});
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  EXPECT_NE(s.snapshot().find("< MORE >"), std::string::npos) << s.snapshot();
}

TEST(Lummenu, BibliographyPagesOf21Lines) {
  struct Case {
    int lines;
    std::vector<Key> keys;
    std::string row1;  // "" for the main screen
  } cases[] = {
      {43, {}, "line 1"},  {43, {ch('x')}, "line 22"},        {43, {ch('x'), Enter}, ""},
      {42, {ch('x')}, ""}, {42, {F2, F4, ch('4')}, "line 1"}, {21, {}, ""},
  };
  for (const auto& c : cases) {
    Session s;
    writeFileBytes(s.dir() / "lumbibl.txt", numberedLines(c.lines));
    s.keys({F4, ch('4')});
    s.keys(c.keys);
    ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
    if (c.row1.empty()) {
      EXPECT_TRUE(atMainScreen(s)) << c.lines << " " << c.keys.size();
      continue;
    }
    EXPECT_EQ(s.trimmed(1), c.row1) << c.lines << " " << c.keys.size();
    // The page is full down to row 21, directly above the pause.
    EXPECT_EQ(s.trimmed(21).substr(0, 5), "line ");
    EXPECT_EQ(s.trimmed(22), std::string(" Возвpат в меню: [F2]            ") + "< MORE >");
    EXPECT_EQ(s.colourAt(22, 1), (Colour{2, 1}));
    EXPECT_EQ(s.colourAt(22, 34), (Colour{11, 1}));
    EXPECT_EQ(s.trimmed(23), "");
  }
  // F7 stays on at the bibliography pause: the farewell.
  Session f;
  writeFileBytes(f.dir() / "lumbibl.txt", numberedLines(43));
  // The advice pause ignores F7, so the two viewers must keep their own sets of live keys.
  f.keys({F4, ch('4'), F7});
  EXPECT_EQ(runMenu(f).kind, Outcome::Ended);
}

TEST(Lummenu, ThePackagesBibliographyWaitsForAKeyAfterEveryEntry) {
  // Two pages, each ending in the pause: the last entry is read before
  // the main screen comes back.
  Session s;
  // Reads the package's own text, so a change in its number of lines can upset this test.
  s.setPackageDir(sourceDir() / "package");
  s.keys({F4, ch('4'), ch('x')});
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.trimmed(22), std::string(" Возвpат в меню: [F2]            ") + "< MORE >");
  // An entry of the last page must be on the screen while the pause is still up.
  EXPECT_NE(s.snapshot().find("Ezeri Z."), std::string::npos) << s.snapshot();
  Session t;
  t.setPackageDir(sourceDir() / "package");
  t.keys({F4, ch('4'), ch('x'), ch('x')});
  runMenu(t);
  EXPECT_TRUE(atMainScreen(t));
}

// In the text, the literal is broken after \x01 because the following e is a hexadecimal digit and
// would be read as part of the escape.
TEST(Lummenu, ViewerLineEnds) {
  // A TAB goes to the next multiple of 8 columns, LF alone ends a line,
  // control bytes show as glyphs, 80 characters take one row, byte 26 ends
  // the text.
  std::string text =
      "a\tb\tc\r\nLF only\nd\x01"
      "e\r"
      "f\r\n" +
      std::string(80, 'X') + "\r\n" + "after\r\n";
  text += numberedLines(17) + "last\r\n\x1a" + "hidden\r\n";
  Session s;
  writeFileBytes(s.dir() / "lumbibl.txt", text);
  s.keys({F4, ch('4')});
  ASSERT_EQ(runMenu(s).kind, Outcome::WaitingForKey);
  // b and c land on columns 9 and 17, the starts of the next groups of eight.
  EXPECT_EQ(s.trimmed(1), "a       b       c");
  EXPECT_EQ(s.trimmed(2), "LF only");
  // A CR without LF does not end the line; it shows as a note, as \x01 shows as a face.
  EXPECT_EQ(s.trimmed(3), "d☺e♪f");
  EXPECT_EQ(s.trimmed(4), std::string(80, 'X'));
  // The full row above must not cause an extra line feed, which would leave row 5 blank.
  EXPECT_EQ(s.trimmed(5), "after");
  EXPECT_EQ(s.trimmed(21), "line 16");
  Session t;
  writeFileBytes(t.dir() / "lumbibl.txt", text);
  t.keys({F4, ch('4'), ch('x')});
  runMenu(t);
  EXPECT_TRUE(atMainScreen(t));  // "line 17", "last", then the end at byte 26
}

TEST(Lummenu, ViewerFileMissingOrEmpty) {
  Session s;
  // No lumbibl.txt exists in this session, so the viewer fails instead of showing an empty page.
  s.keys({F4, ch('4')});
  auto out = runMenu(s);
  EXPECT_EQ(out.kind, Outcome::Failed);
  EXPECT_EQ(out.error, ErrorKind::FileNotFound);
  Session e;
  // A text without lines is no error: the viewer goes straight back, with no pause.
  writeFileBytes(e.dir() / "lumhelp.txt", "");
  e.keys({F4, ch('2')});
  runMenu(e);
  EXPECT_TRUE(atMainScreen(e));

  // The texts are the package's: looked up beside the programs, not in the
  // working directory.
  Session p;
  const auto pkg = p.dir() / "package";
  std::filesystem::create_directory(pkg);
  writeFileBytes(pkg / "lumhelp.txt", numberedLines(30));
  writeFileBytes(p.dir() / "lumhelp.txt", "wrong\r\n");
  p.setPackageDir(pkg);
  p.keys({F4, ch('2')});
  ASSERT_EQ(runMenu(p).kind, Outcome::WaitingForKey);
  EXPECT_EQ(p.trimmed(1), "line 1");
}

}  // namespace
}  // namespace lum::shell
