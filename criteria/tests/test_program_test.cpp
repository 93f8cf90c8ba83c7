#include "test_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/cp866.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runTest(Session& s) { return s.run(RunTest, "TEST"); }

// The numerator and denominator files k.txt and n.txt, as typed here.
void writeData(const Session& s, std::string_view k, std::string_view n) {
  writeFileBytes(s.dir() / "k.txt", std::string(k));
  writeFileBytes(s.dir() / "n.txt", std::string(n));
}

// Two samples of two traits: 30 and 20 of 40 in both traits.
void writeThirtyAndTwenty(const Session& s) { writeData(s, "30 30\r\n20 20\r\n", "40 40\r\n40 40\r\n"); }

// The title, the data entry and "n" at the printed-table question: the
// tests menu follows.
void toMenu(Session& s, int samples = 2, int traits = 2) {
  s.keys({Enter}).line(std::to_string(samples)).line(std::to_string(traits)).line("k.txt").line("n.txt");
  s.keys({ch('n')});
}

// The two-sample data, the title, the data entry, "n" and `keys`.
void menuThen(Session& s, const std::vector<Key>& keys) {
  writeThirtyAndTwenty(s);
  toMenu(s);
  s.keys(keys);
}

// A session on the two-sample data, run through `script`.
std::unique_ptr<Session> after(const std::function<void(Session&)>& script) {
  auto s = std::make_unique<Session>();
  writeThirtyAndTwenty(*s);
  script(*s);
  runTest(*s);
  return s;
}

// The keys of `keys` after the title, the data entry and "n".
std::unique_ptr<Session> inMenu(std::initializer_list<Key> keys) {
  return after([&](Session& s) {
    toMenu(s);
    s.keys(keys);
  });
}

const std::string kMenuHeading = "       CTAТИСТИЧЕСКИЕ ТЕСТЫ";
const std::string kBar = "   Ваpианты вывода инфоpмации :";
const std::string kQuestion = "║Пpодолжить?(Y/N)║";

// The row of each item of the tests menu: M, C, P, F, D, Q.
constexpr int kItemRows[] = {9, 10, 12, 13, 14, 15};

// The lit item (its background is cyan), or -1.
int litItem(const Session& s) {
  int lit = -1;
  for (int i = 0; i < 6; ++i)
    if (s.colourAt(kItemRows[i], 24).bg == 3) lit = lit == -1 ? i : -2;
  return lit;
}

TEST(TestProgram, TitleScreenAndItsKeys) {
  Session s;
  runTest(s);
  EXPECT_EQ(s.text(1, 7, 13), "♦Version 2.2♦");
  EXPECT_EQ(s.text(1, 75, 4), "1992");
  EXPECT_EQ(s.text(5, 25, 31), "PACЧЕТA  G - КРИТЕРИЯ И ДРУГИХ ");
  EXPECT_EQ(s.text(9, 24, 35), "  Возвpат в главное меню - [Esc]   ");
  EXPECT_EQ(s.colourAt(9, 24), (Colour{7, 0}));
  EXPECT_EQ(s.colourAt(4, 57), (Colour{1, 0}));
  EXPECT_EQ(s.text(23, 5, 9), "F1 ПОМОЩЬ");
  EXPECT_EQ(s.text(23, 66, 8), "F7 ВЫХ☺Д");

  Session esc;
  esc.keys({ch('x'), Esc});
  EXPECT_EQ(runTest(esc).program, "lummenu.ovx");
  EXPECT_TRUE(esc.speaker().tones.empty());

  Session help;
  help.keys({F1});
  runTest(help);
  EXPECT_EQ(help.text(1, 68, 11), "[ H E L P ]");
  EXPECT_EQ(help.text(2, 4, 30), "Это блок пpогpамм pасчета множ");
  EXPECT_EQ(help.text(14, 4, 17), "клавишу <<Esc>>. ");
  help.keys({ch('x')});
  runTest(help);
  EXPECT_EQ(help.text(3, 31, 19), " П Р О Г Р A M M A ");

  Session f7;
  f7.keys({F7});
  EXPECT_EQ(runTest(f7).kind, Outcome::Ended);
}

TEST(TestProgram, DataEntryTakesCountsAsCounts) {
  // 1 sample is asked again from the blank field; typed on to the frame,
  // it leaves the frame whole.
  auto one = after([](Session& s) { s.keys({Enter}).line("1"); });
  EXPECT_EQ(one->text(3, 28, 9), "         ");
  auto longOne = after([](Session& s) { s.keys({Enter}).line("1" + std::string(60, ' ')); });
  EXPECT_EQ(longOne->text(3, 28, 53), std::string(52, ' ') + "║");
  auto fraction = after([](Session& s) { s.keys({Enter}).line("2.5"); });
  EXPECT_EQ(fraction->text(4, 28, 15), "Redo from start");
  // A negative count of samples or traits: the package's message after the
  // field, the field asked again.
  const std::string negativeNote = "Нужно число не меньше 0";
  auto negative = after([](Session& s) { s.keys({Enter}).line("-2"); });
  EXPECT_EQ(negative->text(3, 38, 23), negativeNote);
  EXPECT_EQ(negative->text(3, 28, 9), "         ");
  auto negativeTraits = after([](Session& s) { s.keys({Enter}).line("2").line("-1"); });
  EXPECT_EQ(negativeTraits->text(5, 38, 23), negativeNote);
  // One message at a time: the newer takes the place of the one before.
  auto redoThenNegative = after([](Session& s) { s.keys({Enter}).line("abc").line("-3"); });
  EXPECT_EQ(redoThenNegative->text(3, 38, 23), negativeNote);
  EXPECT_EQ(redoThenNegative->trimmed(4), "║" + std::string(78, ' ') + "║");
  auto negativeThenRedo = after([](Session& s) { s.keys({Enter}).line("2").line("-3").line("abc"); });
  EXPECT_EQ(negativeThenRedo->text(5, 38, 23), std::string(23, ' '));
  EXPECT_EQ(negativeThenRedo->text(6, 30, 15), "Redo from start");
  auto two = after([](Session& s) { s.keys({Enter}).line("-2").line("2"); });
  EXPECT_EQ(two->text(3, 28, 9), " 2       ");
  EXPECT_EQ(two->colourAt(3, 28), (Colour{0, 3}));
  EXPECT_EQ(two->text(3, 38, 23), std::string(23, ' '));
  // The trait prompt covers the field's first column.
  EXPECT_EQ(two->colourAt(5, 28), (Colour{0, 7}));
  EXPECT_EQ(two->colourAt(5, 29), (Colour{0, 3}));
  auto question = after([](Session& s) {
    s.keys({Enter}).line("2").line("2").line("k.txt").line("n.txt");
    s.keys({ch('Y'), ch('N')});
  });
  EXPECT_EQ(question->text(11, 4, 55), "Печатать таблицу встpeчаемости фенов по выбоpкам ?(N/Y)");
  EXPECT_EQ(question->colourAt(11, 55), (Colour{0, 3}));
  // The first display of the menu stands in the data entry's frame, the
  // entry's lines and hint blanked.
  auto menu = inMenu({});
  EXPECT_EQ(menu->text(7, 23, 27), kMenuHeading);
  EXPECT_EQ(menu->text(1, 1, 1), "╔");
  EXPECT_EQ(menu->text(12, 80, 1), "║");
  EXPECT_EQ(menu->text(22, 1, 1), "╚");
  EXPECT_EQ(menu->trimmed(3), "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(menu->trimmed(23), "");
  // A numerator name that ran past the box is not left beside it (the
  // file is missing: the failure stands on the cleared screen).
  const std::string longName(60, 'k');
  auto wide = after([&](Session& s) {
    writeFileBytes(s.dir() / longName, "30 30\r\n20 20\r\n");
    s.keys({Enter}).line("2").line("2").line(longName).line("n.txt").keys({ch('n')});
  });
  EXPECT_EQ(wide->text(7, 23, 27), kMenuHeading);
  EXPECT_EQ(wide->text(7, 63, 18), std::string(17, ' ') + "║");
  EXPECT_EQ(wide->text(8, 1, 1), "║");
  auto missing = after(
      [](Session& s) { s.keys({Enter}).line("2").line("2").line("none.txt").line("n.txt").keys({ch('n')}); });
  EXPECT_EQ(missing->trimmed(3), "Hit any key to return to system");
  EXPECT_EQ(missing->trimmed(5), "");
}

// Keys in the tests menu: the item lit, or the screen a key leads to.
TEST(TestProgram, TestsMenuStates) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    int lit;           // the lit item after the keys, or -1
    std::string text;  // else the text on row `row` from column 18
    int row = 0;
  };
  const std::string multipleG = "║       МНОЖЕСТВЕННОЕ СРAВНЕНИЕ ВЫБОРОК      ║";
  const std::string chiSquare = "║        МНОЖЕСТВЕННОЕ СРABHEHИЕ ВЫБОРОК     ║";
  const std::string pairG = "║        КРИТЕРИЙ НЕЗAВИСИМОСТИ G (ДЖИ)      ║";
  const std::string fisher = "║            ФИ-КРИТЕРИЙ ФИШЕРA ДЛЯ           ║";
  const std::vector<Case> cases = {
      {"opening state", {}, 0, ""},
      {"up with M lit does nothing", {Up}, 0, ""},
      {"down", {Down}, 1, ""},
      {"down down", {Down, Down}, 2, ""},
      {"down to Q", {Down, Down, Down, Down, Down}, 5, ""},
      {"down from Q lights M", {Down, Down, Down, Down, Down, Down}, 0, ""},
      {"up from C", {Down, Up}, 0, ""},
      {"up from D", {Down, Down, Down, Down, Up}, 3, ""},
      {"f with C lit does nothing", {Down, ch('f')}, 1, ""},
      {"letters of others with P lit", {Down, Down, ch('m'), ch('c'), ch('q')}, 2, ""},
      {"m", {ch('m')}, -1, multipleG, 3},
      {"M", {ch('M')}, -1, multipleG, 3},
      {"enter with M lit", {Enter}, -1, multipleG, 3},
      {"c", {ch('c')}, -1, chiSquare, 3},
      {"p", {ch('P')}, -1, pairG, 3},
      {"f with M lit", {ch('f')}, -1, fisher, 3},
      {"enter with C lit", {Down, Enter}, -1, chiSquare, 3},
      {"C with C lit", {Down, ch('C')}, -1, chiSquare, 3},
      {"p with P lit", {Down, Down, ch('p')}, -1, pairG, 3},
      {"enter with F lit", {Down, Down, Down, Enter}, -1, fisher, 3},
      {"d", {ch('d')}, -1, "   Помните, что для возвpата в МЕНЮ    ║", 10},
      {"enter with D lit",
       {Down, Down, Down, Down, Enter},
       -1,
       "   Помните, что для возвpата в МЕНЮ    ║",
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    menuThen(s, c.keys);
    EXPECT_EQ(runTest(s).kind, Outcome::WaitingForKey);
    if (c.lit >= 0) {
      EXPECT_EQ(litItem(s), c.lit);
      EXPECT_EQ(s.text(7, 23, 27), kMenuHeading);
    } else {
      const int col = c.row == 10 ? 21 : 18;
      EXPECT_EQ(s.text(c.row, col, static_cast<int>(utf8ToCp866(c.text).size())), c.text);
    }
  }
}

TEST(TestProgram, TestsMenuWaysOut) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    Outcome::Kind kind;
    bool tone;
  };
  const std::vector<Case> cases = {
      {"esc with M lit", {Esc}, Outcome::Started, false},
      {"esc with C lit", {Down, Esc}, Outcome::Started, true},
      {"esc with Q lit", {Down, Down, Down, Down, Down, Esc}, Outcome::Started, true},
      {"q", {ch('q')}, Outcome::Ended, false},
      {"Q", {ch('Q')}, Outcome::Ended, false},
      {"enter with Q lit", {Down, Down, Down, Down, Down, Enter}, Outcome::Ended, false},
      {"f7", {Down, Down, F7}, Outcome::Ended, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    menuThen(s, c.keys);
    const Outcome o = runTest(s);
    EXPECT_EQ(o.kind, c.kind);
    if (c.kind == Outcome::Started) {
      EXPECT_EQ(o.program, "lummenu.ovx");
    }
    ASSERT_EQ(s.speaker().tones.size(), c.tone ? 1u : 0u);
    if (c.tone) {
      EXPECT_EQ(s.speaker().tones[0].hz, 100);
      EXPECT_EQ(s.speaker().tones[0].ticks, 1);
    }
  }
}

TEST(TestProgram, MenuDrawingAndSpace) {
  auto s = inMenu({Space});
  EXPECT_EQ(s->backend().bells(), 1);
  EXPECT_EQ(s->text(6, 21, 41), "╔══════════════ M Е Н Ю ════════════════╗");
  EXPECT_EQ(s->colourAt(6, 21), (Colour{14, 1}));
  EXPECT_EQ(s->colourAt(7, 62), (Colour{1, 0}));
  EXPECT_EQ(s->text(9, 22, 39), " MULTIPLE G-TEST - G-кpитеpий согласия ");
  EXPECT_EQ(s->colourAt(9, 23), (Colour{4, 3}));
  EXPECT_EQ(s->colourAt(9, 24), (Colour{1, 3}));
  EXPECT_EQ(s->colourAt(10, 23), (Colour{4, 7}));
  EXPECT_EQ(s->text(11, 22, 28), " Попаpное сpавнение выбоpок:");
  EXPECT_EQ(s->text(14, 22, 36), " DOS SHELL - вpеменный выход в ДОС  ");
  EXPECT_EQ(s->text(17, 23, 33), "    Выбеpите нужную пpоцедуpу  ↓↑");
  EXPECT_EQ(s->text(19, 23, 40), "     [Esc] - возвpат в главное МЕНЮ     ");
  EXPECT_EQ(s->colourAt(23, 1), (Colour{1, 7}));
  EXPECT_EQ(s->trimmed(23), "");

  // Redrawn from the fisher item on, the shell item has the longer description.
  auto d = inMenu({Down, Down, Down, Down});
  EXPECT_EQ(d->text(14, 22, 39), " DOS SHELL - вpеменный выход в ДОС     ");
  EXPECT_EQ(d->colourAt(14, 58), (Colour{1, 3}));
  EXPECT_EQ(d->colourAt(13, 58), (Colour{1, 7}));
}

// The data read at the entry serve every later test: the files are gone
// after the first reading, yet the menu, a declined test, Esc on a bar, a
// "no" to the file question and the shell all lead back to the same data.
TEST(TestProgram, DataSurviveEveryWayBackToTheMenu) {
  // Each way back, then F4 (the file question of the last bar's test) and
  // a chi-square report file.
  auto road = [](Session& s) {
    toMenu(s);
    s.keys({ch('f'), ch('n')});               // declined
    s.keys({ch('c'), Esc});                   // Esc in the box
    s.keys({ch('p'), ch('y'), Esc});          // Esc on the bar
    s.keys({ch('c'), ch('y'), F4, ch('N')});  // no to the file question
    s.keys({ch('d'), ch('x')});               // the shell and its "exit"
  };
  auto menu = after(road);
  EXPECT_EQ(menu->commands(), std::vector<std::string>{""});
  EXPECT_EQ(menu->text(7, 23, 27), kMenuHeading);
  // After a return the menu is drawn on a cleared screen.
  EXPECT_EQ(menu->text(1, 1, 1), " ");
  auto question = after([&](Session& s) {
    road(s);
    s.keys({F4});
  });
  EXPECT_EQ(question->text(12, 18, 44), "│ Будете выводить pезультаты в файл ?(Y/N) │");

  // The data files are read once: removed from the shell, they are not missed.
  Session s;
  writeThirtyAndTwenty(s);
  s.onCommand([&s](const std::string&) {
    std::filesystem::remove(s.dir() / "k.txt");
    std::filesystem::remove(s.dir() / "n.txt");
  });
  road(s);
  s.keys({F4, Enter}).line("chi.txt");
  const Outcome o = runTest(s);
  EXPECT_EQ(o.program, "lummenu.ovx");
  const std::vector<std::string> lines = reportLines(s.dir() / "chi.txt");
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[5], "                    1         5.333333 ");
}

TEST(TestProgram, ShellShowsItsReminderFirst) {
  auto box = inMenu({ch('d')});
  Session& s = *box;
  EXPECT_EQ(s.text(9, 20, 41), "╔═══════════════════════════════════════╗");
  EXPECT_EQ(s.text(11, 20, 41), "║   нужно набpать слово: exit и [Enter] ║");
  EXPECT_EQ(s.colourAt(10, 61), (Colour{1, 0}));
  EXPECT_EQ(s.text(13, 22, 40), " Для пpодолжения нажмите любую клавишу  ");
  EXPECT_TRUE(s.commands().empty());
}

TEST(TestProgram, InformationBoxKeys) {
  struct Case {
    const char* name;
    Key test;
    std::vector<Key> keys;
    bool bar;  // the output bar follows; else the box waits or the menu is back
    bool menu;
  };
  const std::vector<Case> cases = {
      {"multiple G: y", ch('m'), {ch('y')}, true, false},
      {"multiple G: enter", ch('m'), {Enter}, true, false},
      {"multiple G: Y ignored", ch('m'), {ch('Y')}, false, false},
      {"multiple G: n", ch('m'), {ch('n')}, false, true},
      {"chi-square: enter ignored", ch('c'), {Enter, ch('N')}, false, false},
      {"chi-square: y", ch('c'), {ch('y')}, true, false},
      {"pair G: enter ignored", ch('p'), {Enter}, false, false},
      {"pair G: esc", ch('p'), {Esc}, false, true},
      {"fisher: y", ch('f'), {ch('y')}, true, false},
      {"fisher: up and down are off", ch('f'), {Up, Down}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    menuThen(s, {c.test});
    s.keys(c.keys);
    runTest(s);
    EXPECT_EQ(s.text(23, 1, 31) == kBar, c.bar);
    EXPECT_EQ(s.text(7, 23, 27) == kMenuHeading, c.menu);
    if (!c.bar && !c.menu) {
      EXPECT_EQ(s.text(15, 33, 18), "╔════════════════╗");
      EXPECT_EQ(s.text(16, 33, 18), kQuestion);
      EXPECT_EQ(s.text(17, 33, 18), "╚════════════════╝");
      EXPECT_EQ(s.colourAt(17, 33), s.colourAt(16, 40));
    }
  }
}

TEST(TestProgram, OutputBarOfTest) {
  auto bar = inMenu({ch('c'), ch('y'), Enter, F1, ch('x')});
  Session& s = *bar;
  // Enter beeps; F1 has the help page as its target but stays off.
  EXPECT_EQ(s.backend().bells(), 1);
  EXPECT_EQ(s.text(23, 1, 31), kBar);
  EXPECT_EQ(s.text(1, 1, 10), "╔═════════");
  EXPECT_EQ(s.text(1, 75, 4), "════");
  EXPECT_EQ(s.text(23, 36, 44), "F4  ФAЙЛ  F5 ЭКРAН F6ПРИНТЕР  F7 ВЫХ☺Д      ");
  EXPECT_EQ(s.colourAt(23, 72), (Colour{23, 1}));
  EXPECT_EQ(inMenu({ch('c'), ch('y'), Esc})->text(7, 23, 27), kMenuHeading);
  // The bar's report keys stay armed in the menu and in another test's box.
  EXPECT_EQ(inMenu({ch('c'), ch('y'), Esc, F5})->trimmed(1),
            "         МНОЖЕСТВЕННЫЙ (REPLICATED) КРИТЕРИЙ ХИ-КВAДРAТ");
  EXPECT_EQ(inMenu({ch('c'), ch('y'), Esc, ch('f'), F5})->trimmed(1),
            "         МНОЖЕСТВЕННЫЙ (REPLICATED) КРИТЕРИЙ ХИ-КВAДРAТ");
  // Before any bar they are not armed.
  EXPECT_EQ(inMenu({F5})->text(7, 23, 27), kMenuHeading);
}

}  // namespace
}  // namespace lum
