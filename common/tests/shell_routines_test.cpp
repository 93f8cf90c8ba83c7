/*
 * Drives the shared screen routines with scripted keys and checks what they leave behind. A
 * Session feeds its queued keys to the Machine that run() hands to the lambda, then tells the
 * text, the colours, the shell commands and how the program ended. Keys are queued before run(),
 * which plays the scenario to its end.
 */
#include "common/shell_routines.h"

#include <gtest/gtest.h>

#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

TEST(ShellRoutines, ScreenFrameStandardAndTall) {
  Session s;
  s.run([](Machine& m) {
    m.console().colour(1, 7);
    DrawScreenFrame(m.console(), 22);
  });
  EXPECT_EQ(s.text(1, 1, 3), "╔══");
  EXPECT_EQ(s.text(1, 36, 9), "☼ Л У М ☼");
  EXPECT_EQ(s.text(12, 1), "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(s.text(22, 1, 2), "╚═");
  EXPECT_EQ(s.text(22, 80, 1), "╝");
  EXPECT_EQ(s.text(23, 1, 1), " ");
  EXPECT_EQ(s.colourAt(1, 1), (Colour{1, 7}));

  // A bottom row of 23 moves the lower corner down by one: row 22, the bottom line in the first
  // session, now shows a side.
  Session t;
  t.run([](Machine& m) { DrawScreenFrame(m.console(), 23); });
  EXPECT_EQ(t.text(22, 1, 1), "║");
  EXPECT_EQ(t.text(23, 1, 1), "╚");
}

TEST(ShellRoutines, WaitForPrinterTakesAnyKeyAndLeavesColour07) {
  Session s;
  s.keys({Esc});
  s.run([](Machine& m) {
    WaitForPrinter(m.console());
    m.endProgram(3);
  });
  EXPECT_EQ(s.text(5, 23, 33), "Включите ПРИНТЕР! Вставьте бумагу");
  EXPECT_EQ(s.colourAt(5, 23), (Colour{7, 1}));
  EXPECT_EQ(s.screen().colour(), (Colour{0, 7}));
}

TEST(ShellRoutines, ShellToDosKeysAndCommandLine) {
  // After a yes the line is run at Enter, and an empty line still counts as one command; x
  // followed by Esc runs none.
  struct Case {
    std::vector<Key> keys;
    std::vector<std::string> commands;
  } cases[] = {
      {{ch('y'), ch('l'), ch('s'), Enter}, {"ls"}},
      {{ch('Y'), Enter}, {""}},
      {{ch('x'), Esc}, {}},
      {{ch('n')}, {}},
      {{ch('N')}, {}},
  };
  for (const auto& c : cases) {
    Session s;
    s.keys(c.keys);
    bool back = false;
    auto out =
        s.run([&](Machine& m) { m.run([&] { ShellToDos(m, MainMenuShellForm([&] { back = true; })); }); });
    EXPECT_EQ(out.kind, Outcome::Ended);
    EXPECT_TRUE(back);
    EXPECT_EQ(s.commands(), c.commands);
  }
}

TEST(ShellRoutines, ReturnToMainMenuStartsLummenu) {
  Session s;
  auto out = s.run([](Machine& m) { ReturnToMainMenu(m); });
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.program, "lummenu.ovx");
}

}  // namespace
}  // namespace lum
