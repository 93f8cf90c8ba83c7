#include "polyst2.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "testing/key_roads.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

// The script has to be queued before this call; screen text, printed lines and files are read
// after it.
Outcome runPolyst2(Session& s) { return s.run(RunPolyst2, "POLYST2"); }

// counts[t][P]: the counts of trait t in population P.
using Counts = std::vector<std::vector<std::vector<int>>>;

// Enter on the start screen, the two counts, then every trait's number of
// phenes and the counts of each population, each confirmed with "y".
Session& typeEntry(Session& s, const Counts& counts) {
  s.keys({Enter});
  // Populations come first, then traits: 16 traits of two populations type "2" and "16". counts
  // must hold at least one trait, and its traits must agree on the number of populations.
  s.line(std::to_string(counts[0].size())).line(std::to_string(counts.size()));
  for (const auto& trait : counts) {
    // The first population stands for the whole trait, so the populations of a trait need equally
    // long rows; otherwise the lines typed below fall out of step with the prompts.
    s.line(std::to_string(trait[0].size()));
    for (const auto& population : trait) {
      for (int c : population) s.line(std::to_string(c));
      // Answers the check that follows a population's counts; "n" here would ask for the same
      // counts again.
      s.keys({ch('y')});
    }
  }
  return s;
}

// Two populations, two traits: (3 0) / (1 3) and (1 1 1) / (2 2 2).
const Counts kTwoTraits = {{{3, 0}, {1, 3}}, {{1, 1, 1}, {2, 2, 2}}};

// The Russian literals mix in Latin look-alike letters, and the comparisons are exact. Copy them
// when editing; a retyped word can look the same and still fail.
const std::string kStartTitle = "  (полный, cтандаpтный pасчет) ";
const std::string kDone = "        Ввод закончен!";
const std::string kMuQuestion = "  Нужен ли pасчет сpеднего числа фенов ('Мю')? (Y/N)";
const std::string kRQuestion = "  Вычислять показатель cходства (r) ? (Y/N)";
const std::string kBar = "       Ваpианты вывода инфоpмации:";

// A road that must end by starting polymix.ovx, where At expects a text at a row and column
// instead.
KeyRoad ToPolymix(const char* name, bool data, std::vector<Key> keys) {
  return Starts(name, data, std::move(keys), "polymix.ovx");
}

// A road with its data flag false starts at the start screen. With true, kTwoTraits is already
// entered and the keys begin at the Mu question, so {ch('n')} leads to the r question and
// {ch('y'), ch('n')} to the part-1 bar.
TEST(Polyst2, KeysLeadWhereTheScreensSay) {
  CheckKeyRoads(
      {
          At("start screen", false, {}, 7, 24, kStartTitle),
          ToPolymix("esc on the start screen", false, {Esc}),
          ToPolymix("f7 on the start screen", false, {F7}),
          At("help", false, {F1}, 2, 4, " В этом пpогpаммном блоке"),
          At("help back to the start screen", false, {F1, ch('x')}, 7, 24, kStartTitle),
          At("other keys on the start screen", false, {ch('x'), Space, Down}, 7, 24, kStartTitle),
          At("enter: the counts", false, {Enter}, 3, 4, "Введите число сpавниваемых популяций "),
          At("f1 in the count entry", false, {Enter, ch('2'), F1}, 1, 68, "[ H E L P ]"),
          ToPolymix("f7 in the count entry", false, {Enter, F7}),
          At("mu question", true, {}, 15, 16, kMuQuestion),
          At("enter at the mu question is ignored", true, {Enter}, 15, 16, kMuQuestion),
          At("mu question n: the r question", true, {ch('n')}, 12, 16, kRQuestion),
          At("part-1 bar", true, {ch('y'), ch('n')}, 23, 1, kBar),
          At("esc on the part-1 bar does nothing", true, {ch('y'), ch('n'), Esc, Enter, Space}, 23, 1, kBar),
          At("f1 on the part-1 bar", true, {ch('y'), ch('n'), F1}, 1, 68, "[ H E L P ]"),
          ToPolymix("f7 on the part-1 bar", true, {ch('y'), ch('n'), F7}),
          At("file question declined", true, {ch('y'), ch('n'), F4, ch('n')}, 15, 16, kMuQuestion),
          ToPolymix("r question n", true, {ch('n'), ch('n')}),
          At("r question ignores enter", true, {ch('n'), Enter, Space}, 12, 16, kRQuestion),
          At("enter at the brief question: brief", true, {ch('n'), ch('y'), Enter}, 23, 1, kBar),
          At("f1 is off on the part-2 bar", true, {ch('n'), ch('y'), Esc, F1}, 23, 1, kBar),
          ToPolymix("f7 on the part-2 bar", true, {ch('n'), ch('y'), ch('n'), F7}),
          At("part-2 file question declined", true, {ch('n'), ch('y'), ch('n'), F4, Esc}, 15, 16,
             kMuQuestion),
          ToPolymix("part-2 screen report ends in polymix", true, {ch('n'), ch('y'), ch('n'), F5, Space}),
          ToPolymix("part-2 printer report ends in polymix", true, {ch('n'), ch('y'), ch('n'), F6, Space}),
      },
      [](Session& s, bool data) {
        // Typed ahead of the road's own keys, so those must not repeat the entry.
        if (data) typeEntry(s, kTwoTraits);
      },
      RunPolyst2, "POLYST2");
}

// 0 and 1 populations and 0 traits are asked again without a word; a
// negative count gets a message beside the field; K(t) of 0, 1 and above
// 20 clears the screen and asks again, 20 is taken.
TEST(Polyst2, CountEntryAsksAgain) {
  Session s;
  // None of the three lines is taken, so all of them answer the first prompt, the number of
  // populations.
  s.keys({Enter}).line("0").line("1").line("-2");
  runPolyst2(s);
  EXPECT_EQ(s.text(3, 42, 4), "    ");
  EXPECT_EQ(s.text(3, 48, 17), "Не может быть < 0");

  Session t;
  t.keys({Enter}).line("2").line("0").line("1.5").line("1").line("21").line("1").line("0");
  runPolyst2(t);
  EXPECT_EQ(t.text(3, 4, 37), " Введите число фенов по пpизнаку  1  ");
  // Column 38 is the trait number: the text starts at column 4 and the "1" is its 35th character.
  EXPECT_EQ(t.colourAt(3, 38), (Colour{12, 7}));
  EXPECT_EQ(t.trimmed(4), "");

  Session u;
  // Two populations and one trait; 21 phenes are refused and 20 accepted, so the prompt moves on
  // to the first count.
  u.keys({Enter}).line("2").line("1").line("21").line("20");
  runPolyst2(u);
  EXPECT_EQ(u.trimmed(4), "    По пpизнаку  1  в популяции  1  введите абсолютные частоты для:");
  EXPECT_EQ(u.trimmed(5), "                     фенa  1");
}

// One message at a time: "Redo from start" after a negative count takes
// the message's place, and a count asked again without a word takes down
// the message before it.
TEST(Polyst2, CountMessagesShowOneAtATime) {
  const std::string negative = "Не может быть < 0";
  struct Case {
    std::vector<std::string> lines;
    std::string beside;  // at (3,48), two columns after the field, 17 columns
    std::string under;   // at (4,42)
  } cases[] = {
      {{"-2", "abc"}, "", "Redo from start"},
      {{"abc", "-2"}, negative, ""},
      {{"-2", "1"}, "", ""},
      {{"abc", "0"}, "", ""},
      {{"2", "1", "-3", "abc"}, "", "Redo from start"},  // the phenes of trait 1
      {{"2", "1", "abc", "-3"}, negative, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    Session s;
    s.keys({Enter});
    for (const std::string& line : c.lines) s.line(line);
    runPolyst2(s);
    EXPECT_EQ(s.text(3, 42, 4), "    ");
    EXPECT_EQ(s.text(3, 48, 17), c.beside.empty() ? std::string(17, ' ') : c.beside);
    EXPECT_EQ(s.colourAt(3, 48), (Colour{1, 7}));
    EXPECT_EQ(s.text(4, 42, 15), c.under.empty() ? std::string(15, ' ') : c.under);
  }
}

// "n" at the check repeats the counts of that population only; an empty line
// is 0; a line of two values is asked again.
TEST(Polyst2, CheckRepeatsThePopulation) {
  Session s;
  s.keys({Enter}).line("2").line("1").line("2");
  // The check has to pass over "x" and act on "n", which drops (5, 5).
  s.line("5").line("5").keys({ch('x'), ch('n')});
  s.line("3").line("").keys({ch('y')});
  // "1,2" is refused whole, leaving 1 and 3 as the counts. Enter confirms the check just as "y"
  // does; were it ignored, the keys queued next would each answer the wrong question.
  s.line("1,2").line("1").line("3").keys({Enter});
  s.keys({ch('y'), ch('n'), F5});
  runPolyst2(s);
  // (3, 0): all on one phene, Mu = 1; the counts typed first (5, 5) are gone.
  EXPECT_EQ(s.text(3, 1, 46), "    1            1.000ё 0.577    0.5000ё0.2887");
}

// A part-1 file report and a part-2 file report to the same name: one file
// with two heads.
TEST(Polyst2, FileReportsOfBothParts) {
  Session s;
  typeEntry(s, kTwoTraits);
  // "y" asks for Mu, "n" declines brief output, F4 picks the file and "y" confirms it before the
  // name is typed.
  s.keys({ch('y'), ch('n'), F4, ch('y')}).line("report.txt");
  // After the first report the program stands at the r question, so the same keys now drive part
  // 2. The second report must add to the file, not replace it.
  s.keys({ch('y'), ch('n'), F4, ch('y')}).line("report.txt");
  const Outcome o = runPolyst2(s);
  EXPECT_EQ(o.program, "polymix.ovx");
  expectLinesEqual(reportLines(s.dir() / "report.txt"),
                   goldenLines("indices/tests/golden/polyst2_file_report.txt"));
}

// Brief output: the file gets the population box and the means, and per
// pair the heading line, an empty line and the summary.
TEST(Polyst2, BriefFileReports) {
  Session s;
  typeEntry(s, kTwoTraits);
  s.keys({ch('y'), ch('y'), F4, ch('y')}).line("report.txt");
  s.keys({ch('y'), ch('y'), F4, ch('y')}).line("report.txt");
  runPolyst2(s);
  // Population 1 has Mu 1 and 3, mean 2, with error .57735 / 2 = .2886751. Population 2 has
  // 1.866025 and 3, mean 2.433013. For the pair, r is (.5 + 1) / 2 = .75, and d.f. adds up as 1 +
  // 2 = 3.
  const std::vector<std::string> expected = {
      "03-14-1995      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ   Л  У  М    09:26:53",
      "",
      "                                                   ┌──────────────┐",
      "                                                   │Популяция:  1 │",
      "                                                   └──────────────┘",
      "",
      "                 Сpеднее Mu      =  2 ",
      "                 Cpедн.ошибка Mu =  .2886751 ",
      "                 Сpeднее h       =  0 ",
      "                 Сpедн.ошибка h  =  .1443376 ",
      "",
      "                                                   ┌──────────────┐",
      "                                                   │Популяция:  2 │",
      "                                                   └──────────────┘",
      "",
      "                 Сpеднее Mu      =  2.433013 ",
      "                 Cpедн.ошибка Mu =  .125 ",
      "                 Сpeднее h       = -.2165064 ",
      "                 Сpедн.ошибка h  =  6.249999E-02 ",
      "",
      "03-14-1995      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ   Л  У  М    09:26:53",
      "",
      "                    СPAВНИВAЕМЫЕ ПОПУЛЯЦИИ   1  -  2 ",
      "",
      "",
      "                 Сpедний показатель сходства  r =  .75 ",
      "                 Кpитеpий идентичности        I =  4.285714 ",
      "                 Число степеней свободы    d.f. =  3 ",
      "",
  };
  expectLinesEqual(reportLines(s.dir() / "report.txt"), expected);
}

// A part-1 file report followed by "n" at the r question: the file is whole.
TEST(Polyst2, PartOneFileIsCompleteWhenPartTwoIsDeclined) {
  // Both ways out of the r question are tried, each in a fresh session with its own file.
  for (const Key& leave : {ch('n'), F7}) {
    Session s;
    typeEntry(s, kTwoTraits);
    s.keys({ch('y'), ch('y'), F4, ch('y')}).line("report.txt");
    s.keys({leave});
    EXPECT_EQ(runPolyst2(s).program, "polymix.ovx");
    const auto lines = reportLines(s.dir() / "report.txt");
    // Two head lines and nine for each population make 20. The assert also keeps the index below
    // within the vector.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[18], "                 Сpедн.ошибка h  =  6.249999E-02 ");
  }
}

TEST(Polyst2, PrinterReports) {
  Session s;
  typeEntry(s, kTwoTraits);
  // Space follows each F6 to get past the wait after printing; the second "y" then answers the r
  // question.
  s.keys({ch('y'), ch('n'), F6, Space, ch('y'), ch('n'), F6, Space});
  EXPECT_EQ(runPolyst2(s).program, "polymix.ovx");
  // Trait 1 of population 2, counts (1, 3), gives (0.5 + 0.866)^2 = 1.866 and h = 1 - 1.866 / 2 =
  // 0.067. Equal counts, as in trait 2, give the full 3 phenes with zero errors. The heads hold a
  // fixed date and time, so the session's clock must stand still.
  const std::vector<std::string> expected = {
      "",
      "                  ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М ",
      "03-14-1995----------------------------------------------------09:26:53",
      "                                    Популяция: 1 ",
      "",
      "   Пpизнак       Mu ё Smu          h ё Sh",
      "      1         1.000ё 0.577      0.5000ё0.2887",
      "      2         3.000ё 0.000      0.0000ё0.0000",
      "",
      "                 Сpеднее Mu      =  2 ",
      "                 Cpедн.ошибка Mu =  .2886751 ",
      "                 Сpeднее h       =  0 ",
      "                 Сpедн.ошибка h  =  .1443376 ",
      "",
      "                                    Популяция: 2 ",
      "",
      "   Пpизнак       Mu ё Smu          h ё Sh",
      "      1         1.866ё 0.250      0.0670ё0.1250",
      "      2         3.000ё 0.000      0.0000ё0.0000",
      "",
      "                 Сpеднее Mu      =  2.433013 ",
      "                 Cpедн.ошибка Mu =  .125 ",
      "                 Сpeднее h       = -.2165064 ",
      "                 Сpедн.ошибка h  =  6.249999E-02 ",
      "",
      "",
      "                   СPAВНИВAЕМЫЕ ПОПУЛЯЦИИ   1  -  2 ",
      "",
      "        Пpизнак         r  ё  Sr       кpитеpий I       d.f",
      "           1        0.5000 ё 0.2165       4.286          1 ",
      "           2        1.0000 ё 0.0000       0.000          2 ",
      "",
      "",
      "                   Сpедний показатель сходства  r =  .75 ",
      "                   Кpитеpий идентичности        I =  4.285714 ",
      "                   Число степеней свободы    d.f. =  3 ",
      "",
  };
  expectLinesEqual(s.printedLines(), expected);
}

// 16 traits: 15 rows, "M O R E", then the heading again and the 16th row on
// row 3; in part 2, 15 traits: 14 rows, the pause, the 15th on row 4.
TEST(Polyst2, ScreenReportsPause) {
  Counts many;
  // Identical traits make the means equal the single values, so 1.866025 is expected below
  // whatever the number of traits.
  for (int t = 0; t < 16; ++t) many.push_back({{1, 3}, {2, 2}});
  Session s;
  typeEntry(s, many);
  s.keys({ch('y'), ch('n'), F5});
  runPolyst2(s);
  // Trait t stands on row t + 2 here, which puts the 15th on row 17.
  EXPECT_EQ(s.text(17, 4, 4), " 15 ");
  EXPECT_EQ(s.text(23, 38, 7), "M O R E");
  EXPECT_EQ(s.colourAt(23, 38), (Colour{5, 7}));
  EXPECT_EQ(s.text(2, 55, 12), "Популяция: 1");

  Session t;
  typeEntry(t, many);
  // The same script plus Space, which leaves the pause and shows the second page.
  t.keys({ch('y'), ch('n'), F5, Space});
  runPolyst2(t);
  EXPECT_EQ(t.text(3, 4, 4), " 16 ");
  EXPECT_EQ(t.trimmed(4), "");
  EXPECT_EQ(t.trimmed(5), "                 Сpеднее Mu      =  1.866025");

  Counts fifteen(many.begin(), many.begin() + 15);
  Session u;
  typeEntry(u, fifteen);
  // "n" skips part 1, "y" asks for r and "n" declines brief output. Trait t now stands on row t +
  // 3, so row 17 is already reached by the 14th.
  u.keys({ch('n'), ch('y'), ch('n'), F5});
  runPolyst2(u);
  EXPECT_EQ(u.trimmed(1), "                        СPAВНИВAЕМЫЕ ПОПУЛЯЦИИ   1  -  2");
  EXPECT_EQ(u.colourAt(1, 25), (Colour{5, 7}));
  EXPECT_EQ(u.text(17, 9, 4), " 14 ");
  EXPECT_EQ(u.text(23, 38, 7), "M O R E");

  Session v;
  typeEntry(v, fifteen);
  v.keys({ch('n'), ch('y'), ch('n'), F5, Space});
  runPolyst2(v);
  // The repeated heading starts further right than the one on the first page, so the two checks
  // can't share a string.
  EXPECT_EQ(v.trimmed(1), "                          СPAВНИВAЕМЫЕ ПОПУЛЯЦИИ   1  -  2");
  EXPECT_EQ(v.text(4, 9, 4), " 15 ");
}

// Brief screen output: the box and the four means from row 4.
TEST(Polyst2, BriefScreenReport) {
  Session s;
  typeEntry(s, kTwoTraits);
  // The second "y" chooses brief output; F5 needs neither the confirmation nor the name that F4
  // asks for.
  s.keys({ch('y'), ch('y'), F5});
  runPolyst2(s);
  // The number is spaced differently from the box in the file report, which has "Популяция:  1 ".
  EXPECT_EQ(s.trimmed(2), "                                                     │Популяция: 1  │");
  EXPECT_EQ(s.trimmed(4), "                 Сpеднее Mu      =  2");
  EXPECT_EQ(s.trimmed(7), "                 Сpедн.ошибка h  =  .1443376");
}

TEST(Polyst2, ZeroSumOfCountsIsTheStandardFailure) {
  Session s;
  // Population 1 sums to 0 while population 2 is valid. Nothing is queued after the entry, so the
  // failure has to come before the Mu question is answered.
  typeEntry(s, {{{0, 0}, {1, 1}}});
  const Outcome o = runPolyst2(s);
  EXPECT_EQ(o.kind, Outcome::Failed);
  EXPECT_EQ(o.error, ErrorKind::DivisionByZero);
}

}  // namespace
}  // namespace lum
