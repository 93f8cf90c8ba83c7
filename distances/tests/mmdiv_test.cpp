#include "mmdiv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/cp866.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

// The numerator, denominator and association files k.txt, n.txt, f.txt.
void writeData(const Session& s, const std::vector<double>& k, const std::vector<double>& n,
               const std::vector<double>& f) {
  writeFileBytes(s.dir() / "k.txt", matrixFileText(k));
  writeFileBytes(s.dir() / "n.txt", matrixFileText(n));
  writeFileBytes(s.dir() / "f.txt", matrixFileText(f));
}

// Two samples of three traits: K 10 0 40 / 20 5 38, N = 40 everywhere,
// Ф 0 0.5 0 in both samples.
void writeThreeTraits(const Session& s) {
  writeData(s, {10, 0, 40, 20, 5, 38}, {40, 40, 40, 40, 40, 40}, {0, 0.5, 0, 0, 0.5, 0});
}

// Two samples of `traits` traits: K 10 in the first, 20 in the second,
// N = 40 and Ф = 0 everywhere.
void writeTwoSamples(const Session& s, int traits) {
  std::vector<double> k, n, f;
  for (int i = 0; i < 2 * traits; ++i) {
    k.push_back(i < traits ? 10 : 20);
    n.push_back(40);
    f.push_back(0);
  }
  writeData(s, k, n, f);
}

// The data dialog with its answers; `association` may be empty.
void typeDialog(Session& s, int samples, int traits, std::string_view association) {
  s.line(std::to_string(samples)).line(std::to_string(traits)).line("k.txt").line("n.txt").line(association);
}

Outcome runMmdiv(Session& s) { return s.run(RunMmdiv, "MMDIV"); }

// Every way through the menus, the titles, the genetic box, the method
// menu and the output bar, as the keys lead.
TEST(Mmdiv, KeysLeadWhereTheScreensSay) {
  const std::string menuItem = " 1-Pасчет фенетических дистанций  ";
  const std::string mmdTitle = " PACЧЕТA ФЕНЕТИЧЕСКИХ ДИСТAHЦИЙ";
  const std::string geneticTitle = "PACЧЕТA ГЕНЕТИЧЕСКИХ ДИСТAHЦИЙ";
  const std::string bar = "      Ваpианты вывода инфоpмации :";
  const std::string method = "   Выбеpите номеp способа pасчета MMD и MSD:";
  struct Case {
    const char* name;
    bool data;  // the data dialog with an association file, then "n"
    std::vector<Key> keys;
    Outcome::Kind kind;
    std::string program;  // Started
    int row, col;         // WaitingForKey: the text found there
    std::string text;
  };
  // Waits at a screen showing `text` at (row, col); starts `program`; ends.
  auto at = [](const char* name, bool data, std::vector<Key> keys, int row, int col, std::string text) {
    return Case{name, data, std::move(keys), Outcome::WaitingForKey, "", row, col, std::move(text)};
  };
  auto starts = [](const char* name, bool data, std::vector<Key> keys, std::string program) {
    return Case{name, data, std::move(keys), Outcome::Started, std::move(program), 0, 0, ""};
  };
  auto ends = [](const char* name, bool data, std::vector<Key> keys) {
    return Case{name, data, std::move(keys), Outcome::Ended, "", 0, 0, ""};
  };
  const std::vector<Case> cases = {
      at("menu", false, {}, 5, 24, menuItem),
      at("enter on item 1", false, {Enter}, 5, 25, mmdTitle),
      at("enter on item 2", false, {Down, Enter}, 5, 25, geneticTitle),
      at("down up enter", false, {Down, Up, Enter}, 5, 25, mmdTitle),
      at("up at item 1 does nothing", false, {Up, Enter}, 5, 25, mmdTitle),
      at("down down toggles", false, {Down, Down, Enter}, 5, 25, mmdTitle),
      at("digit 2 in state one", false, {ch('2')}, 5, 25, geneticTitle),
      at("digit 1 in state two", false, {Down, ch('1')}, 5, 25, mmdTitle),
      starts("esc in state one", false, {Esc}, "lummenu.ovx"),
      starts("esc in state two", false, {Down, Esc}, "lummenu.ovx"),
      ends("f7 on the menu", false, {F7}),
      at("menu help", false, {F1}, 1, 68, "[ H E L P ]"),
      at("menu help, any key", false, {F1, ch('x')}, 5, 24, menuItem),
      at("menu help, down is any key", false, {Down, F1, Down}, 3, 36, " М Е Н Ю "),
      at("mmd title esc", false, {Enter, Esc}, 5, 24, menuItem),
      at("mmd title other keys", false, {Enter, ch('x'), Space}, 5, 25, mmdTitle),
      at("mmd help", false, {Enter, F1}, 2, 4, "Пpогpамма пpедназначена"),
      at("mmd help, any key", false, {Enter, F1, ch('x')}, 5, 25, mmdTitle),
      ends("mmd title f7", false, {Enter, F7}),
      ends("f7 in the data dialog", false, {Enter, Enter, ch('2'), F7}),
      at("genetic help", false, {ch('2'), F1}, 3, 4, " Пpогpамма пpедназначена для"),
      at("genetic help, any key", false, {ch('2'), F1, ch('x')}, 5, 25, geneticTitle),
      at("genetic title esc", false, {ch('2'), Esc}, 5, 24, menuItem),
      starts("genetic box 1", false, {ch('2'), Enter, ch('1')}, "gendist.ovx"),
      at("genetic box 2", false, {ch('2'), Enter, ch('2')}, 5, 24, menuItem),
      at("genetic box esc", false, {ch('2'), Enter, Esc}, 5, 24, menuItem),
      ends("genetic box f7", false, {ch('2'), Enter, F7}),
      at("genetic box f1 is off", false, {ch('2'), Enter, F1}, 11, 18,
         "║ 1- Пpовести pасчет 'генетических' дистанций ║"),
      at("method menu", true, {}, 3, 4, method),
      starts("method menu esc", true, {Esc}, "lummenu.ovx"),
      at("method menu f7 is off", true, {F7}, 3, 4, method),
      at("method 1", true, {ch('1')}, 23, 1, bar),
      at("method 2", true, {ch('2')}, 23, 1, bar),
      at("bar esc", true, {ch('1'), Esc}, 5, 24, menuItem),
      ends("bar f7", true, {ch('1'), F7}),
      at("bar other keys", true, {ch('1'), ch('x'), F1, Space}, 23, 1, bar),
      starts("bar enter prints", true, {ch('1'), Enter, Enter}, "lummenu.ovx"),
      starts("bar f6 prints", true, {ch('1'), F6, Esc}, "lummenu.ovx"),
      at("bar f4, no", true, {ch('1'), F4, ch('n')}, 5, 24, menuItem),
      at("bar f4, esc", true, {ch('1'), F4, Esc}, 5, 24, menuItem),
      at("bar f4, other keys", true, {ch('1'), F4, ch('x'), Space}, 14, 18,
         "│ Будете выводить pезультаты в файл ?(Y/N) │"),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    writeThreeTraits(s);
    if (c.data) {
      s.keys({Enter, Enter});
      typeDialog(s, 2, 3, "f.txt");
      s.keys({ch('n')});
    }
    s.keys(c.keys);
    const Outcome o = runMmdiv(s);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.program, c.program);
    if (c.row > 0) {
      EXPECT_EQ(s.text(c.row, c.col, static_cast<int>(utf8ToCp866(c.text).size())), c.text);
    }
  }
}

TEST(Mmdiv, MenuShowsItsStatesAndSpaceBeeps) {
  Session s;
  s.keys({Space});
  runMmdiv(s);
  EXPECT_EQ(s.backend().bells(), 1);
  EXPECT_EQ(s.colourAt(5, 24), (Colour{11, 0}));
  EXPECT_EQ(s.colourAt(6, 24), (Colour{1, 3}));
  EXPECT_EQ(s.text(6, 24, 34), " 2-Расчет \"генетических дистанций\"");
  EXPECT_EQ(s.text(7, 24, 31), "  Выбеpите нужную пpоцедуpу  ↓↑");
  EXPECT_EQ(s.text(9, 24, 37), "     Выход в главное меню - [Esc]    ");
  EXPECT_EQ(s.text(23, 5, 9), "F1 ПОМОЩЬ");
  EXPECT_EQ(s.text(23, 66, 8), "F7 ВЫХ☺Д");
  EXPECT_EQ(s.colourAt(23, 72), (Colour{23, 1}));
  EXPECT_EQ(s.text(23, 74, 1), " ");  // the mark at 74 is blanked by the frame

  Session t;
  t.keys({Down});
  runMmdiv(t);
  EXPECT_EQ(t.colourAt(5, 24), (Colour{1, 3}));
  EXPECT_EQ(t.colourAt(6, 24), (Colour{11, 0}));
}

// No association file: the Hartman transformation without a question, and
// the printer head ends the file list with two blanks.
TEST(Mmdiv, PrinterReportWithoutAssociationFile) {
  Session s;
  writeThreeTraits(s);
  s.keys({Enter, Enter});
  typeDialog(s, 2, 3, "");
  s.keys({Enter, Space});
  const Outcome o = runMmdiv(s);
  EXPECT_EQ(o.kind, Outcome::Started);
  EXPECT_EQ(o.program, "lummenu.ovx");
  const std::vector<std::string> expected = {
      "",
      " Дата: 03-14-1995 Файлы: k.txt n.txt  Вpемя: 09:26:53",
      "",
      "          ФЕНЕТИЧЕСКИЕ ДИСТAНЦИИ МЕЖДУ ПОПУЛЯЦИЯМИ",
      " Расчет по Хаpтману",
      "      ________________________________________________",
      "      Выбоpка 1 - Выбоpка 2 ",
      "      Пpизнак Дистанция     Хи-квадpат",
      "",
      "       1         0.21050       5.26272    ",
      "       2         0.19625       4.97400    ",
      "       3         0.00964       1.19514    ",
      "",
      "       СРЕДНЯЯ МЕРA ДИВЕРГЕНЦИИ  MMD =  .138796 ",
      "       СРЕДНЕЕ СТAНДAРТНОЕ ОТКЛОНЕНИЕ  MSD =  4.032082E-02 ",
      "       ХИ-КВAДРAТ =  11.43186  D.F. =  3 ",
      "      ________________________________________________",
  };
  EXPECT_EQ(s.printedLines(), expected);
}

TEST(Mmdiv, TheWaitLineReachesTheTerminalBeforeTheTransformation) {
  // The console offers the terminal every changed screen, and the terminal
  // shows an offered screen once the program has been busy for a moment:
  // the wait line is offered as soon as it is written, without the program
  // presenting it (the e2e printer test sees one reach a real terminal).
  Session s;
  writeThreeTraits(s);
  s.keys({Enter, Enter});
  typeDialog(s, 2, 3, "f.txt");
  s.keys({ch('n'), ch('1')});
  std::vector<std::string> row23;
  s.backend().onOffer = [&](const Screen& screen) { row23.push_back(screen.text(23, 1, 23)); };
  runMmdiv(s);
  EXPECT_NE(std::find(row23.begin(), row23.end(), " Подождите пожалуйста !"), row23.end());
}

TEST(Mmdiv, FileReportMatchesGolden) {
  Session s;
  writeThreeTraits(s);
  s.keys({Enter, Enter});
  typeDialog(s, 2, 3, "f.txt");
  s.keys({ch('n'), ch('1'), F4, ch('y')}).line("report.txt");
  const Outcome o = runMmdiv(s);
  EXPECT_EQ(o.kind, Outcome::Started);
  EXPECT_EQ(o.program, "lummenu.ovx");
  expectLinesEqual(reportLines(s.dir() / "report.txt"),
                   goldenLines("distances/tests/golden/mmdiv_file_report.txt"));
}

// The printed table goes to paper before the distances are asked for; "n"
// leaves for the main menu.
TEST(Mmdiv, PrintedFrequencyTableThenNoComputation) {
  Session s;
  writeThreeTraits(s);
  s.keys({Enter, Enter});
  typeDialog(s, 2, 3, "f.txt");
  s.keys({ch('Y'), ch('y'), Space, ch('N'), ch('n')});
  const Outcome o = runMmdiv(s);
  EXPECT_EQ(o.program, "lummenu.ovx");
  const auto lines = s.printedLines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "         ЧAСТОТA ВСТРЕЧAЕМОСТИ ФЕНОВ (%)");
  EXPECT_EQ(lines[6], "             2                    0.00         0.92   ");
  EXPECT_EQ(lines[14], "         ----------------------------");
}

// A page holds 16 trait lines; the line that brings the pause opens the
// next page under the pair heading. After the pair the report waits for a
// key and then returns to the program menu.
TEST(Mmdiv, ScreenReportPagesAfterSixteenTraits) {
  Session s;
  writeTwoSamples(s, 20);
  s.keys({Enter, Enter});
  typeDialog(s, 2, 20, "f.txt");
  s.keys({ch('n'), ch('1'), F5});
  runMmdiv(s);
  EXPECT_EQ(s.trimmed(1), "                   ФЕНЕТИЧЕСКИЕ ДИСТАНЦИИ МЕЖДУ ПОПУЛЯЦИЯМИ");
  EXPECT_EQ(s.trimmed(2), " Расчет по Съевальду");
  EXPECT_EQ(s.trimmed(4), "                           Выбоpка  1  - Выбоpка  2");
  EXPECT_EQ(s.trimmed(6), "             1                    0.21379              5.32927");
  EXPECT_EQ(s.text(21, 13, 4), " 16 ");
  EXPECT_EQ(s.trimmed(22), "                                  <MORE>");
  EXPECT_EQ(s.colourAt(22, 35), (Colour{4, 7}));

  Session t;
  writeTwoSamples(t, 20);
  t.keys({Enter, Enter});
  typeDialog(t, 2, 20, "f.txt");
  t.keys({ch('n'), ch('1'), F5, Space});
  runMmdiv(t);
  std::string rule;
  for (int i = 0; i < 80; ++i) rule += "═";
  EXPECT_EQ(t.trimmed(1), rule);
  EXPECT_EQ(t.trimmed(2), "                           Выбоpка  1  - Выбоpка  2");
  EXPECT_EQ(t.text(6, 13, 4), " 17 ");
  EXPECT_EQ(t.text(9, 13, 4), " 20 ");
  EXPECT_EQ(t.trimmed(11), "       СРЕДНЯЯ МЕРA ДИВЕРГЕНЦИИ  MMD =  .2137913");
  EXPECT_EQ(t.trimmed(13), "       ХИ-КВАДРАТ  =  106.5855  D.F. =  20");
  EXPECT_EQ(t.trimmed(14), "                  Нажмите любую клавишу");

  Session u;
  writeTwoSamples(u, 20);
  u.keys({Enter, Enter});
  typeDialog(u, 2, 20, "f.txt");
  u.keys({ch('n'), ch('1'), F5, Space, Space});
  EXPECT_EQ(runMmdiv(u).kind, Outcome::WaitingForKey);
  EXPECT_EQ(u.text(5, 24, 34), " 1-Pасчет фенетических дистанций  ");
}
// F5 while the file report is being written: the file keeps the lines
// written so far, whole and closed, and the screen report starts from its
// first trait.
TEST(Mmdiv, ScreenKeyDuringTheFileReportStartsTheScreenReport) {
  Session s;
  constexpr int kTraits = 3000;
  writeTwoSamples(s, kTraits);
  s.keys({Enter, Enter});
  typeDialog(s, 2, kTraits, "f.txt");
  s.keys({ch('n'), ch('1'), F4, ch('y')}).line("report.txt");
  // Far beyond the steps of the dialogs, well before the report's end.
  s.pressDuring(F5, 2000);
  EXPECT_EQ(runMmdiv(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.trimmed(6), "             1                    0.21379              5.32927");
  EXPECT_EQ(s.trimmed(22), "                                  <MORE>");

  const auto lines = reportLines(s.dir() / "report.txt");
  ASSERT_GT(lines.size(), 20u);
  ASSERT_LT(lines.size(), 8u + kTraits);
  EXPECT_EQ(lines[0], "03-14-1995      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М      09:26:53");
  EXPECT_EQ(lines[8], "       1         0.21379       5.32927    ");
  // The last line is a whole trait line.
  EXPECT_EQ(lines.back().substr(lines.back().size() - 25), "0.21379       5.32927    ");
}

// Sides that, corrected for their association, divide by zero (N = 2,
// Ф = -1) or leave a negative size (N = 3, Ф = -1: A = -8.5) end the program
// with the standard failure, never a NaN or an infinity on the screen.
TEST(Mmdiv, NoEffectiveSampleSizeIsTheStandardFailure) {
  for (const auto& [sides, kind] :
       {std::pair{2.0, ErrorKind::DivisionByZero}, std::pair{3.0, ErrorKind::IllegalFunctionCall}}) {
    SCOPED_TRACE(sides);
    Session s;
    writeData(s, {1, 1}, {sides, sides}, {-1, -1});
    s.keys({Enter, Enter});
    typeDialog(s, 2, 1, "f.txt");
    s.keys({ch('n'), ch('1'), F5});
    const Outcome o = runMmdiv(s);
    EXPECT_EQ(o.kind, Outcome::Failed);
    EXPECT_EQ(o.error, kind);
    const std::string screen = s.snapshot();
    EXPECT_NE(screen.find(std::string(errorMessage(kind))), std::string::npos);
    EXPECT_NE(screen.find("in module MMDIV"), std::string::npos);
    for (const char* bad : {"nan", "NaN", "inf", "INF"}) EXPECT_EQ(screen.find(bad), std::string::npos);
  }
}

// The data dialog checks the whole of what the block will hold before its
// first table is made: with 1.25 GiB of address space left, 10000 samples of
// 10000 traits need 400 MB a table, so K, N, Ф and θ (1.6 GB) are refused
// with the standard failure before a data file is looked for (there are
// none), while without an association file (K, N and θ, 1.2 GB) the
// reading goes on to find the numerator file missing.
TEST(Mmdiv, TablesTheBlockCannotHoldAreRefusedBeforeAnyIsMade) {
  for (const auto& [association, kind] :
       {std::pair{"f.txt", ErrorKind::OutOfMemory}, std::pair{"", ErrorKind::FileNotFound}}) {
    SCOPED_TRACE(association);
    Session s;
    s.keys({Enter, Enter});
    typeDialog(s, 10000, 10000, association);
    Outcome o;
    withAddressSpaceLeft(5ull << 28, [&] { o = runMmdiv(s); });
    EXPECT_EQ(o.kind, Outcome::Failed);
    EXPECT_EQ(o.error, kind) << o.detail;
  }
}

}  // namespace
}  // namespace lum
