#include "gendist.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "testing/session.h"

namespace lum::gendist {
namespace {

using namespace lum::testing;

Outcome runGendist(Session& s) { return s.run(RunGendist, "GENDIST"); }

// Three populations, two typed loci (2 and 3 alleles) and one monomorphic
// locus: every allele confirmed with "y".
void typeThreePopulations(Session& s) {
  s.line("3").line("3").line("1");
  s.line("2");
  for (const char* f : {".6", ".2", "1"}) s.line(f);
  s.keys({ch('y')});
  for (const char* f : {".4", ".8", "0"}) s.line(f);
  s.keys({ch('y')});
  s.line("3");
  for (const char* row : {".5 .1 0", ".3 .1 .5", ".2 .8 .5"}) {
    std::istringstream in(row);
    std::string f;
    while (in >> f) s.line(f);
    s.keys({ch('y')});
  }
}

TEST(Gendist, CountsScreenInTallFrameAndCountRetries) {
  Session s;
  s.line("abc");
  EXPECT_EQ(runGendist(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(1, 7, 13), "♦Version 3.0♦");
  EXPECT_EQ(s.text(1, 36, 9), "☼ Л У М ☼");
  EXPECT_EQ(s.text(1, 75, 4), "1995");
  EXPECT_EQ(s.text(23, 1), "╚" + repeat("═", 78) + "╝");
  EXPECT_EQ(s.text(22, 1, 1), "║");
  EXPECT_EQ(s.text(3, 4, 37), "Введите число сpавниваемых популяций ");
  EXPECT_EQ(s.colourAt(3, 4), (Colour{1, 7}));
  EXPECT_EQ(s.colourAt(3, 42), (Colour{0, 3}));
  EXPECT_EQ(s.text(4, 42, 15), "Redo from start");

  // A fraction or a value past 16 bits is no count either; the message goes
  // when a count is taken.
  for (const char* typed : {"2.5", "70000"}) {
    Session t;
    t.line(typed);
    runGendist(t);
    EXPECT_EQ(t.text(4, 42, 15), "Redo from start") << typed;
  }
  Session u;
  u.line("abc").line("2").line("1");
  runGendist(u);
  EXPECT_EQ(u.text(4, 42, 15), "               ");
  EXPECT_EQ(u.text(5, 4, 35), "Введите число пpизнаков (локусов)  ");
  EXPECT_EQ(u.text(7, 4, 36), "Введите число мономоpфных пpизнаков ");
}

TEST(Gendist, FrequencyEntryRefusesCountsAndRepeatsAnAllele) {
  Session s;
  s.line("2").line("1").line("0").line("2").line("1.5");
  EXPECT_EQ(runGendist(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.trimmed(3), "   Введите число фенов (аллелей) по пpизнаку 1 :   2");
  EXPECT_EQ(s.colourAt(3, 46), (Colour{12, 7}));
  EXPECT_EQ(s.text(3, 52, 1), "2");
  EXPECT_EQ(s.trimmed(4), "   Введите частоcть фена (аллеля)  1 , пpизнака 1  в");
  EXPECT_EQ(s.trimmed(5), "       выбоpке  1 : 1.5");
  // The message, and the same population's prompt on that line.
  EXPECT_EQ(s.trimmed(6), " Вводите частости, а не частоты!       выбоpке  1 :");

  // 1 is taken; "N" asks the same allele again and its row is retyped, so
  // the data hold two rows of .5: identity 1, distances 0, two allele rows.
  auto typeRepeated = [](Session& t) {
    t.line("2").line("1").line("0").line("2").line("1.5").line("1").line("0");
    t.keys({ch('x'), ch('N')});
    t.line(".5").line(".5").keys({ch('y')});
    t.line(".5").line(".5").keys({Enter});
    t.keys({Space, Enter, Esc, F5});
  };
  Session t;
  typeRepeated(t);
  EXPECT_EQ(runGendist(t).kind, Outcome::WaitingForKey);
  EXPECT_EQ(t.backend().bells(), 2);  // Space and Enter on the waiting screen
  EXPECT_EQ(t.trimmed(5), " 1   -         0");
  EXPECT_EQ(t.trimmed(7), " 2   1         -");
  Session u;
  typeRepeated(u);
  u.keys({Space});
  runGendist(u);
  EXPECT_EQ(u.trimmed(6), " 1   -        0");
  EXPECT_EQ(u.trimmed(8), " 2  1          -");
  EXPECT_EQ(u.trimmed(10), "     Расчет пpоведен по  2  фенам (аллелям)  1  пpизнаков (локусов)");
  EXPECT_EQ(u.trimmed(11), "                   0  пpизнаков (локусов) - мономоpфны");
}

TEST(Gendist, WaitingScreen) {
  Session s;
  s.line("2").line("0").line("0");
  EXPECT_EQ(runGendist(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(12, 20, 40), "              Ввод закончен!            ");
  EXPECT_EQ(s.text(23, 1, 34), "   Ваpианты вывода инфоpмации :   ");
  EXPECT_EQ(s.colourAt(23, 1), (Colour{0, 7}));
  EXPECT_EQ(s.text(23, 36, 2), "F4");
  EXPECT_EQ(s.text(22, 1, 1), "╚");
  EXPECT_EQ(s.text(1, 7, 13), "♦Version 3.0♦");
}

TEST(Gendist, FileReportMatchesGolden) {
  Session s;
  typeThreePopulations(s);
  s.keys({F4, Space, ch('y')}).line("report.txt");
  const Outcome o = runGendist(s);
  ASSERT_EQ(o.kind, Outcome::Started);
  EXPECT_EQ(o.program, "mmdiv.ovx");
  EXPECT_EQ(s.backend().bells(), 1);
  expectLinesEqual(reportLines(s.dir() / "report.txt"),
                   goldenLines("distances/tests/golden/gendist_file_report.txt"));
  EXPECT_EQ(s.colourAt(1, 1), (Colour{7, 0}));
}

TEST(Gendist, ReportAgainOnTheSameDataShowsTheSameValues) {
  Session first;
  typeThreePopulations(first);
  first.keys({F5});
  EXPECT_EQ(runGendist(first).kind, Outcome::WaitingForKey);
  EXPECT_EQ(first.trimmed(1), "   Cтандаpтные дистанции M.Nei над, показатели сходства - под диагональю");
  EXPECT_EQ(first.trimmed(3), "       1         2         3");
  EXPECT_EQ(first.trimmed(7), " 2   .797      -         .382");

  // F5 at the screen report's key wait starts it again: the monomorphic row
  // is not added a second time.
  Session again;
  typeThreePopulations(again);
  again.keys({F5, F5});
  runGendist(again);
  EXPECT_EQ(again.snapshot(), first.snapshot());

  // A third report, to the file, still matches the one made first.
  Session third;
  typeThreePopulations(third);
  third.keys({F5, F5, Space, F4, ch('y')}).line("again.txt");
  EXPECT_EQ(runGendist(third).kind, Outcome::Started);
  expectLinesEqual(reportLines(third.dir() / "again.txt"),
                   goldenLines("distances/tests/golden/gendist_file_report.txt"));
}

TEST(Gendist, ScreenReportThenMmdiv) {
  Session s;
  typeThreePopulations(s);
  s.keys({F5, Space});
  runGendist(s);
  EXPECT_EQ(s.trimmed(1), "                 Дистанции Роджеpса над диагональю");
  EXPECT_EQ(s.trimmed(2), "                  1-D (cходство) под диагональю");
  EXPECT_EQ(s.trimmed(4), "      1         2         3");
  EXPECT_EQ(s.trimmed(8), " 2  .69        -        .387");
  EXPECT_EQ(s.trimmed(12), "     Расчет пpоведен по  6  фенам (аллелям)  3  пpизнаков (локусов)");
  EXPECT_EQ(s.trimmed(13), "                   1  пpизнаков (локусов) - мономоpфны");

  Session t;
  typeThreePopulations(t);
  t.keys({F5, Space, Space});
  const Outcome o = runGendist(t);
  EXPECT_EQ(o.kind, Outcome::Started);
  EXPECT_EQ(o.program, "mmdiv.ovx");
  EXPECT_EQ(t.trimmed(1), "");
}

TEST(Gendist, RowsPastTheEightiethColumnGoOnWhereTheLongLineWould) {
  // Ten populations of one allele each: identity 1, distances 0. Population
  // 9 and 10 of a row stand at columns 85 and 95 of the report line, that
  // is at columns 5 and 15 of the same continuation row.
  auto typeTen = [](Session& s) {
    s.line("10").line("1").line("0").line("1");
    for (int p = 1; p <= 10; ++p) s.line(".5");
    s.keys({ch('y')});
  };
  Session s;
  typeTen(s);
  s.keys({F5});
  EXPECT_EQ(runGendist(s).kind, Outcome::WaitingForKey);
  // The screen has scrolled: the last two populations are on rows 18 to 22.
  EXPECT_EQ(s.trimmed(18), " 9   1         1         1         1         1         1         1         1");
  EXPECT_EQ(s.trimmed(19), "     -         0");
  EXPECT_EQ(s.trimmed(21), " 10  1         1         1         1         1         1         1         1");
  EXPECT_EQ(s.trimmed(22), "     1         -");
  Session t;
  typeTen(t);
  t.keys({F6, Enter});
  runGendist(t);
  const std::vector<std::string> printed = t.printedLines();
  ASSERT_GE(printed.size(), 7u);
  // A paper row that the line goes on from is 80 columns wide.
  EXPECT_EQ(printed[2], "       1         2         3         4         5         6         7         8  ");
  EXPECT_EQ(printed[3], "       9         10 ");
  EXPECT_EQ(printed[5], " 1   -         0         0         0         0         0         0         0    ");
  EXPECT_EQ(printed[6], "     0         0 ");
}

TEST(Gendist, PrinterReportStartsTheEntryAfresh) {
  Session s;
  typeThreePopulations(s);
  s.keys({F6, Enter});
  EXPECT_EQ(runGendist(s).kind, Outcome::WaitingForKey);
  const std::vector<std::string> printed = s.printedLines();
  ASSERT_EQ(printed.size(), 23u);
  EXPECT_EQ(printed[0], "   Cтандаpтные дистанции M.Nei над, показатели сходства - под диагональю");
  EXPECT_EQ(printed[6], " 2   .797      -         .382 ");
  EXPECT_EQ(printed[10], "                 Дистанции Роджеpса над диагональю");
  EXPECT_EQ(printed[21], "     Расчет пpоведен по  6  фенам (аллелям)  3  пpизнаков (локусов)");
  // The counts screen again, its fields empty, the report keys off.
  EXPECT_EQ(s.text(3, 4, 37), "Введите число сpавниваемых популяций ");
  EXPECT_EQ(s.text(3, 42, 4), "    ");
  EXPECT_FALSE(s.console().isArmed(Slot::F5));
}

TEST(Gendist, FileQuestionNoAndF7) {
  // "n" draws the waiting screen again over the box; its keys still work.
  Session s;
  typeThreePopulations(s);
  s.keys({F4, ch('n')});
  runGendist(s);
  EXPECT_EQ(s.text(12, 20, 40), "              Ввод закончен!            ");
  EXPECT_EQ(s.text(11, 18, 1), "┌");

  Session t;
  typeThreePopulations(t);
  t.keys({F4, Esc, F5});
  runGendist(t);
  EXPECT_EQ(t.trimmed(1), "   Cтандаpтные дистанции M.Nei над, показатели сходства - под диагональю");

  // F7 ends the program and leaves the screen as it was.
  Session u;
  typeThreePopulations(u);
  u.keys({F7});
  EXPECT_EQ(runGendist(u).kind, Outcome::Ended);
  EXPECT_EQ(u.text(12, 20, 40), "              Ввод закончен!            ");
}

TEST(Gendist, UndefinedPairFailsBeforeTheFileIsReplaced) {
  struct Case {
    const char* name;
    std::vector<const char*> lines;
    ErrorKind error;
  };
  const Case cases[] = {
      // No allele in common: identity 0, whose logarithm is undefined.
      {"no common allele",
       {"2", "1", "0", "2", "1", "0", "y", "0", "1", "y"},
       ErrorKind::IllegalFunctionCall},
      // No locus at all: every sum divides by L = 0.
      {"no locus", {"2", "0", "0"}, ErrorKind::DivisionByZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    writeFileBytes(s.dir() / "out.txt", "kept\r\n");
    for (const char* l : c.lines) {
      if (std::string(l) == "y")
        s.keys({ch('y')});
      else
        s.line(l);
    }
    s.keys({F4, ch('y')}).line("out.txt");
    const Outcome o = runGendist(s);
    ASSERT_EQ(o.kind, Outcome::Failed);
    EXPECT_EQ(o.error, c.error);
    EXPECT_EQ(readFileBytes(s.dir() / "out.txt"), "kept\r\n");
  }

  // On the screen nothing of the report appears before the failure.
  Session s;
  s.line("2").line("0").line("0").keys({F5});
  ASSERT_EQ(runGendist(s).kind, Outcome::Failed);
  EXPECT_EQ(s.snapshot().find("Cтандаpтные"), std::string::npos);
}

TEST(Gendist, NegativePopulationCountGivesAnEmptyReport) {
  Session s;
  s.line("-2").line("1").line("0").line("1").keys({ch('y'), F5});
  EXPECT_EQ(runGendist(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.trimmed(1), "   Cтандаpтные дистанции M.Nei над, показатели сходства - под диагональю");
  EXPECT_EQ(s.trimmed(3), "");
}

TEST(Gendist, CountsPastTheTablesAreAskedAgainOnTheirRow) {
  struct Case {
    std::vector<std::string> lines;
    int row;
    std::string message;
  } cases[] = {
      {{"31"}, 3, "Не больше 30 популяций"},
      {{"2", "151"}, 5, "Не больше 150 локусов"},
      {{"2", "3", "-1"}, 7, "Нужно число от 0 до 3"},
      {{"2", "3", "4"}, 7, "Нужно число от 0 до 3"},
  };
  for (const auto& c : cases) {
    Session s;
    for (const auto& l : c.lines) s.line(l);
    EXPECT_EQ(runGendist(s).kind, Outcome::WaitingForKey) << c.message;
    EXPECT_EQ(s.text(c.row, 47, static_cast<int>(utf8ToCp866(c.message).size())), c.message);
    EXPECT_EQ(s.text(c.row, 42, 4), "    ") << c.message;
    EXPECT_EQ(s.screen().row(), c.row) << c.message;
  }
  // 30 populations and 150 loci, all but one monomorphic, are taken.
  Session t;
  t.line("30").line("150").line("149");
  runGendist(t);
  EXPECT_EQ(t.text(3, 4, 41), "Введите число фенов (аллелей) по пpизнаку");
}

TEST(Gendist, AnAlleleCountPastTheRowsLeftIsAskedAgain) {
  // 148 monomorphic loci take 148 of the 150 rows: two are left for the
  // two typed loci.
  Session s;
  s.line("2").line("150").line("148").line("3");
  runGendist(s);
  EXPECT_EQ(s.text(3, 57, 18), "Не больше 2 фенов ");
  EXPECT_EQ(s.text(3, 52, 4), "    ");
  Session t;
  t.line("2").line("150").line("148").line("3").line("2");
  runGendist(t);
  EXPECT_EQ(t.text(3, 52, 2), "2 ");
  EXPECT_EQ(t.trimmed(4), "   Введите частоcть фена (аллеля)  1 , пpизнака 1  в");
}

}  // namespace
}  // namespace lum::gendist
