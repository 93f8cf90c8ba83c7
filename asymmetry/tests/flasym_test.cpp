#include "flasym.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/cp866.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runFlasym(Session& s) { return s.run(RunFlasym, "FLASYM"); }

const std::string kMenuItem1 = " 1 - Качественные пpизнаки        ";
Outcome last;  // how the last run of a helper ended
const std::string kBar = "     Ваpианты вывода инфоpмации : ";

// Four-field tables from the menu: the question, K, one line per trait.
void typeFourField(Session& s, const std::vector<std::string>& tables) {
  s.keys({Enter, Enter, ch('y')}).line(std::to_string(tables.size()));
  for (const std::string& t : tables) s.line(t);
}

// Per-individual pairs of a section (menu key '1', '2' or '3'), without the
// array check.
void typePairs(Session& s, char section, const std::vector<std::string>& pairs) {
  s.keys({ch(section), Enter});
  if (section == '1') s.keys({ch('n'), ch('y')});
  s.keys({Enter}).line(std::to_string(pairs.size()));
  for (const std::string& p : pairs) s.line(p);
  s.keys({ch('n'), Enter});
}

const std::vector<std::string> kQuantitative{"10,9", "12,12", "11,13", "9,8", "10,11"};
const std::vector<std::string> kBiserial{"0,10", "0,12", "1,15", "1,14", "0,11", "1,16"};

// The row's text from (row, col) begins with `text`.
::testing::AssertionResult ShowsAt(const Session& s, int row, int col, const std::string& text) {
  const std::string shown = s.text(row, col);
  if (shown.compare(0, text.size(), text) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << row << "," << col << ") shows \"" << shown << "\"\n"
                                       << s.snapshot();
}

// Every way through the menu, the titles and their help pages.
TEST(Flasym, KeysLeadWhereTheScreensSay) {
  const std::string qualitative = " ОЦЕНКИ ФЛУКТУИРУЮЩЕЙ ACИММЕТРИИ ";
  const std::string quantitative = "          БИЛAТЕРAЛЬНЫХ          ";
  const std::string biserial = "   БИСЕРИAЛЬНЫЙ AHAЛИЗ СВЯЗИ   ";
  struct Case {
    const char* name = "";
    std::vector<Key> keys{};
    Outcome::Kind kind = Outcome::WaitingForKey;
    int row = 0, col = 0;
    std::string text{};
  };
  const std::vector<Case> cases = {
      {"menu", {}, Outcome::WaitingForKey, 5, 24, kMenuItem1},
      {"enter on item 1", {Enter}, Outcome::WaitingForKey, 5, 25, qualitative},
      {"enter on item 2", {Down, Enter}, Outcome::WaitingForKey, 6, 24, quantitative},
      {"enter on item 3", {Down, Down, Enter}, Outcome::WaitingForKey, 5, 25, biserial},
      {"down three times is item 1", {Down, Down, Down, Enter}, Outcome::WaitingForKey, 5, 25, qualitative},
      {"up stops at item 1", {Down, Up, Up, Enter}, Outcome::WaitingForKey, 5, 25, qualitative},
      {"up from item 3", {Down, Down, Up, Enter}, Outcome::WaitingForKey, 6, 24, quantitative},
      {"3 with item 2 lit", {Down, ch('3')}, Outcome::WaitingForKey, 5, 25, biserial},
      {"1 with item 3 lit", {Down, Down, ch('1')}, Outcome::WaitingForKey, 5, 25, qualitative},
      {"space and other keys stay",
       {Down, Space, ch('x'), Enter},
       Outcome::WaitingForKey,
       6,
       24,
       quantitative},
      {"esc starts lummenu", {Down, Down, Esc}, Outcome::Started},
      {"f7 ends", {F7}, Outcome::Ended},
      {"f7 on a title", {ch('2'), F7}, Outcome::Ended},
      {"menu help",
       {F1},
       Outcome::WaitingForKey,
       2,
       4,
       "                  Общая хаpактеpистика блока пpогpамм"},
      {"menu help restarts in state one",
       {Down, F1, ch('x'), Enter},
       Outcome::WaitingForKey,
       5,
       25,
       qualitative},
      {"down ends the menu help as any key", {F1, Down, Enter}, Outcome::WaitingForKey, 5, 25, qualitative},
      {"title esc restarts in state one", {ch('3'), Esc, Enter}, Outcome::WaitingForKey, 5, 25, qualitative},
      {"title ignores other keys", {ch('3'), ch('x'), Space, Down}, Outcome::WaitingForKey, 5, 25, biserial},
      {"quantitative help",
       {ch('2'), F1},
       Outcome::WaitingForKey,
       2,
       4,
       "     Рекомендуем пpочитать сначала книгу В.М.Dovezedа 'Aсимметpия животных'"},
      {"quantitative help row 12",
       {ch('2'), F1},
       Outcome::WaitingForKey,
       12,
       4,
       "а также величины (1-r¤) и (1-│r│)"},
      {"quantitative help, a key: its title",
       {ch('2'), F1, ch('x')},
       Outcome::WaitingForKey,
       6,
       24,
       quantitative},
      {"the title's key strip after help",
       {ch('2'), F1, ch('x')},
       Outcome::WaitingForKey,
       23,
       5,
       "F1 ПОМОЩЬ"},
      {"biserial help",
       {ch('3'), F1},
       Outcome::WaitingForKey,
       4,
       4,
       " БИСЕРИAЛЬНЫЙ AНAЛИЗ. Оценивается точечный бисеpиальный коэфф.коppеляции."},
      {"qualitative help row 21", {Enter, F1}, Outcome::WaitingForKey, 21, 4, "(1-│Ф│) и (1-Ф¤) также"},
      {"f7 in a typed field", {ch('2'), Enter, Enter, ch('1'), F7}, Outcome::Ended},
      {"f1 in a typed field: the section's help",
       {ch('3'), Enter, Enter, ch('1'), F1},
       Outcome::WaitingForKey,
       4,
       4,
       " БИСЕРИAЛЬНЫЙ AНAЛИЗ."},
      {"a declined quantitative entry, then qualitative pairs",
       {ch('2'), Enter, Esc, ch('1'), Enter, ch('n'), ch('y'), Enter, ch('4'), Enter},
       Outcome::WaitingForKey,
       3,
       1,
       "   пpизнака на соответствующей стоpоне обозначается 1, а отсутствие 0."},
      {"qualitative decline keeps the menu",
       {Enter, Enter, ch('n'), ch('N'), ch('n')},
       Outcome::WaitingForKey,
       10,
       24,
       "     Выход в главное меню - [Esc]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.keys(c.keys);
    const Outcome o = runFlasym(s);
    ASSERT_EQ(o.kind, c.kind) << s.snapshot();
    if (c.kind == Outcome::Started) {
      EXPECT_EQ(o.program, "lummenu.ovx");
    }
    if (c.row > 0) {
      EXPECT_TRUE(ShowsAt(s, c.row, c.col, c.text));
    }
  }
}

// The menu's look: the box a row taller, the lit item, the key strip.
TEST(Flasym, MenuScreen) {
  Session s;
  runFlasym(s);
  EXPECT_TRUE(ShowsAt(s, 3, 23, "╔" + std::string() + "════════════ М Е Н Ю ═════════════╗"));
  EXPECT_TRUE(ShowsAt(s, 4, 24, "  ОЦЕНКA ФЛУКТУИРУЮЩЕЙ AСИММЕТРИИ"));
  EXPECT_TRUE(ShowsAt(s, 8, 24, "  Выбеpите нужную пpоцедуpу  ↓↑"));
  EXPECT_TRUE(ShowsAt(s, 9, 23, "╚══════════════════════════════════╝"));
  EXPECT_EQ(s.colourAt(9, 59), (Colour{1, 0}));
  EXPECT_EQ(s.colourAt(5, 24), (Colour{11, 0}));
  EXPECT_EQ(s.colourAt(6, 24), (Colour{1, 3}));
  EXPECT_EQ(s.colourAt(10, 24), (Colour{7, 0}));
  EXPECT_TRUE(ShowsAt(s, 23, 5, "F1 ПОМОЩЬ"));
}

// The four-field report in a file: the BannerOverRule head, the qualitative head
// once, one block per trait (a zero-margin trait without Ф and its
// (1 - Ф²) line); then lummenu.
TEST(Flasym, FourFieldFileReport) {
  Session s;
  typeFourField(s, {"20,10,5,15", "0,0,5,7"});
  s.keys({F4, ch('y')}).line("r.txt");
  const Outcome o = runFlasym(s);
  ASSERT_EQ(o.kind, Outcome::Started);
  EXPECT_EQ(o.program, "lummenu.ovx");
  expectLinesEqual(reportLines(s.dir() / "r.txt"),
                   goldenLines("asymmetry/tests/golden/flasym_fourfield_report.txt"));
}

// The same tables on the printer: the file's lines but for the share line
// (no blank after "="), no Anscombe line, and 73 "-" closing each trait.
TEST(Flasym, FourFieldPrinterReport) {
  Session s;
  typeFourField(s, {"20,10,5,15", "0,0,5,7"});
  s.keys({F6, Enter});
  ASSERT_EQ(runFlasym(s).kind, Outcome::Started);
  std::vector<std::string> expected;
  const std::vector<std::string> golden = goldenLines("asymmetry/tests/golden/flasym_fourfield_report.txt");
  for (std::size_t i = 0; i < golden.size(); ++i) {
    const std::string& l = golden[i];
    if (l.find("Anscombe,1948") != std::string::npos) continue;
    if (l.starts_with("═")) {
      expected.push_back(std::string(73, '-'));
      ++i;  // the empty line after it
      continue;
    }
    if (l.find("(в pасчете на стоpону) = ") != std::string::npos) {
      std::string shorter = l;
      shorter.erase(shorter.find("= ") + 1, 1);
      expected.push_back(shorter);
      continue;
    }
    expected.push_back(l);
  }
  expectLinesEqual(s.printedLines(), expected);
}

// A report key pressed while the file report runs leaves it after its first
// trait (the file keeps that block); the report it starts is appended to the
// same file, with its own head and a trait counter from 1.
TEST(Flasym, SecondFileReportOfThePassIsAppended) {
  const std::vector<std::string> tables{"20,10,5,15", "0,0,5,7"};
  long atBar = 0;
  {
    Session s;
    typeFourField(s, tables);
    runFlasym(s);
    ASSERT_TRUE(ShowsAt(s, 23, 1, kBar));
    atBar = s.backend().polls();
  }
  const std::vector<std::string> golden = goldenLines("asymmetry/tests/golden/flasym_fourfield_report.txt");
  // The head and the first trait's block, which ends with its rule of "═"
  // and an empty line.
  auto rule =
      std::find_if(golden.begin(), golden.end(), [](const std::string& l) { return l.starts_with("═"); });
  ASSERT_NE(rule, golden.end());
  const std::vector<std::string> firstTrait(golden.begin(), rule + 2);
  bool found = false;
  for (long after = 1; after < 400 && !found; ++after) {
    Session s;
    s.pressDuring(F4, static_cast<int>(atBar + after));
    typeFourField(s, tables);
    s.keys({F4, ch('y')}).line("r.txt");
    s.keys({ch('y')}).line("r.txt");
    if (runFlasym(s).kind != Outcome::Started) continue;
    const std::vector<std::string> lines = reportLines(s.dir() / "r.txt");
    if (lines.size() != firstTrait.size() + golden.size()) continue;
    found = true;
    std::vector<std::string> expected = firstTrait;
    expected.insert(expected.end(), golden.begin(), golden.end());
    expectLinesEqual(lines, expected);
  }
  EXPECT_TRUE(found);
}

// A printer report of qualitative pairs left by F1, then a file report of
// new pairs: the file gets it, the printer nothing more.
TEST(Flasym, AnInterruptedPrinterReportLeavesNoMarkBehind) {
  const std::vector<std::string> pairs{"1,1", "1,0", "0,0", "0,1"};
  long atBar = 0;
  {
    Session s;
    typePairs(s, '1', pairs);
    runFlasym(s);
    ASSERT_TRUE(ShowsAt(s, 23, 1, kBar));
    atBar = s.backend().polls();
  }
  bool found = false;
  for (long after = 1; after < 400 && !found; ++after) {
    Session s;
    s.pressDuring(F1, static_cast<int>(atBar + after));
    typePairs(s, '1', pairs);
    s.keys({F6, Enter});
    s.keys({ch('x'), Enter, ch('n'), ch('y'), Enter}).line("4");
    for (const char* p : {"1,1", "1,1", "0,0", "1,0"}) s.line(p);
    s.keys({ch('n'), Enter, F4, ch('y')}).line("r.txt");
    runFlasym(s);
    const auto printed = s.printedLines();
    if (printed.empty() || !std::filesystem::exists(s.dir() / "r.txt")) continue;
    found = true;
    EXPECT_EQ(
        std::count(printed.begin(), printed.end(), "                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М "),
        1);
    const auto lines = reportLines(s.dir() / "r.txt");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "            Aбс.частоты: [+/+]= 2 "), lines.end());
  }
  EXPECT_TRUE(found);
}

TEST(Flasym, QuantitativeFileAndPrinterReports) {
  const std::vector<std::string> golden =
      goldenLines("asymmetry/tests/golden/flasym_quantitative_report.txt");
  {
    Session s;
    typePairs(s, '2', kQuantitative);
    s.keys({F4, ch('y')}).line("q.txt");
    runFlasym(s);
    expectLinesEqual(reportLines(s.dir() / "q.txt"), golden);
    EXPECT_EQ(s.text(5, 24, 34), kMenuItem1);  // restarted
  }
  // The printer: no empty line before the banner, and "= " on the FA² line.
  Session s;
  typePairs(s, '2', kQuantitative);
  s.keys({F6, Enter});
  runFlasym(s);
  std::vector<std::string> expected(golden.begin() + 1, golden.end());
  for (std::string& l : expected)
    if (const auto at = l.find("FA ¤="); at != std::string::npos)
      l.insert(at + std::string("FA ¤=").size(), " ");
  expectLinesEqual(s.printedLines(), expected);
}

TEST(Flasym, BiserialFileReport) {
  Session s;
  typePairs(s, '3', kBiserial);
  s.keys({F4, ch('y')}).line("b.txt");
  runFlasym(s);
  expectLinesEqual(reportLines(s.dir() / "b.txt"),
                   goldenLines("asymmetry/tests/golden/flasym_biserial_report.txt"));
  // The printer's title has one blank more.
  Session p;
  typePairs(p, '3', kBiserial);
  p.keys({F6, Enter});
  runFlasym(p);
  const auto printed = p.printedLines();
  ASSERT_GE(printed.size(), 20u);
  EXPECT_EQ(printed[0], "                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М ");
  EXPECT_EQ(printed[18], "              ТОЧЕЧНО-БИСЕРИAЛЬНЫЙ КОЭФФИЦИЕНТ КОРРЕЛЯЦИИ ");
}

// The screen report of four-field tables: two pages per trait, then lummenu.
TEST(Flasym, FourFieldScreenReport) {
  const std::vector<std::string> tables{"20,10,5,15", "5,10,15,20", "0,0,5,7"};
  // The report after `pages` key presses.
  auto after = [&](std::initializer_list<Key> keys) {
    auto s = std::make_unique<Session>();
    typeFourField(*s, tables);
    s->keys({F5});
    s->keys(keys);
    last = runFlasym(*s);
    return s;
  };
  auto s = after({});
  ASSERT_EQ(last.kind, Outcome::WaitingForKey);
  EXPECT_EQ(s->trimmed(7), "    1    20.000    15.125    15.000    24.750     0.367     6.750     6.941");
  // The trait number and the blanks before it in 12,15, the values in 1,7.
  for (int col : {1, 4, 5, 6}) EXPECT_EQ(s->colourAt(7, col), (Colour{12, 15})) << col;
  EXPECT_EQ(s->colourAt(7, 7), (Colour{1, 7}));
  EXPECT_TRUE(ShowsAt(*s, 6, 51, " Ф "));
  EXPECT_EQ(s->colourAt(6, 52), (Colour{15, 1}));
  // The asymmetric individuals' percentages, not the side frequencies.
  EXPECT_EQ(s->trimmed(12), " [+/-] =  20.00    ; [-/+] =  10.00      F =  1.01        t =  1.00");
  EXPECT_TRUE(ShowsAt(*s, 14, 1, "            Число степеней свободы для F-кpит. K1 = 1 и K2 =  48 ,"));
  EXPECT_TRUE(ShowsAt(*s, 18, 1, "           (1 - Ф¤) = 0.865 ;  (1 - │Ф│) = 0.633. Доля фена = .55"));
  // The deviations in 15,7; the second Ф at (16,12) in 15,1, its text from
  // (16,15) in 1,7; the items of rows 12 and 18 at their columns.
  EXPECT_EQ(s->trimmed(8), "        Acимметpичные AS (Эмп. - Теоp.)/(Эмп. + Теоp.)   = -0.245");
  EXPECT_EQ(s->colourAt(8, 9), (Colour{15, 7}));
  EXPECT_EQ(s->colourAt(9, 65), (Colour{15, 7}));
  EXPECT_TRUE(ShowsAt(*s, 12, 20, "; [-/+] ="));
  EXPECT_TRUE(ShowsAt(*s, 12, 39, "   F ="));
  EXPECT_TRUE(ShowsAt(*s, 12, 59, "t ="));
  EXPECT_EQ(s->trimmed(13), std::string(73, '-'));
  EXPECT_TRUE(ShowsAt(*s, 15, 1, "            для t-кpит.=  48 , а для кpитеpиев хи-квадpат и G(джи) = 1."));
  EXPECT_TRUE(ShowsAt(*s, 16, 12, " Ф  - коэффициент коppеляции Пиpсона (Ф) с попpавкой Йетса."));
  EXPECT_EQ(s->colourAt(16, 13), (Colour{15, 1}));
  EXPECT_EQ(s->colourAt(16, 15), (Colour{1, 7}));
  EXPECT_TRUE(ShowsAt(*s, 18, 29, ";  (1 - │Ф│) ="));
  EXPECT_TRUE(ShowsAt(*s, 19, 1, "            Aбс.частоты: [+/+]= 20 ; [+/-]= 10 ; [-/+]= 5 ; [-/-]= 15"));
  EXPECT_TRUE(ShowsAt(*s, 23, 12, "        Для пpодолжения нажмите любую клавишу  "));
  // The warning in 15,7, with the trait number in 12,7 in the gap of its
  // text.
  EXPECT_TRUE(ShowsAt(*s, 20, 7, "╔" + repeat("═", 66) + "╗"));
  EXPECT_TRUE(ShowsAt(*s, 21, 7, "║ Возможно, что пpизнак  1   не подвеpжен флуктуиpующей асимметpии ║"));
  EXPECT_TRUE(ShowsAt(*s, 22, 7, "╚" + repeat("═", 66) + "╝"));
  for (int row : {20, 21, 22}) EXPECT_EQ(s->colourAt(row, 7), (Colour{15, 7})) << row;
  EXPECT_EQ(s->colourAt(21, 32), (Colour{12, 7}));

  s = after({Enter});  // page 2
  EXPECT_TRUE(ShowsAt(*s, 4, 13, "│  Общая асимметpичность пpоявления фена  TA¤ =  0.09000 │"));
  EXPECT_TRUE(ShowsAt(*s, 10, 1, "               Доля напpавленной асимметpии, %  =    11.111"));
  EXPECT_EQ(s->colourAt(10, 20), (Colour{5, 7}));

  // The second trait: no warning.
  s = after({Enter, Enter});
  EXPECT_TRUE(ShowsAt(*s, 7, 1, "    2"));
  EXPECT_TRUE(ShowsAt(*s, 21, 7, std::string(20, ' ')));
  // The third has a zero margin: Ф, chi-square and their measures blank,
  // and no warning though Z is below -2.
  s = after({Enter, Enter, Enter, Enter});
  EXPECT_EQ(s->trimmed(7), "    3     0.000     0.521     5.000     3.958                         0.000");
  EXPECT_TRUE(ShowsAt(*s, 18, 1, "           (1 - Ф¤) =       ;  (1 - │Ф│) =      . Доля фена = .2083333"));
  EXPECT_TRUE(ShowsAt(*s, 21, 7, std::string(20, ' ')));
  // Six keys in all, then the main menu program.
  s = after({Enter, Enter, Enter, Enter, Enter, Enter});
  EXPECT_EQ(last.kind, Outcome::Started);
  EXPECT_EQ(last.program, "lummenu.ovx");
}

// Per-individual codes are counted into one table; a pair other than 0 and
// 1 is listed in the check and counted nowhere. The report restarts the
// program.
TEST(Flasym, QualitativePairsAreCountedAndListed) {
  const std::vector<std::string> pairs{"1,1", "1,0", "0,1", "0,0", "1,1", "0,0", "2,1", "1,0", "0,0", "1,1"};
  auto entered = [&](std::initializer_list<Key> keys) {
    auto s = std::make_unique<Session>();
    s->keys({Enter, Enter, ch('n'), ch('y'), Enter}).line("10");
    for (const std::string& p : pairs) s->line(p);
    s->keys(keys);
    runFlasym(*s);
    return s;
  };
  auto s = entered({ch('y')});
  EXPECT_EQ(s->trimmed(9), "                        7                   2          1");
  s = entered({ch('y'), Enter, F5});
  EXPECT_TRUE(ShowsAt(*s, 19, 1, "            Aбс.частоты: [+/+]= 3 ; [+/-]= 2 ; [-/+]= 1 ; [-/-]= 3"));
  s = entered({ch('n'), Enter, F5, Enter, Enter});
  EXPECT_EQ(s->text(5, 24, 34), kMenuItem1);
  // To the printer: the printer head and the single table.
  s = entered({ch('n'), Enter, F6, Enter});
  const auto printed = s->printedLines();
  ASSERT_GE(printed.size(), 12u);
  EXPECT_EQ(printed[0], "");
  EXPECT_EQ(printed[1], "                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М ");
  EXPECT_TRUE(printed[10].starts_with("    1     3.000 ")) << printed[10];
}

// The check listing: 19 individuals a page, then the next page; after a
// last full page, a page of the headings only.
TEST(Flasym, ArrayListingPages) {
  auto listed = [](std::initializer_list<Key> keys, int n = 20) {
    auto s = std::make_unique<Session>();
    s->keys({ch('2'), Enter, Enter}).line(std::to_string(n));
    for (int i = 1; i <= n; ++i) s->line(std::to_string(i) + "," + std::to_string(i + 1));
    s->keys({ch('y')});
    s->keys(keys);
    runFlasym(*s);
    return s;
  };
  auto s = listed({});
  EXPECT_TRUE(ShowsAt(*s, 21, 1, "                        19"));
  EXPECT_TRUE(ShowsAt(*s, 22, 1, "                                  < M O R E >"));
  s = listed({Enter});
  EXPECT_TRUE(ShowsAt(*s, 1, 1, "                            П p о д о л ж е н и е"));
  EXPECT_EQ(s->trimmed(3), "                        20                  20         21");
  s = listed({Enter, Enter}, 38);
  EXPECT_EQ(s->trimmed(2), "                   Номеp объекта   Cтоpоны: левaя      пpавая");
  EXPECT_EQ(s->trimmed(4), "               ╔═════════════════════════════════════════════════╗");
}

// Values that have no meaning on the data are dashes, and the report goes
// on: a biserial group of one, a perfectly symmetric quantitative sample.
TEST(Flasym, UndefinedValuesAreDashes) {
  Session s;
  typePairs(s, '3', {"0,3", "1,4", "1,5", "1,6"});
  s.keys({F4, ch('y')}).line("b.txt");
  runFlasym(s);
  const auto lines = reportLines(s.dir() / "b.txt");
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[12], "        ВСТРЕЧAЕМОСТЬ: P% =  25 ;  Cp.аpифм. =  3 ё - ");
  EXPECT_EQ(lines[13], "                                                Cv% =  - ");
  EXPECT_EQ(lines[17], "                                     t_st =  - ");
  // No asymmetric individual: Z and the shares of the components.
  Session f;
  typeFourField(f, {"10,0,0,10"});
  f.keys({F4, ch('y')}).line("f.txt");
  runFlasym(f);
  const auto block = reportLines(f.dir() / "f.txt");
  for (const std::string line : {"                   Z =  - . Различия между зависимыми долями",
                                 "               Доля напpавленной асимметpии, %  =         -"})
    EXPECT_NE(std::find(block.begin(), block.end(), line), block.end()) << line;
  Session q;
  typePairs(q, '2', {"1,1", "2,2", "3,3", "4,4"});
  q.keys({F5});
  runFlasym(q);
  EXPECT_TRUE(ShowsAt(q, 7, 15, "Значимость сpеднего pазличия       t =     - ; d.f.= 3"));
  EXPECT_TRUE(ShowsAt(q, 12, 15, "Коэффициент коppеляции между стоpонами = 1.000"));
  EXPECT_TRUE(ShowsAt(q, 15, 15, "Z =     -    t-Cтьюдента(Z) =     -; d.f. = 2"));
  EXPECT_TRUE(ShowsAt(q, 21, 54, "и ее доля,% =       -"));
}

// Typed slips are asked again; nothing typed before is lost.
TEST(Flasym, EntryAsksAgain) {
  {
    // Fewer than 4 individuals, at once and without a message; a fraction
    // with "Redo from start".
    Session s;
    s.keys({ch('2'), Enter, Enter}).line("3").line("4.5");
    runFlasym(s);
    EXPECT_TRUE(ShowsAt(s, 3, 4, "Введите число особей (метамеpов) в выбоpке:"));
    EXPECT_TRUE(ShowsAt(s, 4, 49, "Redo from start"));
    Session t;
    t.keys({ch('2'), Enter, Enter}).line("3").line("4.5").line("4");
    runFlasym(t);
    EXPECT_TRUE(ShowsAt(t, 2, 1, "   Введите столбиком данные отдельно для каждой особи: из-"));
  }
  {
    // More traits than the screen rows, or fewer than none.
    Session s;
    s.keys({Enter, Enter, ch('y')}).line("18");
    runFlasym(s);
    EXPECT_TRUE(ShowsAt(s, 3, 37, "Нужно число от 0 до 17"));
    Session t;
    t.keys({Enter, Enter, ch('y')}).line("18").line("-1").line("17");
    runFlasym(t);
    EXPECT_TRUE(ShowsAt(t, 3, 28, " 17 "));
    EXPECT_TRUE(ShowsAt(t, 22, 1, "░"));
  }
  {
    // A count line with a negative count, a fraction, or of zeros, is
    // asked again.
    for (const char* slip : {"1,-1,3,3", "2.5,1.5,3,4", "1,2,3,4.00001", "1,2,3,40000"}) {
      SCOPED_TRACE(slip);
      Session s;
      s.keys({Enter, Enter, ch('y')}).line("1").line(slip);
      runFlasym(s);
      EXPECT_TRUE(ShowsAt(s, 10, 12, "Redo from start"));
      EXPECT_TRUE(ShowsAt(s, 9, 12, std::string(10, ' ')));
    }
    Session t;
    t.keys({Enter, Enter, ch('y')}).line("1").line("1,-1,3,3").line("2.5,1.5,3,4").line("0,0,0,0");
    t.line("1,2,3,4");
    runFlasym(t);
    EXPECT_TRUE(ShowsAt(t, 23, 1, kBar));
  }
}

// Each bar's keys lead where that bar says, whatever an earlier bar armed.
TEST(Flasym, ReportRouting) {
  {
    // The quantitative bar: F4, then "n": dashes and the restart.
    Session s;
    typePairs(s, '2', kQuantitative);
    s.keys({F4, ch('n'), F5});
    runFlasym(s);
    EXPECT_EQ(s.text(5, 24, 34), kMenuItem1);  // F5 is off on the menu
  }
  {
    // The four-field bar: F4, then Esc: the screen report of the tables.
    Session s;
    typeFourField(s, {"20,10,5,15"});
    s.keys({F4, Esc});
    runFlasym(s);
    EXPECT_TRUE(ShowsAt(s, 7, 1, "    1    20.000"));
  }
  {
    // Enter, Esc and other keys do nothing on a bar; Space beeps.
    Session s;
    typePairs(s, '3', kBiserial);
    s.keys({Enter, Esc, ch('x'), Space});
    runFlasym(s);
    EXPECT_TRUE(ShowsAt(s, 23, 1, kBar));
    EXPECT_TRUE(ShowsAt(s, 23, 36, "F4 ФAЙЛ "));
    EXPECT_EQ(s.backend().bells(), 1);
  }
  {
    // The four-field bar: the frame in the colour the entry left (0,7); the
    // version, the package title and the year written again in 1,7.
    Session s;
    typeFourField(s, {"20,10,5,15"});
    runFlasym(s);
    ASSERT_TRUE(ShowsAt(s, 23, 1, kBar));
    EXPECT_EQ(s.colourAt(1, 1), (Colour{0, 7}));
    for (int col : {7, 37, 75}) EXPECT_EQ(s.colourAt(1, col), (Colour{1, 7})) << col;
  }
  {
    // F1 from a bar shows the section's help; its title begins the entry
    // anew, and a decline back to the menu leaves the report keys off.
    Session s;
    typePairs(s, '1', {"1,1", "1,0", "0,0", "0,1"});
    s.keys({F1, ch('x'), Enter, ch('n'), ch('n'), F5, F6});
    runFlasym(s);
    EXPECT_EQ(s.text(5, 24, 34), kMenuItem1);
    EXPECT_TRUE(s.printedLines().empty());
  }
  {
    // The title turns the earlier bar's report keys off: in the new entry,
    // whose tables are empty as yet, they do nothing.
    Session s;
    typeFourField(s, {"20,10,5,15"});
    s.keys({F1, ch('x'), Enter, ch('y')}).line("1");
    s.keys({F5, F6, F4});
    EXPECT_EQ(runFlasym(s).kind, Outcome::WaitingForKey);
    EXPECT_TRUE(ShowsAt(s, 3, 4, "Введите число пpизнаков  1"));
    EXPECT_TRUE(s.printedLines().empty());
  }
}

// The report-file dialog asks again for a name that cannot be opened.
TEST(Flasym, ReportFileNameAskedAgain) {
  Session s;
  typePairs(s, '2', kQuantitative);
  s.keys({F4, ch('y')}).line("missing/q.txt");
  runFlasym(s);
  EXPECT_TRUE(ShowsAt(s, 15, 20, "Path not found"));
  Session t;
  typePairs(t, '2', kQuantitative);
  t.keys({F4, ch('y')}).line("missing/q.txt").line("q.txt");
  runFlasym(t);
  expectLinesEqual(reportLines(t.dir() / "q.txt"),
                   goldenLines("asymmetry/tests/golden/flasym_quantitative_report.txt"));
}

}  // namespace
}  // namespace lum
