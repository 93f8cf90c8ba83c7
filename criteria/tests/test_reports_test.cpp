// The four reports on their three targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/cp866.h"
#include "test_program.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runTest(Session& s) { return s.run(RunTest, "TEST"); }

// Three samples of two traits: k 30 10 / 20 10 / 0 40 of n = 40 everywhere
// (a sample without the phene and one with it in every individual).
void writeThreeSamples(const Session& s) {
  writeFileBytes(s.dir() / "k.txt", "30\r\n10\r\n20\r\n10\r\n0\r\n40\r\n");
  writeFileBytes(s.dir() / "n.txt", "40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n");
}

void writeFiles(const Session& s, std::string_view k, std::string_view n) {
  writeFileBytes(s.dir() / "k.txt", std::string(k));
  writeFileBytes(s.dir() / "n.txt", std::string(n));
}

// The title, the data entry and "n": the tests menu.
void toMenu(Session& s, int samples, int traits) {
  s.keys({Enter}).line(std::to_string(samples)).line(std::to_string(traits)).line("k.txt").line("n.txt");
  s.keys({ch('n')});
}

// A test chosen by its letter and confirmed.
void chooseTest(Session& s, char letter) { s.keys({ch(letter), ch('y')}); }

// The three-sample data, the menu and the test confirmed.
void startThreeSampleTest(Session& s, char letter) {
  writeThreeSamples(s);
  toMenu(s, 3, 2);
  chooseTest(s, letter);
}

// The ratio line of the multiple G-test after its report key.
constexpr std::string_view kRatio = ".75,.25";

struct FileCase {
  const char* name;
  char letter;
  const char* golden;
  double toneTicks;  // the tone before the main menu program
};

TEST(TestReports, FileReportsMatchTheirGoldenFiles) {
  const FileCase cases[] = {
      {"multiple G", 'm', "criteria/tests/golden/multiple_g_file_report.txt", 1},
      {"chi-square", 'c', "criteria/tests/golden/chi_square_file_report.txt", 1},
      {"pair G", 'p', "criteria/tests/golden/pair_g_file_report.txt", 2},
      {"fisher", 'f', "criteria/tests/golden/fisher_file_report.txt", 1},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    startThreeSampleTest(s, c.letter);
    s.keys({F4, ch('y')}).line("report.txt");
    if (c.letter == 'm') s.line(kRatio);
    const Outcome o = runTest(s);
    EXPECT_EQ(o.kind, Outcome::Started);
    EXPECT_EQ(o.program, "lummenu.ovx");
    ASSERT_EQ(s.speaker().tones.size(), 1u);
    EXPECT_EQ(s.speaker().tones[0].hz, 100);
    EXPECT_EQ(s.speaker().tones[0].ticks, c.toneTicks);
    expectLinesEqual(reportLines(s.dir() / "report.txt"), goldenLines(c.golden));
  }
}

// The printer takes the lines of the file without its head, after the
// printer prompt; the pair G prints its values plain.
TEST(TestReports, PrinterReportsTakeThePaperLines) {
  const FileCase cases[] = {
      {"multiple G", 'm', "criteria/tests/golden/multiple_g_file_report.txt", 1},
      {"chi-square", 'c', "criteria/tests/golden/chi_square_file_report.txt", 1},
      {"fisher", 'f', "criteria/tests/golden/fisher_file_report.txt", 1},
      {"pair G", 'p', nullptr, 1},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session prompt;
    startThreeSampleTest(prompt, c.letter);
    prompt.keys({F6});
    EXPECT_EQ(runTest(prompt).kind, Outcome::WaitingForKey);
    EXPECT_EQ(prompt.text(5, 23, 33), "Включите ПРИНТЕР! Вставьте бумагу");
    EXPECT_TRUE(prompt.printedLines().empty());

    Session s;
    startThreeSampleTest(s, c.letter);
    s.keys({F6, ch('x')});
    if (c.letter == 'm') s.line(kRatio);
    const Outcome o = runTest(s);
    EXPECT_EQ(o.program, "lummenu.ovx");
    ASSERT_EQ(s.speaker().tones.size(), 1u);
    EXPECT_EQ(s.speaker().tones[0].ticks, 1);
    const std::vector<std::string> printed = s.printedLines();
    if (c.golden) {
      const std::vector<std::string> file = goldenLines(c.golden);
      expectLinesEqual(printed, std::vector<std::string>(file.begin() + 2, file.end()));
    } else {
      ASSERT_EQ(printed.size(), 21u);
      EXPECT_EQ(printed[4], "                1            5.41153 ");
      EXPECT_EQ(printed[5], "                2            0 ");
      EXPECT_EQ(printed[6], "                Суммаpный G =  5.41153 ");
      EXPECT_EQ(printed[20], "               Число степеней свободы для всех паp = 1");
    }
  }
}

// Two samples of `traits` traits, 30 and 20 of 40 in each; or `samples`
// samples of one trait, alternately 30 and 20 of 40.
void writeTraits(const Session& s, int traits) {
  std::string k, n;
  for (int i = 0; i < 2 * traits; ++i) {
    k += i < traits ? "30\r\n" : "20\r\n";
    n += "40\r\n";
  }
  writeFiles(s, k, n);
}
void writeSamples(const Session& s, int samples) {
  std::string k, n;
  for (int i = 0; i < samples; ++i) {
    k += i % 2 ? "20\r\n" : "30\r\n";
    n += "40\r\n";
  }
  writeFiles(s, k, n);
}

// The two-sample data of `traits` traits, the menu and the test confirmed.
void startTest(Session& s, char letter, int traits) {
  writeTraits(s, traits);
  toMenu(s, 2, traits);
  chooseTest(s, letter);
}

// A screen report on the two-sample data of `traits` traits (or on
// `samples` samples of one trait), run through `keys` after its report key.
std::unique_ptr<Session> screenReport(char letter, int samples, int traits, std::initializer_list<Key> keys) {
  auto s = std::make_unique<Session>();
  if (samples == 2)
    writeTraits(*s, traits);
  else
    writeSamples(*s, samples);
  toMenu(*s, samples, traits);
  chooseTest(*s, letter);
  s->keys({F5});
  if (letter == 'm') s->line(kRatio);
  s->keys(keys);
  runTest(*s);
  return s;
}

TEST(TestReports, ScreenReportsPauseAfterAFullPage) {
  struct Case {
    const char* name;
    char letter;
    int samples, traits;
    int pauseRow;  // the row of the pause line on the first page
    std::string pause, continuation;
    bool emptyLine;  // after the continuation
  };
  const Case cases[] = {
      {"multiple G, 20 samples", 'm', 20, 1, 23, "                     < M O R E >",
       "                       П p о д о л ж е н и е", true},
      {"chi-square, 19 traits", 'c', 2, 19, 23, "                < M O R E >",
       "              П p о д о л ж е н и е", true},
      {"pair G, 25 traits", 'p', 2, 25, 25 - 1, "                   < M O R E >",
       "                 П p о д о л ж е н и е", true},
      {"fisher, 25 traits", 'f', 2, 25, 24, "                   < M O R E >",
       "              П p о д о л ж е н и е", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto paused = screenReport(c.letter, c.samples, c.traits, {});
    EXPECT_EQ(paused->trimmed(c.pauseRow), c.pause);
    EXPECT_EQ(paused->colourAt(c.pauseRow, 20), (Colour{0, 7}));
    auto next = screenReport(c.letter, c.samples, c.traits, {ch('x')});
    EXPECT_EQ(next->trimmed(1), c.continuation);
    EXPECT_EQ(next->trimmed(2), c.emptyLine ? "" : next->trimmed(2));
    EXPECT_NE(next->trimmed(c.emptyLine ? 3 : 2), "");
  }
}

TEST(TestReports, ChiSquareScreenOfNineteenTraitsPausesBeforeItsClosingLines) {
  auto s = screenReport('c', 2, 19, {ch('x')});
  EXPECT_EQ(s->trimmed(1), "              П p о д о л ж е н и е");
  EXPECT_EQ(s->trimmed(2), "");
  EXPECT_EQ(s->trimmed(3), "         ----------------------------------------------");
  EXPECT_EQ(s->trimmed(4), "               Нажмите любую клавишу");
  EXPECT_EQ(s->colourAt(4, 16), (Colour{9, 7}));
  auto first = screenReport('c', 2, 19, {});
  EXPECT_EQ(first->trimmed(1), "         МНОЖЕСТВЕННЫЙ (REPLICATED) КРИТЕРИЙ ХИ-КВAДРAТ");
  EXPECT_EQ(first->trimmed(3), "                ПРИЗНAК     ХИ-КВAДРAТ");
  EXPECT_EQ(first->trimmed(4), "                1              5.3333   d.f. = 1");
  auto end = screenReport('c', 2, 19, {ch('x'), ch('x')});
  EXPECT_EQ(end->speaker().tones.size(), 1u);
}

TEST(TestReports, ScreenPagesOfEachTest) {
  auto g = screenReport('m', 2, 2, {});
  EXPECT_EQ(g->trimmed(2), "       МНОЖЕСТВЕННЫЙ G-КРИТЕРИЙ ДЛЯ  1  ПРИЗНAKA");
  EXPECT_EQ(g->trimmed(4), "     ВЫБОРКA         Gs");
  EXPECT_EQ(g->trimmed(6), "        2      11.50729     d.f. = 1");
  EXPECT_EQ(g->trimmed(8), "       G-КРИТЕРИЙ НЕОДНОРОДНОСТИ       =  5.411539   d.f. = 1");
  EXPECT_EQ(g->trimmed(12), "         Нажмите любую клавишу");
  EXPECT_EQ(g->colourAt(12, 10), (Colour{9, 7}));
  EXPECT_EQ(screenReport('m', 2, 2, {ch('x')})->trimmed(2),
            "       МНОЖЕСТВЕННЫЙ G-КРИТЕРИЙ ДЛЯ  2  ПРИЗНAKA");

  auto p = screenReport('p', 3, 1, {});
  EXPECT_EQ(p->trimmed(2), "                     ПОПAРНЫЙ РAСЧЕТ G-КРИТЕРИЯ");
  EXPECT_EQ(p->trimmed(4), "                    Выбоpка 1  - Выбоpка 2");
  EXPECT_EQ(p->trimmed(5), "                    ПРИЗНAК   G-КРИТЕРИЙ");
  EXPECT_EQ(p->trimmed(6), "                        1       5.4115");
  EXPECT_EQ(p->trimmed(8), "              Cуммаpный G =      5.41153");
  EXPECT_EQ(screenReport('p', 3, 1, {ch('x')})->trimmed(4), "                    Выбоpка 1  - Выбоpка 3");
  EXPECT_EQ(screenReport('p', 3, 1, {ch('x'), ch('x')})->trimmed(4),
            "                    Выбоpка 2  - Выбоpка 3");

  auto f = screenReport('f', 2, 1, {});
  EXPECT_EQ(f->trimmed(4), "                ВЫБОРКA 1  - ВЫБОРКA  2");
  EXPECT_EQ(f->trimmed(5), "         ПРИЗНAK            t-КРИТЕРИЙ    F-КРИТЕРИЙ    K2(d.f.)");
  EXPECT_EQ(f->trimmed(7), "            1                  2.3392      5.4718        78");
  EXPECT_EQ(f->trimmed(10), "                    Нажмите любую клавишу");
  EXPECT_EQ(f->colourAt(10, 21), (Colour{0, 7}));
}

// A report key pressed while a report runs is ignored: the report goes on
// to its end and the main menu program starts; F7 still ends the program,
// and the file keeps every line written, whole.
TEST(TestReports, ReportKeysWaitUntilTheReportEnds) {
  constexpr int kTraits = 3000;
  for (Key key : {F4, F5, F6}) {
    Session s;
    startTest(s, 'f', kTraits);
    s.keys({F4, ch('y')}).line("report.txt");
    // Far beyond the steps of the dialogs, well before the report's end.
    s.pressDuring(key, 2000);
    const Outcome o = runTest(s);
    EXPECT_EQ(o.kind, Outcome::Started);
    EXPECT_EQ(o.program, "lummenu.ovx");
    EXPECT_EQ(reportLines(s.dir() / "report.txt").size(), 2u + 5u + kTraits + 2u);
  }

  // In the dialogs of the multiple G-test, the keys do nothing either.
  Session g;
  startTest(g, 'm', 1);
  g.keys({F4, F5, F6, ch('y'), F5, F6}).line("g.txt");
  g.keys({F4, F6}).line(kRatio);
  EXPECT_EQ(runTest(g).program, "lummenu.ovx");
  EXPECT_EQ(reportLines(g.dir() / "g.txt").size(), 2u + 3u + 10u);

  Session f7;
  startTest(f7, 'c', kTraits);
  f7.keys({F4, ch('y')}).line("report.txt");
  f7.pressDuring(F7, 2000);
  EXPECT_EQ(runTest(f7).kind, Outcome::Ended);
  const std::vector<std::string> lines = reportLines(f7.dir() / "report.txt");
  ASSERT_GT(lines.size(), 10u);
  ASSERT_LT(lines.size(), 5u + kTraits);
  EXPECT_EQ(lines.back().substr(lines.back().size() - 10), " 5.333333 ");
}

TEST(TestReports, ExpectedRatioDialog) {
  // Shown back as plain numbers; the erased rows under the field.
  Session s;
  startTest(s, 'm', 1);
  s.keys({F4, ch('y')}).line("g.txt").type("1,text").keys({Enter});
  runTest(s);
  EXPECT_EQ(s.text(5, 18, 53), "║ Введите теоpетическое соотношение P и Q           ║");
  EXPECT_EQ(s.text(9, 20, 5), "P,Q :");
  EXPECT_EQ(s.text(10, 25, 15), "Redo from start");
  Session shown;
  startTest(shown, 'm', 1);
  shown.keys({F5}).line(" .5");
  runTest(shown);
  EXPECT_EQ(shown.text(10, 25, 15), "Redo from start");

  // An empty line is 0,0: the logarithm ends the program, and the report
  // file keeps its head and title, closed.
  Session empty;
  startTest(empty, 'm', 1);
  empty.keys({F4, Enter}).line("g.txt").line("");
  const Outcome o = runTest(empty);
  EXPECT_EQ(o.kind, Outcome::Failed);
  EXPECT_EQ(o.error, ErrorKind::IllegalFunctionCall);
  const std::vector<std::string> lines = reportLines(empty.dir() / "g.txt");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "                       СОГЛAСИЯ ДЛЯ ВСЕХ ПРИЗНAКОВ");
  // The ratio as taken stands in the field above the failure's message.
  EXPECT_EQ(empty.text(9, 30, 7), " 0 , 0 ");
  EXPECT_EQ(empty.colourAt(9, 30), (Colour{0, 3}));
}

// With no trait (or no pair of samples for the pairwise reports) a
// report holds its title and closing lines; the chi-square's degrees of
// freedom are NS - 1 still. (One sample is refused at the entry.)
TEST(TestReports, ReportsWithoutTraitsOrPairs) {
  struct Case {
    const char* name;
    char letter;
    int samples, traits;
    std::vector<std::string> body;  // after the head
  };
  const Case cases[] = {
      {"chi-square, no trait",
       'c',
       2,
       0,
       {"             МНОЖЕСТВЕННЫЙ (REPLICATED) КРИТЕРИЙ ХИ-КВAДРAТ",
        "             ----------------------------------------------",
        "                    Пpизнак  Хи-квадpат", "      ----------------------------------------------",
        "            Число степеней свободы  =  1 "}},
      {"pair G, no sample",
       'p',
       0,
       2,
       {"                           ПAРНЫЙ G-КРИТЕРИЙ",
        "               ----------------------------------------",
        "               Число степеней свободы для всех паp = 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    writeThreeSamples(s);
    toMenu(s, c.samples, c.traits);
    chooseTest(s, c.letter);
    s.keys({F4, ch('y')}).line("report.txt");
    EXPECT_EQ(runTest(s).program, "lummenu.ovx");
    const std::vector<std::string> lines = reportLines(s.dir() / "report.txt");
    ASSERT_GE(lines.size(), 2u);
    expectLinesEqual(std::vector<std::string>(lines.begin() + 2, lines.end()), c.body);
  }
}

// The rows of the file reports as the user reads them: the pair G summed
// over three traits rounds to 11.165 (11.16452 in exact arithmetic), and a
// Gs that is 0 in exact arithmetic prints " 0 ", its degree of freedom in
// the next zone.
TEST(TestReports, GValuesAsTheFileShowsThem) {
  Session pair;
  writeFiles(pair, "0\r\n10\r\n9\r\n5\r\n5\r\n20\r\n", "30\r\n40\r\n9\r\n28\r\n20\r\n25\r\n");
  toMenu(pair, 2, 3);
  chooseTest(pair, 'p');
  pair.keys({F4, ch('y')}).line("report.txt");
  runTest(pair);
  const std::vector<std::string> lines = reportLines(pair.dir() / "report.txt");
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[9], "                Суммаpный G =   11.165");

  Session multiple;
  writeFiles(multiple, "30\r\n20\r\n", "40\r\n40\r\n");
  toMenu(multiple, 2, 1);
  chooseTest(multiple, 'm');
  multiple.keys({F4, ch('y')}).line("report.txt").line(kRatio);
  runTest(multiple);
  const std::vector<std::string> g = reportLines(multiple.dir() / "report.txt");
  ASSERT_GE(g.size(), 10u);
  EXPECT_EQ(g[9], "              1              0            d.f. = 1");
}

// A report file that cannot be written ends the program with the standard
// failure, never with the tone of a finished report.
TEST(TestReports, FailedWriteIsTheFailureNotTheEndTone) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (char letter : {'c', 'p'}) {
    Session s;
    startTest(s, letter, 2);
    s.keys({F4, ch('y')}).line("/dev/full");
    const Outcome o = runTest(s);
    EXPECT_EQ(o.kind, Outcome::Failed) << letter;
    EXPECT_EQ(o.error, ErrorKind::DiskFull) << letter;
    EXPECT_TRUE(s.speaker().tones.empty()) << letter;
  }
}

TEST(TestReports, DataFilesHoldNumbersOnly) {
  for (std::string_view bad : {"30 nan\r\n20 20\r\n", "30 inf\r\n20 20\r\n", "30 3x\r\n20 20\r\n"}) {
    Session s;
    writeFiles(s, bad, "40 40\r\n40 40\r\n");
    toMenu(s, 2, 2);
    const Outcome o = runTest(s);
    EXPECT_EQ(o.kind, Outcome::Failed) << bad;
    EXPECT_EQ(o.error, ErrorKind::BadNumber) << bad;
    EXPECT_NE(o.detail.find("k.txt"), std::string::npos) << o.detail;
  }
}

TEST(TestReports, PrintedTableThenTheMenu) {
  Session s;
  writeThreeSamples(s);
  s.keys({Enter}).line("3").line("2").line("k.txt").line("n.txt");
  s.keys({ch('y'), ch('x')});
  runTest(s);
  EXPECT_EQ(s.text(7, 23, 27), "       CTAТИСТИЧЕСКИЕ ТЕСТЫ");
  const std::vector<std::string> printed = s.printedLines();
  ASSERT_EQ(printed.size(), 2u + 3u * 5u + 1u);
  EXPECT_EQ(printed[0], "");
  EXPECT_EQ(printed[1], "                    ЧAСТОТЫ ВСТPЕЧAЕМОСТИ ФЕНОВ (%)");
  EXPECT_EQ(printed[2], "                    ----------------------------");
  EXPECT_EQ(printed[3], "                    Выбоpка  1 ");
  EXPECT_EQ(printed[4], "                    Пpизнак   P(%)");
  EXPECT_EQ(printed[5], "                   1         75.00");
  EXPECT_EQ(printed[16], "                   2        100.00");
  EXPECT_EQ(printed[17], "                   ----------------------------");
}

}  // namespace
}  // namespace lum
