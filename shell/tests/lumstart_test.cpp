/*
 * Drives the start program through a headless session and checks the screen it stops on.
 * RunLumstart consumes the keys a session was given, and the run ends when it needs one more key,
 * starts another program or fails. The number of keys therefore picks the screen: none leaves the
 * title, one the about screen, two the contents, and three start the main menu. Text, colours and
 * tones are then read back, with rows and columns counted from 1.
 */
#include "lumstart.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "testing/session.h"

namespace lum::shell {
namespace {

using namespace lum::testing;

const Colour kBlueOnCyan{1, 3}, kShadow{1, 0};

TEST(Lumstart, TitleScreen) {
  Session s;
  auto out = s.run(RunLumstart, "LUMSTART");
  ASSERT_EQ(out.kind, Outcome::WaitingForKey);
  // The small box with its shadow, and the initials lit.
  EXPECT_EQ(s.text(1, 2, 15), "┌─────────────┐");
  EXPECT_EQ(s.text(3, 2, 15), "│ THRESHOLD   │");
  EXPECT_EQ(s.colourAt(3, 4), (Colour{15, 3}));
  EXPECT_EQ(s.colourAt(3, 5), kBlueOnCyan);
  // The box is 15 cells wide from column 2, so its right border is in column 16 and column 17 is
  // the shadow beside it.
  EXPECT_EQ(s.colourAt(3, 17), kShadow);
  EXPECT_EQ(s.text(7, 4, 14), " Version 3.0  ");
  EXPECT_EQ(s.colourAt(7, 4), kShadow);
  EXPECT_EQ(s.colourAt(7, 5), (Colour{7, 0}));
  // Without a width the text runs to the end of the row: columns 65 to 80 are 16 cells, 9 letters
  // and 7 blanks. Expected strings here mix Latin look-alikes into Cyrillic words, so retyping
  // them in pure Cyrillic breaks the match.
  EXPECT_EQ(s.text(6, 65), "ПРИЗНAКОВ" + std::string(7, ' '));
  // The large frame, its shadows, the logo inside it.
  EXPECT_EQ(s.text(6, 19, 3), "╔══");
  EXPECT_EQ(s.text(18, 60, 3), "═╝ ");
  EXPECT_EQ(s.colourAt(18, 62), kShadow);
  EXPECT_EQ(s.colourAt(19, 21), kShadow);
  EXPECT_EQ(s.colourAt(19, 62), kShadow);
  EXPECT_EQ(s.colourAt(19, 20), kBlueOnCyan);
  EXPECT_EQ(s.text(7, 19, 36), "║     " + std::string("  ╔═══╗    ╦     ╦    ╔╗   ╔╗") + " ");
  EXPECT_EQ(s.text(12, 25, 29), "══╝   ╩    ══════╝    ╩     ╩");
  EXPECT_EQ(s.text(13, 22, 38), "ПAKET СПЕЦИАЛЬНЫХ ПРОГРAММ ПО ФЕНЕТИКЕ");
  EXPECT_EQ(s.text(15, 31, 19), repeat("═", 9) + "☼" + repeat("═", 9));
  // Counted from column 31, the ☼ after nine bars stands in column 40; the bar before it is
  // bright, the ☼ is not.
  EXPECT_EQ(s.colourAt(15, 39), (Colour{15, 3}));
  EXPECT_EQ(s.colourAt(15, 40), kBlueOnCyan);
  EXPECT_EQ(s.text(17, 27, 26), " pазpаботан Е.Н.Кроненовым");
  EXPECT_EQ(s.colourAt(19, 34), (Colour{7, 0}));
  EXPECT_EQ(s.text(22, 65, 4), "1995");
  EXPECT_EQ(s.colourAt(22, 65), (Colour{15, 3}));
  EXPECT_EQ(s.text(23, 2, 21), "Нажмите любую клавишу");
  EXPECT_EQ(s.colourAt(23, 2), (Colour{15, 3}));
  EXPECT_EQ(s.colourAt(24, 80), kBlueOnCyan);
}

TEST(Lumstart, AboutScreen) {
  Session s;
  s.keys({Esc});
  ASSERT_EQ(s.run(RunLumstart).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(4, 20, 12), "╔══════════╗");
  EXPECT_EQ(s.text(7, 20, 12), "║ ▓        ║");
  EXPECT_EQ(s.colourAt(7, 22), (Colour{7, 0}));
  EXPECT_EQ(s.text(3, 18, 16), " Нажмите клавишу");
  EXPECT_EQ(s.colourAt(3, 18), (Colour{9, 0}));
  EXPECT_EQ(s.text(3, 45, 1) + s.text(3, 77, 1), "╔╗");
  EXPECT_EQ(s.text(4, 45, 33), "║ " + std::string("Единый пакет пpогpамм по фене-") + "║");
  EXPECT_EQ(s.text(21, 45, 33), "║" + std::string("нальный пpогpаммист.") + std::string(11, ' ') + "║");
  EXPECT_EQ(s.colourAt(21, 50), (Colour{0, 3}));
  EXPECT_EQ(s.text(22, 7, 1) + s.text(22, 39, 1), "╚╝");
  EXPECT_EQ(s.text(16, 9, 29), " За спpавками, обpащайтесь по");
  EXPECT_EQ(s.text(21, 9, 29), "за указание ошибок в ЛУМ 2.1 ");
  for (int r = 17; r <= 19; ++r) EXPECT_EQ(s.text(r, 38, 2), " ║") << r;  // contacts keep inside the box
}

TEST(Lumstart, ContentsScreenWithItsTone) {
  Session s;
  s.keys({Esc, F1});
  ASSERT_EQ(s.run(RunLumstart).kind, Outcome::WaitingForKey);
  // Fatal on a wrong count, because the next lines index the first tone and must not do so on an
  // empty list.
  ASSERT_EQ(s.speaker().tones.size(), 1u);
  EXPECT_EQ(s.speaker().tones[0].hz, 3337);
  EXPECT_EQ(s.speaker().tones[0].ticks, 1);
  EXPECT_EQ(s.colourAt(1, 1), (Colour{7, 1}));
  EXPECT_EQ(s.text(4, 46, 31), "  ЛУМ включает в себя пpогpаммы");
  EXPECT_EQ(s.text(21, 46, 31), "ЛУМ pазмещается на дискете 720K");
  EXPECT_EQ(s.text(7, 20, 24), "║ " + std::string(" OK ! ") + "   ║│" + std::string(7, ' ') + "▓  │");
  EXPECT_EQ(s.colourAt(7, 22), (Colour{17, 7}));
  EXPECT_EQ(s.colourAt(7, 28), (Colour{1, 3}));
  EXPECT_EQ(s.colourAt(7, 40), (Colour{7, 1}));
  EXPECT_EQ(s.text(15, 8, 33), "║  " + std::string("ЛУМ легко осваивается, нашпи-") + "║");
  EXPECT_EQ(s.text(7, 3, 14), "   клавишу... ");
  EXPECT_EQ(s.colourAt(7, 3), (Colour{7, 1}));
}

TEST(Lumstart, AnyKeyEndsEachScreenThenTheMainMenuStarts) {
  const std::vector<std::vector<Key>> scripts = {{Esc, F1, Enter}, {Enter, Enter, Enter}, {F7, ch('x'), F8}};
  for (const auto& keys : scripts) {
    // Runs every prefix of a script in a new session: one or two keys must leave a screen waiting,
    // and the third must start the menu.
    for (std::size_t n = 1; n <= keys.size(); ++n) {
      Session s;
      for (std::size_t i = 0; i < n; ++i) s.keys({keys[i]});
      auto out = s.run(RunLumstart);
      if (n < keys.size()) {
        EXPECT_EQ(out.kind, Outcome::WaitingForKey) << n;
      } else {
        EXPECT_EQ(out.kind, Outcome::Started);
        EXPECT_EQ(out.program, "lummenu.ovx");
      }
    }
  }
}

TEST(Lumstart, MissingMainMenuIsFileNotFound) {
  Session s;
  // With this check on, the start after the third key fails for want of the program file; the test
  // above leaves it alone and gets Started.
  s.checkProgramFiles(true);
  s.keys({Esc, Esc, Esc});
  auto out = s.run(RunLumstart, "LUMSTART");
  EXPECT_EQ(out.kind, Outcome::Failed);
  EXPECT_EQ(out.error, ErrorKind::FileNotFound);
}

}  // namespace
}  // namespace lum::shell
