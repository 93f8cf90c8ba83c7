#include "anova.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/matrix.h"
#include "platform/cp866.h"
#include "testing/key_roads.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runAnova(Session& s) { return s.run(RunAnova, "ANOVA"); }

// Two samples of three traits: trait 1 the worked example (K 10 and 15 of
// 20), trait 2 a phene absent from both samples, trait 3 an ordinary one.
void writeThreeTraits(const Session& s) {
  writeFileBytes(s.dir() / "k.txt", matrixFileText({10, 0, 4, 15, 0, 10}));
  writeFileBytes(s.dir() / "n.txt", matrixFileText({20, 20, 10, 20, 20, 20}));
}

// Menu item 1, the title, the data dialog with k.txt and n.txt.
void typeQualitativeDialog(Session& s, int samples = 2, int traits = 3) {
  s.keys({ch('1'), Enter});
  s.line(std::to_string(samples)).line(std::to_string(traits)).line("k.txt").line("n.txt");
}

// The help page's example.
const std::vector<std::string> kHelpExample = {"12.3,.861,30", "13.4,.932,40", "12.8,1.201,35"};

// Menu item 2, the title, k and the lines, the key after the table.
void typeQuantitative(Session& s, const std::vector<std::string>& lines) {
  s.keys({ch('2'), Enter});
  s.line(std::to_string(lines.size()));
  for (const std::string& l : lines) s.line(l);
  s.keys({Space});
}

// k samples of equal size with means 1, 2, ... k.
std::vector<std::string> equalSamples(int k) {
  std::vector<std::string> lines;
  for (int i = 1; i <= k; ++i) lines.push_back(std::to_string(i) + ",1,10");
  return lines;
}

const std::string kItem1 = "         КAЧЕСТВЕННЫЕ ПРИЗНAКИ      ";
const std::string kTitleOne = "НЕМЕТРИЧЕСКИХ ПОРОГОВЫХ ПРИЗНAКОВ";
const std::string kTitleTwo = "    AHAЛИЗA ПО КОЛИЧЕСТВЕННЫМ  ";
const std::string kBar = "   Ваpианты вывода инфоpмации :";
const std::string kMethodItem1 = "│     1  -  T-метод (Тьюки)       │";

// Every way through the menu, the titles, the help pages, the comparison
// question, the method box and the output bars, as the keys lead.
TEST(Anova, KeysLeadWhereTheScreensSay) {
  // The roads from the data typed start at the comparison question after
  // three samples of equal size.
  CheckKeyRoads(
      {
          At("menu", false, {}, 6, 22, "    1 -" + kItem1.substr(7)),
          At("enter on item 1", false, {Enter}, 7, 24, kTitleOne),
          At("digit 2", false, {ch('2')}, 6, 24, kTitleTwo),
          At("down enter", false, {Down, Enter}, 6, 24, kTitleTwo),
          At("down up enter", false, {Down, Up, Enter}, 7, 24, kTitleOne),
          At("down down enter", false, {Down, Down, Enter}, 7, 24, kTitleOne),
          At("up at item 1 does nothing", false, {Up, Enter}, 7, 24, kTitleOne),
          At("digit 1 at item 2", false, {Down, ch('1')}, 7, 24, kTitleOne),
          At("other keys", false, {ch('3'), ch('x'), F4, Enter}, 7, 24, kTitleOne),
          Starts("esc starts lummenu", false, {Esc}, "lummenu.ovx"),
          Starts("esc at item 2", false, {Down, Esc}, "lummenu.ovx"),
          Ends("f7", false, {F7}),
          At("menu help", false, {F1}, 10, 4, " КОЛИЧЕСТВЕННЫЕ ПРИЗНAКИ."),
          At("menu help, a key", false, {F1, ch('x'), Enter}, 7, 24, kTitleOne),
          // The menu's arrows end the page as any key does, in place of lighting
          // an item over it: the menu comes back in state one.
          At("menu help, down", false, {F1, Down, Enter}, 7, 24, kTitleOne),
          At("title one help, down", false, {Enter, F1, Down}, 7, 24, kTitleOne),
          At("help in the quantitative entry", false, {ch('2'), Enter, ch('3'), Enter, F1, Space}, 6, 24,
             kTitleTwo),
          At("the entry starts empty after the help", false,
             {ch('2'), Enter, ch('3'), Enter, F1, Space, Enter}, 3, 40, "       "),
          At("title one esc", false, {Enter, Esc, ch('2')}, 6, 24, kTitleTwo),
          At("title one help", false, {Enter, F1}, 4, 4, "КAЧЕСТВЕННЫЕ ПРИЗНAКИ. Расчет"),
          At("title one help has no quantitative part", false, {Enter, F1}, 10, 4, std::string(30, ' ')),
          At("title one help, a key", false, {Enter, F1, Space}, 7, 24, kTitleOne),
          At("help in the data dialog", false, {Enter, Enter, ch('2'), Enter, F1, Space}, 7, 24, kTitleOne),
          At("down in the data dialog", false, {Enter, Enter, Down}, 7, 22,
             "    2 -  КОЛИЧЕСТВЕННЫЕ ПРИЗНAКИ    "),
          At("title two esc", false, {ch('2'), Esc}, 6, 22, "    1 -"),
          At("title two help", false, {ch('2'), F1}, 12, 4, "МНОЖЕСТВЕННОЕ СРAВНЕНИЕ"),
          At("title two help, a key", false, {ch('2'), F1, Space}, 6, 24, kTitleTwo),
          Ends("title two f7", false, {ch('2'), F7}),
          At("comparison no", true, {ch('N'), ch('2')}, 6, 24, kTitleTwo),
          At("comparison esc waits", true, {Esc, ch('y')}, 17, 16, "Пpоводить множественное"),
          At("comparison esc, esc", true, {Esc, Esc}, 6, 22, "    1 -"),
          At("method box", true, {ch('Y')}, 7, 25, kMethodItem1),
          At("method 1", true, {ch('y'), ch('1')}, 23, 1, kBar),
          At("method enter", true, {ch('y'), Enter, F5}, 2, 14, "МНОЖЕСТВЕННОЕ СРAВНЕНИЕ Т-МЕТОДОМ"),
          At("method 2", true, {ch('y'), ch('2'), F5}, 1, 16, "МНОЖЕСТВЕННОЕ СРAВНЕНИЕ S-МЕТОДОМ"),
          At("method down enter", true, {ch('y'), Down, Enter, F5}, 1, 16,
             "МНОЖЕСТВЕННОЕ СРAВНЕНИЕ S-МЕТОДОМ"),
          At("method down 1", true, {ch('y'), Down, ch('1'), F5}, 2, 14, "МНОЖЕСТВЕННОЕ СРAВНЕНИЕ Т-МЕТОДОМ"),
          At("method up does nothing", true, {ch('y'), Up, Enter, F5}, 2, 14,
             "МНОЖЕСТВЕННОЕ СРAВНЕНИЕ Т-МЕТОДОМ"),
          At("method esc", true, {ch('y'), Esc}, 6, 22, "    1 -"),
          At("bar down lights the method box", true, {ch('y'), ch('1'), Down}, 8, 25,
             "│     2  -  S-метод (Zizod)       │"),
          At("bar esc", true, {ch('y'), ch('1'), Esc}, 6, 24, kTitleTwo),
          At("after bar esc the arrows are off", true, {ch('y'), ch('1'), Esc, Down, Up, F5}, 6, 24,
             kTitleTwo),
          At("bar help", true, {ch('y'), ch('2'), F1, Space}, 6, 24, kTitleTwo),
          At("file dialog no", true, {ch('y'), ch('1'), F4, ch('n')}, 7, 25, kMethodItem1),
          At("file dialog other keys", true, {ch('y'), ch('1'), F4, ch('x'), Space}, 12, 18,
             "│ Будете выводить pезультаты в файл ?(Y/N) │"),
          Ends("bar f7", true, {ch('y'), ch('2'), F7}),
      },
      [](Session& s, bool data) {
        if (data) typeQuantitative(s, equalSamples(3));
      },
      RunAnova, "ANOVA");
}

TEST(Anova, MenuStatesAndTheirColours) {
  Session s;
  s.keys({Space});
  runAnova(s);
  EXPECT_EQ(s.backend().bells(), 1);
  EXPECT_EQ(s.colourAt(6, 30), (Colour{11, 0}));
  EXPECT_EQ(s.colourAt(6, 22), (Colour{15, 0}));
  EXPECT_EQ(s.colourAt(7, 30), (Colour{1, 3}));
  EXPECT_EQ(s.colourAt(7, 22), (Colour{15, 3}));
  EXPECT_EQ(s.text(9, 24, 31), "   Выбеpите нужную пpоцедуpу ↓↑");
  EXPECT_EQ(s.text(11, 22, 38), "    Возвpат в главное меню - [Esc]    ");
  EXPECT_EQ(s.colourAt(11, 22), (Colour{7, 0}));
  EXPECT_EQ(s.colourAt(5, 59), (Colour{1, 0}));
  EXPECT_EQ(s.text(23, 5, 9), "F1 ПОМОЩЬ");

  Session t;
  t.keys({Down});
  runAnova(t);
  EXPECT_EQ(t.colourAt(6, 30), (Colour{1, 3}));
  EXPECT_EQ(t.colourAt(7, 30), (Colour{11, 0}));
  EXPECT_EQ(t.colourAt(7, 22), (Colour{15, 0}));
}

// The output bars draw their frame in the screen's colours and the
// version, the package title and the year again in blue on light grey.
TEST(Anova, OutputBarsRedrawTheTopTextsInBlue) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    Colour frame;
  };
  for (const Case& c : {Case{"ANOVA(I)", {}, Colour{0, 7}},
                        Case{"Tukey after item 2", {ch('y'), Down, ch('1')}, Colour{0, 3}}}) {
    SCOPED_TRACE(c.name);
    Session s;
    if (c.keys.empty()) {
      writeThreeTraits(s);
      typeQualitativeDialog(s);
      s.keys({ch('n')});
    } else {
      typeQuantitative(s, equalSamples(3));
      s.keys(c.keys);
    }
    runAnova(s);
    EXPECT_EQ(s.text(23, 1, 31), kBar);
    EXPECT_EQ(s.colourAt(1, 1), c.frame);
    for (int col : {7, 36, 40, 44, 75}) EXPECT_EQ(s.colourAt(1, col), (Colour{1, 7})) << col;
    EXPECT_EQ(s.text(1, 36, 9), "☼ Л У М ☼");
  }
}

// The ANOVA(I) bar: "n" in the file dialog comes back to a cleared bar,
// Enter beeps, F1 is off there, Esc goes to the menu.
TEST(Anova, QualitativeOutputBarKeys) {
  CheckKeyRoads(
      {
          At("file dialog no", true, {F4, ch('N')}, 12, 18, std::string(44, ' ')),
          At("file dialog esc", true, {F4, Esc}, 23, 1, kBar),
          At("f1 is off", true, {F1, Enter}, 23, 1, kBar),
          At("esc", true, {Esc}, 6, 22, "    1 -"),
      },
      [](Session& s, bool) {
        writeThreeTraits(s);
        typeQualitativeDialog(s);
        s.keys({ch('n')});
      },
      RunAnova, "ANOVA");
}

TEST(Anova, QualitativeFileReportMatchesGolden) {
  Session s;
  writeThreeTraits(s);
  typeQualitativeDialog(s);
  s.keys({ch('n'), F4, ch('y')}).line("report.txt");
  const Outcome o = runAnova(s);
  EXPECT_EQ(o.kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(6, 22, 7), "    1 -");
  expectLinesEqual(reportLines(s.dir() / "report.txt"),
                   goldenLines("anova/tests/golden/anova1_file_report.txt"));
}

TEST(Anova, QualitativePrinterReport) {
  Session s;
  writeThreeTraits(s);
  typeQualitativeDialog(s);
  s.keys({ch('n'), F6, Enter});
  runAnova(s);
  const auto lines = s.printedLines();
  ASSERT_EQ(lines.size(), 7u + 3 * 12);
  EXPECT_EQ(lines[3], "03-14-1995" + std::string(53, '-') + "09:26:53");
  EXPECT_EQ(lines[2], "                    Файлы: k.txt и n.txt");
  EXPECT_EQ(lines[7], "ПРИЗНAК  1 ");
  EXPECT_EQ(lines[12], "║ Межгpупповая║     0.625         1.000         0.625         2.714    ║");
  EXPECT_EQ(lines[14], "║ Внутpигpупп.║     8.750        38.000         0.230                  ║");
  EXPECT_EQ(lines[16], "║ О б щ а я   ║     9.375        39.000         0.240                  ║");
  // The absent phene: its sums of squares and degrees of freedom, no MSW, no F.
  EXPECT_EQ(lines[24], "║ Межгpупповая║     0.000         1.000         0.000                  ║");
  EXPECT_EQ(lines[26], "║ Внутpигpупп.║     0.000        38.000                                ║");
  // Every line of a table is 72 characters.
  for (std::size_t i = 8; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i].rfind("ПРИЗНAК", 0) != 0) {
      EXPECT_EQ(utf8ToCp866(lines[i]).size(), 72u) << i;
    }
}

TEST(Anova, QualitativeScreenReportShowsEachTraitAndThenTheMenu) {
  Session s;
  writeThreeTraits(s);
  typeQualitativeDialog(s);
  s.keys({ch('n'), F5});
  runAnova(s);
  EXPECT_EQ(s.trimmed(2), "        Однофактоpный диспеpсионный анализ (качественные пpизнаки)");
  EXPECT_EQ(s.text(5, 1, 19), "  ║ Пpизнак  1    ║");
  EXPECT_EQ(s.colourAt(5, 13), (Colour{12, 7}));
  EXPECT_EQ(s.text(10, 19, 9), "║   .625 ");
  EXPECT_EQ(s.text(10, 38, 3), " 1 ");
  EXPECT_EQ(s.text(10, 48, 6), " .625 ");
  EXPECT_EQ(s.text(10, 64, 10), " 2.714286 ");
  EXPECT_EQ(s.text(12, 38, 4), " 38 ");
  EXPECT_EQ(s.text(12, 48, 10), " .2302632 ");
  EXPECT_EQ(s.text(14, 48, 10), " .2403846 ");
  EXPECT_EQ(s.text(14, 78, 1), "║");
  EXPECT_EQ(s.trimmed(16), "                             Нажмите любую клавишу");

  Session t;
  writeThreeTraits(t);
  typeQualitativeDialog(t);
  t.keys({ch('n'), F5, Space});
  runAnova(t);
  EXPECT_EQ(t.text(5, 1, 19), "  ║ Пpизнак  2    ║");
  EXPECT_EQ(t.text(10, 22, 4), " 0  ");
  EXPECT_EQ(t.text(10, 48, 30), " 0 " + std::string(27, ' '));
  EXPECT_EQ(t.text(12, 38, 40), " 38" + std::string(37, ' '));

  Session u;
  writeThreeTraits(u);
  typeQualitativeDialog(u);
  u.keys({ch('n'), F5, Space, Space, Space});
  runAnova(u);
  EXPECT_EQ(u.text(6, 22, 7), "    1 -");
}

// "y": the printer prompt, the table after both files are read, then the
// analysis question, where "n" ends the job in the menu and "y" leads to
// the output bar.
TEST(Anova, PrintedTableThenTheAnalysisQuestion) {
  Session s;
  writeThreeTraits(s);
  typeQualitativeDialog(s);
  s.keys({ch('Y'), ch('y'), Enter});
  runAnova(s);
  EXPECT_EQ(s.text(9, 20, 39), "│ Пpоводить диспеpсионный анализ?(Y/N)│");
  const std::vector<std::string> expected = {
      "",
      "                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М ",
      "                    Файлы: k.txt и n.txt",
      "03-14-1995" + std::string(55, '-') + "09:26:53",
      "                    ЧAСТОТA BCTPEЧAEMOCTИ ФEHOB, %",
      "                    ----------------------------",
      "                    Bыбоpка  1 ",
      "                    ПPИЗHAK   P(%)",
      "                     1       50.00",
      "                     2        0.00",
      "                     3       40.00",
      "                    ----------------------------",
      "                    Bыбоpка  2 ",
      "                    ПPИЗHAK   P(%)",
      "                     1       75.00",
      "                     2        0.00",
      "                     3       50.00",
      "                    ----------------------------",
  };
  EXPECT_EQ(s.printedLines(), expected);

  Session t;
  writeThreeTraits(t);
  typeQualitativeDialog(t);
  t.keys({ch('y'), Enter, ch('N'), ch('n')});
  runAnova(t);
  EXPECT_EQ(t.text(6, 22, 7), "    1 -");

  Session u;
  writeThreeTraits(u);
  typeQualitativeDialog(u);
  u.keys({ch('y'), Enter, ch('y'), Enter});
  runAnova(u);
  EXPECT_EQ(u.text(23, 1, 31), kBar);
  EXPECT_EQ(u.backend().bells(), 1);
}

// F5 in the file dialog: the screen report, and no file.
TEST(Anova, ScreenKeyInTheFileDialogRunsTheScreenReport) {
  for (bool typing : {false, true}) {
    SCOPED_TRACE(typing);
    Session s;
    writeThreeTraits(s);
    typeQualitativeDialog(s);
    s.keys({ch('n'), F4, ch('y')});
    if (typing) s.type("rep");
    s.keys({F5});
    runAnova(s);
    EXPECT_EQ(s.text(5, 1, 19), "  ║ Пpизнак  1    ║");
    EXPECT_FALSE(std::filesystem::exists(s.dir() / "rep"));
  }
}

// A report-file name that cannot be created is told under the field and
// asked again; the report goes to the next name.
TEST(Anova, ReportFileNameThatCannotBeCreatedIsAskedAgain) {
  Session s;
  typeQuantitative(s, equalSamples(3));
  s.keys({ch('y'), ch('1'), F4, ch('y')}).line("nodir/t.txt");
  runAnova(s);
  EXPECT_EQ(s.text(15, 20, 14), "Path not found");
  EXPECT_EQ(s.screen().row(), 14);

  Session t;
  typeQuantitative(t, equalSamples(3));
  t.keys({ch('y'), ch('1'), F4, ch('y')}).line("nodir/t.txt").line("t.txt");
  runAnova(t);
  EXPECT_EQ(t.text(6, 22, 7), "    1 -");
  EXPECT_EQ(reportLines(t.dir() / "t.txt").size(), 29u);
}

// A zero number examined is bad data: the failure names the cell, and the
// report file keeps the traits written before it, closed.
TEST(Anova, ZeroNumberExaminedIsTheFailureNamingTheCell) {
  Session s;
  writeFileBytes(s.dir() / "k.txt", matrixFileText({10, 1, 15, 1}));
  writeFileBytes(s.dir() / "n.txt", matrixFileText({20, 2, 20, 0}));
  typeQualitativeDialog(s, 2, 2);
  s.keys({ch('n'), F4, ch('y')}).line("report.txt");
  const Outcome o = runAnova(s);
  EXPECT_EQ(o.kind, Outcome::Failed);
  EXPECT_EQ(o.error, ErrorKind::DivisionByZero);
  EXPECT_EQ(cp866ToUtf8(o.detail), "выборка 2, признак 2");
  const auto lines = reportLines(s.dir() / "report.txt");
  ASSERT_EQ(lines.size(), 4u + 11);
  EXPECT_EQ(lines[4], "  Пpизнак  1 ");
  EXPECT_EQ(lines.back(), "  ╚═══════════════╩══════════════════════════════════════════════════════════╝");
}

// The counts of ANOVA(I) are whole numbers, and not negative: a table is
// made from them. Fewer than two samples leave no degree of freedom
// between them, and are asked again.
TEST(Anova, QualitativeCountsAskAgain) {
  for (const char* samples : {"-2", "0", "1"}) {
    Session s;
    s.keys({ch('1'), Enter}).line(samples);
    runAnova(s);
    EXPECT_EQ(s.text(3, 33, 27), "Число выбоpок - не меньше 2") << samples;
    EXPECT_EQ(s.screen().row(), 3);
    EXPECT_EQ(s.screen().column(), 29);
  }
  // Two is taken: the message goes, the traits are asked.
  Session q;
  q.keys({ch('1'), Enter}).line("1").line("2");
  runAnova(q);
  EXPECT_EQ(q.text(3, 29, 31), "2" + std::string(30, ' '));
  EXPECT_EQ(q.screen().row(), 5);
  EXPECT_EQ(q.screen().column(), 31);
  // Asked again until two: the reading and the report follow as ever.
  Session r;
  writeThreeTraits(r);
  r.keys({ch('1'), Enter}).line("1").line("0").line("2").line("3").line("k.txt").line("n.txt");
  r.keys({ch('n'), F5});
  EXPECT_EQ(runAnova(r).kind, Outcome::WaitingForKey);
  EXPECT_EQ(r.text(10, 64, 10), " 2.714286 ");

  Session t;
  writeThreeTraits(t);
  t.keys({ch('1'), Enter}).line("2").line("1.5");
  runAnova(t);
  EXPECT_EQ(t.text(6, 31, 15), "Redo from start");
}

// One message at a time beside a count, and a long line leaves the frame and
// the rows under its field as they were.
TEST(Anova, DialogMessagesStandOneAtATime) {
  Session t;
  t.keys({ch('1'), Enter}).line("2").line("-1").line("1.5").line("99999999");
  runAnova(t);
  EXPECT_EQ(t.text(5, 31, 49), std::string(49, ' '));
  EXPECT_EQ(t.text(6, 31, 15), "Redo from start");

  Session k;
  k.keys({ch('2'), Enter}).line("0").line("2.5");
  runAnova(k);
  EXPECT_EQ(k.text(3, 40, 41), std::string(40, ' ') + "║");
  EXPECT_EQ(k.text(4, 40, 15), "Redo from start");

  Session wide;
  wide.keys({ch('1'), Enter}).line(std::string(200, 'x'));
  runAnova(wide);
  for (int row = 3; row <= 5; ++row) EXPECT_EQ(wide.text(row, 80, 1), "║") << row;

  Session name;
  name.keys({ch('1'), Enter}).line("2").line("3").line(std::string(200, 'f'));
  runAnova(name);
  EXPECT_EQ(name.text(7, 36, 45), std::string(45, 'f'));
  EXPECT_EQ(name.trimmed(8), "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(name.text(9, 1, 36), "║  Введите имя файла-знаменателей:  ");
  EXPECT_EQ(name.text(9, 63, 18), std::string(17, ' ') + "║");
}

// The entry: k must be a whole number from 2 to 18, asked again on its own
// row; a line shows back as its three numbers.
TEST(Anova, QuantitativeEntryAsksAgain) {
  Session s;
  s.keys({ch('2'), Enter});
  s.line("19");
  runAnova(s);
  EXPECT_EQ(s.text(3, 47, 26), "Число выбоpок - от 2 до 18");
  EXPECT_EQ(s.text(3, 40, 2), "  ");
  EXPECT_EQ(s.screen().row(), 3);
  EXPECT_EQ(s.screen().column(), 40);

  Session t;
  t.keys({ch('2'), Enter});
  t.line("2.5").line("1").line("3").line("12.3,.861").line("12.3,.861,30");
  runAnova(t);
  EXPECT_EQ(t.text(3, 47, 26), std::string(26, ' '));  // gone once k is taken
  EXPECT_EQ(t.text(3, 40, 3), "3  ");
  EXPECT_EQ(t.text(8, 1, 42), "║           12.3 ,    .861 ,    30        ");
  EXPECT_EQ(t.text(9, 1, 12), "║           ");
  EXPECT_EQ(t.text(10, 13, 15), std::string(15, ' '));
}

// The size n of a line is a count of one or more: a fraction or a value
// beyond the 16-bit range is "Redo from start", a size below 1 is asked
// again on its row with a message; the lines typed before stay.
TEST(Anova, SampleSizesAreCountsOfOneOrMore) {
  struct Case {
    const char* line;
    bool redo;  // else the message
  };
  for (const Case& c :
       {Case{"13.4,.932,2.5", true}, Case{"13.4,.932,40000", true}, Case{"13.4,.932,1e5", true},
        Case{"13.4,.932,-4.5", true}, Case{"13.4,.932,0", false}, Case{"13.4,.932,-4", false}}) {
    Session s;
    s.keys({ch('2'), Enter}).line("3").line("12.3,.861,30").line(c.line);
    runAnova(s);
    EXPECT_EQ(s.text(8, 1, 42), "║           12.3 ,    .861 ,    30        ") << c.line;
    EXPECT_EQ(s.text(9, 1, 44), "║" + std::string(43, ' ')) << c.line;
    EXPECT_EQ(s.text(10, 13, 15), c.redo ? "Redo from start" : std::string(15, ' ')) << c.line;
    EXPECT_EQ(s.text(9, 45, 27), c.redo ? std::string(27, ' ') : "Объем выбоpки - не меньше 1") << c.line;
    EXPECT_EQ(s.colourAt(9, 45), (Colour{0, 7}));
    EXPECT_EQ(s.screen().row(), 9);
    EXPECT_EQ(s.screen().column(), 13);
  }
  // Taken at last, each line counts once: the help example's table, the
  // message gone from its row.
  Session s;
  s.keys({ch('2'), Enter}).line("3");
  for (const char* l :
       {"12.3,.861,30", "13.4,.932,-4", "13.4,.932,40.5", "13.4,.932,0", "13.4,.932,40", "12.8,1.201,35"})
    s.line(l);
  s.keys({Space});
  runAnova(s);
  EXPECT_EQ(s.trimmed(8), "    ║ Межгpупповая║   21.12855           2          10.56427   10.31981    ║");
  EXPECT_EQ(s.trimmed(10), "    ║ Внутpигpупп.║   104.4163           102        1.023689               ║");

  Session t;
  t.keys({ch('2'), Enter}).line("3").line("12.3,.861,30").line("13.4,.932,0").line("13.4,.932,40");
  runAnova(t);
  EXPECT_EQ(t.text(9, 1, 80), "║           13.4 ,    .932 ,    40" + std::string(45, ' ') + "║");
}

TEST(Anova, QuantitativeTableOfTheHelpExample) {
  Session s;
  typeQuantitative(s, kHelpExample);
  runAnova(s);
  EXPECT_EQ(s.trimmed(8), "    ║ Межгpупповая║   21.12855           2          10.56427   10.31981    ║");
  EXPECT_EQ(s.trimmed(10), "    ║ Внутpигpупп.║   104.4163           102        1.023689               ║");
  EXPECT_EQ(s.trimmed(12), "    ║ О б щ а я   ║   125.5448           104                               ║");
  EXPECT_EQ(s.trimmed(17), "               Пpоводить множественное сpавнение выбоpок?  Y/N");
  EXPECT_EQ(s.colourAt(17, 60), (Colour{0, 7}));
}

// Space and Enter beep at the comparison question, Space in the method
// box, Enter on a comparison bar.
TEST(Anova, BeepsOfTheComparisons) {
  Session s;
  typeQuantitative(s, equalSamples(3));
  s.keys({Space, Enter, ch('x'), ch('y'), Space, ch('x'), Down, Space, ch('2'), Enter});
  runAnova(s);
  EXPECT_EQ(s.backend().bells(), 5);
  EXPECT_EQ(s.text(23, 1, 31), kBar);
}

TEST(Anova, WarningOnUnequalSizesComesBeforeTheMethodBox) {
  struct Case {
    std::vector<std::string> lines;
    bool warns;
  };
  for (const Case& c :
       {Case{kHelpExample, true}, Case{{"1,1,30", "2,1,30", "3,1,35"}, true}, Case{equalSamples(3), false}}) {
    Session s;
    typeQuantitative(s, c.lines);
    s.keys({ch('y')});
    runAnova(s);
    EXPECT_EQ(s.text(20, 15, 10) == "│Метод Тью", c.warns);
    EXPECT_EQ(s.text(7, 25, 35) == kMethodItem1, !c.warns);
  }
  // "n" in the file dialog: the warning again, then the box.
  Session s;
  typeQuantitative(s, kHelpExample);
  s.keys({ch('y'), Space, ch('2'), F4, ch('n')});
  runAnova(s);
  EXPECT_EQ(s.text(20, 15, 10), "│Метод Тью");
  EXPECT_EQ(s.text(12, 18, 10), "│ Будете в");  // the file dialog is still under it
}

TEST(Anova, TukeyFileReportMatchesGolden) {
  Session s;
  typeQuantitative(s, kHelpExample);
  s.keys({ch('y'), Space, ch('1'), F4, Enter}).line("tukey.txt");
  runAnova(s);
  EXPECT_EQ(s.text(6, 22, 7), "    1 -");
  expectLinesEqual(reportLines(s.dir() / "tukey.txt"),
                   goldenLines("anova/tests/golden/tukey_file_report.txt"));
}

// A negative tabled F is asked again; the file ends with the critical value.
TEST(Anova, ScheffeFileReportMatchesGolden) {
  Session s;
  typeQuantitative(s, kHelpExample);
  s.keys({ch('y'), Space, ch('2'), F4, ch('Y')}).line("scheffe.txt").line("-3");
  runAnova(s);
  EXPECT_EQ(s.trimmed(10), "      Число степеней свободы: k1=  2 ; k2=  102");
  EXPECT_EQ(s.trimmed(16), "      или, если не нужно, пpосто нажмите [Enter]:          F не может быть < 0");

  Session t;
  typeQuantitative(t, kHelpExample);
  t.keys({ch('y'), Space, ch('2'), F4, ch('Y')}).line("scheffe.txt").line("-3").line("3.09");
  runAnova(t);
  EXPECT_EQ(t.text(6, 22, 7), "    1 -");
  expectLinesEqual(reportLines(t.dir() / "scheffe.txt"),
                   goldenLines("anova/tests/golden/scheffe_file_report.txt"));
}

// With the tabled F left empty the file ends after the book reference.
TEST(Anova, ScheffeFileReportWithoutTabledF) {
  Session s;
  typeQuantitative(s, kHelpExample);
  s.keys({ch('y'), Space, ch('2'), F4, ch('y')}).line("scheffe.txt").line("");
  runAnova(s);
  const auto lines = reportLines(s.dir() / "scheffe.txt");
  const auto golden = goldenLines("anova/tests/golden/scheffe_file_report.txt");
  expectLinesEqual(lines, std::vector<std::string>(golden.begin(), golden.end() - 4));
}

// F4 at the tabled F of a file report: the first file is closed whole, the
// new one is opened.
TEST(Anova, FileKeyWhileAReportFileIsOpenClosesIt) {
  Session s;
  typeQuantitative(s, kHelpExample);
  s.keys({ch('y'), Space, ch('2'), F4, ch('y')}).line("first.txt");
  s.keys({F4, ch('y')}).line("second.txt").line("3.09");
  runAnova(s);
  const auto golden = goldenLines("anova/tests/golden/scheffe_file_report.txt");
  expectLinesEqual(reportLines(s.dir() / "first.txt"),
                   std::vector<std::string>(golden.begin(), golden.end() - 4));
  expectLinesEqual(reportLines(s.dir() / "second.txt"), golden);
}

TEST(Anova, ComparisonPrinterReports) {
  Session s;
  typeQuantitative(s, kHelpExample);
  s.keys({ch('y'), Space, ch('1'), F6, Enter});
  runAnova(s);
  EXPECT_EQ(s.text(6, 24, 31), kTitleTwo);  // the Tukey report ends at the ANOVA(II) title
  const auto tukey = s.printedLines();
  ASSERT_EQ(tukey.size(), 4u + 12 + 3 + 3 + 2 + 6);
  for (int i = 6; i <= 15; ++i) EXPECT_EQ(utf8ToCp866(tukey[i]).size(), 73u) << i;
  EXPECT_EQ(tukey[1], "                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М ");
  EXPECT_EQ(tukey[2], "03-14-1995" + std::string(55, '-') + "09:26:53");
  EXPECT_EQ(tukey[10], "║ Межгpупповая║     21.129         2.000        10.564        10.320    ║");
  EXPECT_EQ(tukey[14], "║ О б щ а я   ║    125.545       104.000                                ║");
  EXPECT_EQ(tukey[18], "                   Выбоpки          Т-отношения     ");
  EXPECT_EQ(tukey[19], "                   1  -  2            -5.954826 ");
  EXPECT_EQ(tukey[22], "                  Число степеней свободы: k1 =  3 ; k2 = 87 ");
  EXPECT_EQ(tukey.back(), "    1980.-512 c.");

  Session t;
  typeQuantitative(t, kHelpExample);
  t.keys({ch('y'), Space, ch('2'), F6, Enter}).line("3.09");
  runAnova(t);
  EXPECT_EQ(t.trimmed(1), "     Число степеней свободы: k1=  2 ; k2=  102");
  EXPECT_EQ(t.trimmed(2), "     Значимость оценивается по выpажению: √[k1 x F(табл.)]");
  EXPECT_EQ(t.colourAt(3, 6), (Colour{1, 7}));
  EXPECT_EQ(t.trimmed(5), "     Cтандаpтная оценка контpаста =  2.48596");
  EXPECT_EQ(t.colourAt(5, 37), (Colour{4, 7}));
  EXPECT_EQ(t.colourAt(6, 6), (Colour{9, 7}));
  const auto scheffe = t.printedLines();
  ASSERT_EQ(scheffe.size(), 4u + 12 + 1 + 6 + 3 + 1 + 2 + 1 + 3);
  EXPECT_EQ(scheffe[23], "         1  -   2           -1.099999      .2443669     -4.501425 ");
  EXPECT_EQ(scheffe[26], "");
  EXPECT_EQ(scheffe[27], "     Число степеней свободы: k1=  2 ; k2=  102 ");
  EXPECT_EQ(scheffe[30], "     Cтандаpтная оценка контpаста =  2.48596 ");
  EXPECT_EQ(scheffe.back(), "     больше вычисленного значения.");

  // Ft left empty: the printed report ends with the empty line after the
  // significance line, and the program goes to its menu.
  Session u;
  typeQuantitative(u, kHelpExample);
  u.keys({ch('y'), Space, ch('2'), F6, Enter}).line("");
  runAnova(u);
  EXPECT_EQ(u.text(6, 22, 7), "    1 -");
  ASSERT_EQ(u.printedLines().size(), 30u);
  EXPECT_EQ(u.printedLines().back(), "");
}

// Eight samples: 28 pairs. Tukey's screen holds 18 a page, Scheffé's 16.
TEST(Anova, ScreenReportsPage) {
  const std::vector<Key> tukey = {ch('y'), ch('1'), F5}, scheffe = {ch('y'), ch('2'), F5};
  // A fresh run of the Tukey or the Scheffé screen with `more` keys after it.
  auto run = [](Session& s, std::vector<Key> keys, std::vector<Key> more) {
    typeQuantitative(s, equalSamples(8));
    s.keys(keys);
    s.keys(more);
    runAnova(s);
  };
  Session a;
  run(a, tukey, {});
  EXPECT_EQ(a.trimmed(2), "             МНОЖЕСТВЕННОЕ СРAВНЕНИЕ Т-МЕТОДОМ ТЬЮКИ");
  EXPECT_EQ(a.text(5, 11, 10), "  1  -  2 ");
  EXPECT_EQ(a.text(5, 29, 10), "-3.162278 ");
  EXPECT_EQ(a.text(22, 11, 10), "  3  -  8 ");
  EXPECT_EQ(a.trimmed(23), "                         < M O R E >");
  EXPECT_EQ(a.colourAt(23, 27), (Colour{4, 7}));

  Session b;
  run(b, tukey, {Space});
  EXPECT_EQ(b.trimmed(1), "             МНОЖЕСТВЕННОЕ СРAВНЕНИЕ Т-МЕТОДОМ ТЬЮКИ");
  EXPECT_EQ(b.trimmed(4), "");
  EXPECT_EQ(b.text(5, 11, 10), "  4  -  5 ");
  EXPECT_EQ(b.text(14, 11, 10), "  7  -  8 ");
  EXPECT_EQ(b.trimmed(16), "            Число степеней свободы: k1 =  8 ; k2 = 72");
  EXPECT_EQ(b.colourAt(17, 30), (Colour{9, 7}));

  Session c;
  run(c, tukey, {Space, Space});
  // The advice's last line end scrolls the page up by a row.
  EXPECT_EQ(c.trimmed(18), "    Используйте таблицу стьюдентизиpованного pазмаха для сpавнения");
  EXPECT_EQ(c.colourAt(18, 6), (Colour{1, 7}));
  EXPECT_EQ(c.trimmed(23), "    1980.-512 c.");

  Session d;
  run(d, tukey, {Space, Space, Space});
  EXPECT_EQ(d.text(6, 22, 7), "    1 -");

  // Nine samples fill two pages exactly: the closing lines stand right
  // under the heading of the page after the pause.
  Session n;
  typeQuantitative(n, equalSamples(9));
  n.keys(tukey).keys({Space, Space});
  runAnova(n);
  EXPECT_EQ(n.trimmed(3), "             Выбоpки          Т-отношения");
  EXPECT_EQ(n.trimmed(4), "         --------------------------------------------");
  EXPECT_EQ(n.trimmed(5), "            Число степеней свободы: k1 =  9 ; k2 = 81");

  Session e;
  run(e, scheffe, {});
  EXPECT_EQ(e.text(7, 9, 11), " 1   -   2 ");
  EXPECT_EQ(e.text(22, 13, 7), " -   6 ");
  EXPECT_EQ(e.trimmed(23), "              <  M O R E  >");

  Session f;
  run(f, scheffe, {Space});
  EXPECT_EQ(f.text(7, 13, 7), " -   7 ");
  EXPECT_EQ(f.trimmed(20), "     Число степеней свободы: k1=  7 ; k2=  72");

  Session g;
  run(g, scheffe, {Space, Enter});
  EXPECT_EQ(g.text(6, 22, 7), "    1 -");
}

}  // namespace
}  // namespace lum
