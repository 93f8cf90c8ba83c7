/*
 * Drives the whole CALKIT program through a simulated session: keys and typed lines are queued,
 * the program runs until it needs a key that is not there, starts another program or fails, and
 * then the screen, files, printer and speaker are examined. Simple calculator cases use a session
 * directly. Longer ones describe a road of files and steps, which is run from the start in a fresh
 * session for each check, so a road can be extended or copied to look at several points along the
 * way.
 */
#include "calkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/session.h"

namespace lum::calkit {
namespace {

using namespace lum::testing;

const Key Tab = Key::character('\t');

Outcome runCalkit(Session& s) { return s.run(RunCalkit, "CALKIT"); }

// The display row as the user reads it.
std::string display(const Session& s) {
  // The number, up to what a long typed operand left beyond it.
  std::string t = s.text(6, 10, 24);
  // Cuts at the first double blank, so "2         +  3" reads as "2" while an operation is still
  // open.
  if (auto gap = t.find("  "); gap != std::string::npos) t.resize(gap);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Padded to the full 23 cells of the help line, because the comparison takes in the blanks as
// well.
constexpr const char* kError = "   E R R O R !!!!      ";

// No keys are queued, so the run stops at the first read with the face just drawn. The second
// number of a colour is the background.
TEST(CalkitFace, TheFaceInItsColours) {
  Session s;
  EXPECT_EQ(runCalkit(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(1, 11, 23), " К A Л Ь К У Л Я T O Р ");
  EXPECT_EQ(s.colourAt(1, 11), (Colour{12, 1}));
  EXPECT_EQ(s.text(16, 43, 8), "NUMERIKA");
  EXPECT_EQ(s.colourAt(16, 43), (Colour{10, 0}));
  EXPECT_EQ(s.text(17, 43, 18), "VERSION 1.5 (1995)");
  EXPECT_EQ(s.colourAt(3, 7), (Colour{7, 1}));
  EXPECT_EQ(s.colourAt(4, 9), (Colour{3, 0}));
  EXPECT_EQ(s.colourAt(3, 48), (Colour{12, 0}));
  EXPECT_EQ(s.text(12, 16, 6), "√Root ");
  EXPECT_EQ(s.colourAt(12, 17), (Colour{12, 1}));
  EXPECT_EQ(s.colourAt(21, 31), (Colour{13, 1}));
  EXPECT_EQ(s.text(8, 49, 23), "Пpимеp ввода:12.3 и <─┘");
  EXPECT_EQ(s.colourAt(8, 49), (Colour{9, 0}));
  EXPECT_EQ(s.text(12, 49, 23), "Экстpенн.вых.CTRL+BREAK");
  // The inside of the frame keeps the screen's black.
  EXPECT_EQ(s.colourAt(9, 20), (Colour{3, 0}));
}

struct CalcCase {
  const char* name;
  std::vector<Key> keys;
  const char* shown;  // the display, or kError for the error display
};

// Makes one key press per byte, so it suits plain ASCII text only; Cyrillic text goes through
// Session::line instead.
std::vector<Key> typed(std::string_view text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(ch(c));
  return keys;
}

// Keys of a number line: the text, then Enter.
std::vector<Key> entered(std::string_view text) {
  auto keys = typed(text);
  keys.push_back(Enter);
  return keys;
}

std::vector<Key> join(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(CalkitOperations, KeysInDisplayOut) {
  // Operands such as 000000000002 test the length of the line apart from its value: twelve
  // characters after − are accepted and give 3 − 2 = 1, and thirteen on the first line are an
  // error. After the prefix a, keys that name no function are passed over, Esc included, until o
  // completes the arccosine. Text in the power field is asked for again, so 2 to the power 3
  // follows.
  const std::vector<CalcCase> cases = {
      {"chained sum", join({entered("2"), {ch('+')}, entered("3"), {ch('=')}}), " 5"},
      {"root of the sum", join({entered("2"), {ch('+')}, entered("3"), {ch('=')}, {ch('r'), ch('=')}}),
       " 2.236068"},
      {"subtract", join({entered("2"), {ch('-')}, entered("3"), {Enter}}), "-1"},
      {"multiply", join({entered("2.5"), {ch('*')}, entered("4"), {Enter}}), " 10"},
      {"divide", join({entered("3"), {ch('/')}, entered("2"), {Enter}}), " 1.5"},
      {"divide by zero", join({entered("3"), {ch('/')}, entered("0")}), kError},
      {"divide, operand of 13", join({entered("3"), {ch('/')}, entered("1234567890123")}), kError},
      {"add, operand of 12", join({entered("3"), {ch('+')}, entered("123456789012")}), kError},
      {"subtract, operand of 12", join({entered("3"), {ch('-')}, entered("000000000002"), {Enter}}), " 1"},
      {"line of 12", join({entered("000000000002"), {ch('p'), Enter}}), " 3.14159"},
      {"line of 13", join({entered("0000000000002")}), kError},
      {"empty line is 0", join({entered(""), {ch('o'), Enter}}), " 1"},
      {"text after the number", join({entered("12.3abc"), {Tab, Enter}}), "-12.3"},
      {"factorial", join({entered("4.9"), {ch('f'), Enter}}), " 24"},
      {"factorial of 35", join({entered("35"), {ch('F')}}), kError},
      {"log of 100", join({entered("100"), {ch('l'), Enter}}), " 2"},
      {"ln of 0", join({entered("0"), {ch('n')}}), kError},
      {"root of -1", join({entered("-1"), {ch('R')}}), kError},
      {"exp of 89", join({entered("89"), {ch('e')}}), kError},
      {"cotangent", join({entered("1"), {ch('g'), Enter}}), " .6420926"},
      {"arcsine of 1", join({entered("1"), {ch('a'), ch('i'), Enter}}), " 1.570796"},
      {"arcsine of 1.0001", join({entered("1.0001"), {ch('A'), ch('I')}}), kError},
      {"x ignored after the prefix", join({entered("-0.5"), {ch('a'), ch('x'), Esc, ch('o'), Enter}}),
       " 2.094393"},
      {"power", join({entered("2"), {ch('d')}, entered("0.5"), {Enter}}), " 1.414214"},
      {"power of a negative", join({entered("-2"), {ch('D')}, entered("2")}), kError},
      {"power field refuses text", join({entered("2"), {ch('d')}, entered("abc"), entered("3"), {Enter}}),
       " 8"},
  };
  for (const auto& c : cases) {
    // A new session per case keeps the memory, the display and the count of melodies from carrying
    // over.
    Session s;
    s.keys(std::initializer_list<Key>{});
    s.keys(c.keys);
    // An error display does not end the program: it waits for a key just as it does after a
    // result.
    EXPECT_EQ(runCalkit(s).kind, Outcome::WaitingForKey) << c.name;
    // The string conversion makes this a comparison of contents rather than of two pointers.
    if (std::string(c.shown) == kError) {
      EXPECT_EQ(s.text(8, 49, 23), kError) << c.name;
      EXPECT_EQ(s.colourAt(8, 52), (Colour{20, 0})) << c.name;
      EXPECT_EQ(s.speaker().melodies.size(), 1u) << c.name;
    } else {
      EXPECT_EQ(display(s), c.shown) << c.name;
      EXPECT_EQ(s.text(8, 49, 23), " Введите символ/букву  ") << c.name;
    }
  }
}

// A road through the program from its start: the files it finds and the
// keys typed. Each check runs the road afresh to the point it looks at.
struct Road {
  std::vector<std::pair<std::string, std::string>> files;
  // The steps are stored as functions because no session exists while the road is being described;
  // each trip applies them to its own session.
  std::vector<std::function<void(Session&)>> steps;

  // Files are written before any step is applied, so this may be called after k or line in the
  // chain without changing the outcome.
  Road& file(const std::string& name, const std::string& bytes) {
    files.emplace_back(name, bytes);
    return *this;
  }
  Road& k(std::initializer_list<Key> ks) {
    // The keys are copied into a vector because the array behind an initializer list is gone by
    // the time the step runs.
    std::vector<Key> keys(ks);
    steps.push_back([keys](Session& s) {
      for (const Key& key : keys) s.keys({key});
    });
    return *this;
  }
  Road& line(const std::string& utf8) {
    // The text is captured by value for the same reason: the step outlives the argument.
    steps.push_back([utf8](Session& s) { s.line(utf8); });
    return *this;
  }
  Road& lines(const std::vector<std::string>& texts) {
    for (const auto& t : texts) line(t);
    return *this;
  }
};

// The session lives on the heap, so a Ran can be returned by value without moving the session
// itself. The arrow operator lets checks read the screen straight from the result.
struct Ran {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  Outcome out;
  Session* operator->() { return s.get(); }
};

// The order matters: the files must be in the session's directory and all input queued before the
// program starts, since nothing can be added while it runs. The road is not changed, so it can be
// travelled again.
Ran travel(const Road& road) {
  Ran r;
  for (const auto& [name, bytes] : road.files) writeFileBytes(r->dir() / name, bytes);
  for (const auto& step : road.steps) step(*r.s);
  r.out = runCalkit(*r.s);
  return r;
}

std::string statisticsTitle(Ran& r) { return r->text(1, 11, 23); }
constexpr const char* kStatisticsTitle = "  С Т A T И C Т И К A  ";
// Bytes 241 (±) and 253 (²) show the glyphs of code page 866.
constexpr const char* kPm = "ё";

TEST(CalkitOperations, ResultWaitsForEqualsOrEnter) {
  Road road;
  road.k({ch('2'), Enter, ch('+'), ch('3'), Enter, ch('C'), ch('x'), ch('5')});
  auto r = travel(road);
  // C, x and 5 do nothing at the result.
  EXPECT_EQ(r.out.kind, Outcome::WaitingForKey);
  EXPECT_EQ(r->text(9, 49, 23), "Сбpoc числа-> C        ");
  // The operands are still shown and no result yet; the ignored 5 has not started a new number
  // either.
  EXPECT_EQ(r->text(6, 10, 15), "2         +  3 ");
  // This extends the same road, so the ignored keys are replayed before the = and must still have
  // no effect on the sum.
  EXPECT_EQ(display(*travel(road.k({ch('=')})).s), " 5");
}

// Here the case of the letter counts: c clears, while the capital C in the test above does
// nothing.
TEST(CalkitOperations, ClearRedrawsTheFace) {
  auto r = travel(Road().k({ch('2'), Enter, ch('+'), ch('3'), Enter, ch('c')}));
  EXPECT_EQ(display(*r.s), "");
  EXPECT_EQ(r->text(8, 49, 23), "Пpимеp ввода:12.3 и <─┘");
}

TEST(CalkitMemory, StoreAndRecallServedInTheMiddleOfALine) {
  Road road;
  road.k({ch('5'), Enter, F1});
  {
    auto r = travel(road);
    EXPECT_EQ(r->text(19, 17, 1), "☻");
    EXPECT_EQ(r->colourAt(19, 17), (Colour{14, 0}));
  }
  // F2 while the number is typed is served at Enter; the typed 3 wins.
  road.k({ch('c'), ch('3'), F2, Enter, ch('+'), ch('1'), Enter, Enter});
  // The 3 was typed with 5 in memory and F2 pressed before Enter: 3 + 1 = 4, where the recalled
  // number would have given 6.
  EXPECT_EQ(display(*travel(road).s), " 4");
  // F2 while the operand is typed makes the memory the first operand.
  road.k({ch('+'), ch('1'), F2, Enter, Enter});
  // The display held 4, but F2 during the operand puts the memory's 5 in its place: 5 + 1 = 6.
  EXPECT_EQ(display(*travel(road).s), " 6");
  // A recalled number replaces the whole display, not only its first cells.
  {
    // The copy keeps this detour out of the main road. The root of 6 fills more cells than the
    // recalled 5, so leftover digits would show if the row were not blanked.
    auto r = travel(Road(road).k({ch('r'), ch('='), F2}));
    EXPECT_EQ(r->text(6, 10, 23), " 5" + std::string(21, ' '));
  }
  // The face redraw hides the mark; the memory keeps 5.
  road.k({ch('c'), Enter, F2});
  auto r = travel(road);
  EXPECT_EQ(r->text(19, 17, 1), " ");
  EXPECT_EQ(display(*r.s), " 5");
}

// An empty line enters 0. The mark's cell is then black on black, so a memory of 0 looks like an
// empty one.
TEST(CalkitMemory, StoringZeroShowsNoMark) {
  auto r = travel(Road().k({Enter, F1}));
  EXPECT_EQ(r->colourAt(19, 17), (Colour{0, 0}));
}

// Leaving ends the run with the name of the program to start next, and the screen is back in its
// plain colours.
TEST(CalkitFace, ExitStartsTheMainMenu) {
  auto r = travel(Road().k({Enter, ch('X')}));
  EXPECT_EQ(r.out.kind, Outcome::Started);
  EXPECT_EQ(r.out.program, "lummenu.ovx");
  EXPECT_EQ(r->colourAt(1, 1), (Colour{7, 0}));
}

// --- The statistics mode.

Road toStatistics() { return std::move(Road().k({Enter, ch('s')})); }

// The steps build up on one road: the start screen, then the menu for pairs after 2, then Esc back
// to the calculator's face.
TEST(CalkitStatistics, StartScreenAndItsKeys) {
  Road road = toStatistics();
  {
    auto r = travel(road);
    EXPECT_EQ(statisticsTitle(r), kStatisticsTitle);
    EXPECT_EQ(r->text(12, 14, 21), ": Mёm , Lim, STD, VAR");
    EXPECT_EQ(r->text(10, 49, 23), "тоp нажмите [c] или Esc");
  }
  road.k({ch('2'), ch('T')});  // upper-case T does nothing here
  {
    auto r = travel(road);
    EXPECT_EQ(r->text(10, 9, 25), " REGR/CORR   Index   t_st");
    EXPECT_EQ(r->text(9, 49, 23), "<t>- t-кpитеpий        ");
  }
  EXPECT_EQ(travel(road.k({Esc}))->text(16, 43, 8), "NUMERIKA");
}

// Follows a typed set from entry to results. Declining to save must leave no file.dat, and the
// results must still be available.
TEST(CalkitStatistics, TypedValuesGiveTheResultScreen) {
  Road road = toStatistics();
  road.k({ch('1'), ch('n')}).lines({"1", "2", "3", "4", "5"});
  EXPECT_EQ(travel(road)->text(8, 49, 15), " Sum X= 15 n= 5");
  road.line("end").k({ch('n')});
  {
    auto r = travel(road);
    EXPECT_EQ(r->text(4, 49, 23), "Полный вывод инфоpм.[g]");
    EXPECT_FALSE(std::filesystem::exists(r->dir() / "file.dat"));
  }
  // Each letter is tried on a copy of the road, so every result is reached from the same screen
  // and not from the one before it.
  EXPECT_EQ(travel(Road(road).k({ch('m')}))->text(6, 10, 23), "     3.000  ё     0.707");
  EXPECT_EQ(travel(Road(road).k({ch('l')}))->text(6, 10, 24), "     1.000  -      5.000");
  {
    auto r = travel(Road(road).k({ch('r')}));
    EXPECT_EQ(r->text(6, 10, 13), "      2.50000");
    EXPECT_EQ(r->text(7, 49, 22), " Нажмите дpугую букву ");
  }
  // Upper case is ignored.
  EXPECT_EQ(travel(Road(road).k({ch('u'), ch('M')}))->text(6, 10, 13), "     55.00000");
}

// The answer y writes the file before the results are computed. Three values then fail in the
// statistics, but what was typed is already on disk.
TEST(CalkitStatistics, ThreeTypedValuesAreSavedThenFail) {
  auto r = travel(toStatistics().k({ch('1'), ch('n')}).lines({"1", "2", "3", "end"}).k({ch('y')}));
  EXPECT_EQ(r.out.kind, Outcome::Failed);
  EXPECT_EQ(readFileBytes(r->dir() / "file.dat"), "1\r\n2\r\n3\r\n0\r\n");
}

TEST(CalkitStatistics, TypedLinesEndAndBeep) {
  // "E" is the value 0, a 13-character line beeps and counts, " end " ends.
  auto r = travel(toStatistics().k({ch('1'), ch('n')}).lines({"E", "1234567890123", "2", "3"}));
  // The sum is 0 + 1234567890123 + 2 + 3; the small values disappear in the seven digits shown, so
  // the count of 4 is what proves that every line was taken.
  EXPECT_EQ(r->text(8, 49, 26), " Sum X= 1.234568E+12 n= 4 ");
  EXPECT_EQ(r->backend().bells(), 1);
  auto ended = travel(toStatistics().k({ch('1'), ch('n')}).lines({"1", " end "}));
  EXPECT_EQ(ended->text(4, 49, 23), " Записать в файл? (N/Y)");
}

// The values are the digits 1 to 9 in turn. No "end" is typed: the 500th value fills the table,
// and the question about saving must follow by itself.
TEST(CalkitStatistics, FiveHundredTypedValuesEndTheEntryAndReadBackWhole) {
  std::vector<std::string> values;
  for (int i = 1; i <= 500; ++i) values.push_back(std::to_string(i % 9 + 1));
  Road road = toStatistics().k({ch('1'), ch('n')}).lines(values);
  EXPECT_EQ(travel(road)->text(4, 49, 23), " Записать в файл? (N/Y)");
  auto saved = travel(road.k({ch('Y')}));
  const std::string file = readFileBytes(saved->dir() / "file.dat");
  // 500 values and the end marker. Without that extra line the reader would take the last value
  // for the marker and return 499.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 501);
  // Read back: 500 values, and the result screen.
  auto back = travel(toStatistics().file("file.dat", file).k({ch('1'), ch('y'), ch('u')}));
  // Σ (i mod 9 + 1)² over i = 1 to 500: 55 whole rounds of 2² … 9² and 1²
  // (285 each) and i = 496 to 500 (4 + 9 + 16 + 25 + 36): 15675 + 90.
  EXPECT_EQ(back->text(6, 10, 13), "  15765.00000");
}

// Starts from the statistics screen with the standard set on disk and answers the file question
// with Y. The move turns the reference returned by the chain into the returned road without
// copying its files and steps.
Road oneToFive() {
  return std::move(toStatistics().file("file.dat", "1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n").k({ch('1'), ch('Y')}));
}

TEST(CalkitStatistics, FileEntryAndTheEndMarker) {
  auto r = travel(oneToFive());
  EXPECT_EQ(r->text(4, 49, 23), "Полный вывод инфоpм.[g]");
  // The help box's blank rows keep the screen's black.
  EXPECT_EQ(r->colourAt(8, 49), (Colour{3, 0}));
  // The last number, 0, is the end marker, not a sixth value (whose mean
  // would be 2.5).
  EXPECT_EQ(travel(oneToFive().k({ch('m')}))->text(6, 10, 23), "     3.000  ё     0.707");
}

// A missing file.dat is not asked about again: the run ends as failed and carries the kind of
// error.
TEST(CalkitStatistics, MissingFileIsTheFailure) {
  auto r = travel(toStatistics().k({ch('1'), ch('y')}));
  EXPECT_EQ(r.out.kind, Outcome::Failed);
  EXPECT_EQ(r.out.error, ErrorKind::FileNotFound);
}

// The whole report is compared with a stored one, and the program must return to the statistics
// screen afterwards.
TEST(CalkitReports, OneVariableFileReport) {
  auto r = travel(oneToFive().k({ch('g'), ch('3')}).line("report.txt"));
  expectLinesEqual(reportLines(r->dir() / "report.txt"),
                   goldenLines("calculator/tests/golden/calkit_one_variable_report.txt"));
  EXPECT_EQ(statisticsTitle(r), kStatisticsTitle);
}

TEST(CalkitReports, ABadReportNameIsAskedAgain) {
  Road road = oneToFive().k({ch('g'), ch('3')}).line("no/such/dir/r.txt");
  {
    auto r = travel(road);
    EXPECT_EQ(r->text(11, 4, 21), " Введите имя файла:  ");
    EXPECT_EQ(r->colourAt(11, 26), (Colour{0, 3}));
    EXPECT_EQ(r->text(12, 26, 14), "Path not found");
    EXPECT_EQ(r->colourAt(12, 26), (Colour{0, 7}));
  }
  // A shorter message in its place: the rest of the one before gives back
  // the screen's blue.
  {
    auto r = travel(Road(road).line(""));
    EXPECT_EQ(r->text(12, 26, 14), "Bad file name ");
    // "Path not found" has 14 characters and "Bad file name" 13, so column 39 is the one cell
    // where the older message could still show.
    EXPECT_EQ(r->colourAt(12, 39), (Colour{0, 1}));
  }
  // The empty name was tried on a copy, so this road goes straight from the bad path to a good
  // name.
  auto r = travel(road.line("r.txt"));
  EXPECT_TRUE(std::filesystem::exists(r->dir() / "r.txt"));
}

TEST(CalkitReports, OneVariableScreenReportAndClassTable) {
  Road road = oneToFive().k({ch('g'), ch('1')});
  {
    auto r = travel(road);
    EXPECT_EQ(r->trimmed(4), "         Количество наблюдений  n =  5");
    EXPECT_EQ(r->trimmed(8), "         Cpедняя аpифметическая: M =  3  ё  .7071068");
    EXPECT_EQ(r->trimmed(20), "         Распpеделение данных близко к ноpмальному");
    EXPECT_EQ(r->colourAt(4, 10), (Colour{7, 1}));
  }
  road.k({Space});
  {
    auto r = travel(road);
    EXPECT_EQ(r->trimmed(1), " Распpеделение данных по классам");
    EXPECT_EQ(r->trimmed(2), " Интеpвал классов =   1.33");
    // The step is 4/3, so the classes run from 1 to 2.33, 3.67 and 5. The row after them starts at
    // the maximum and is empty here, in agreement with computeClassTable for the same set.
    EXPECT_EQ(r->trimmed(4), "   1.00    -      2.33            2.00");
    EXPECT_EQ(r->trimmed(6), "   3.67    -      5.00            2.00");
    EXPECT_EQ(r->trimmed(7), "   5.00    -      6.33            0.00");
  }
  auto back = travel(road.k({Space}));
  EXPECT_EQ(statisticsTitle(back), kStatisticsTitle);
}

TEST(CalkitReports, OneVariablePrinterReport) {
  // After 2 and Enter, y asks for a title, which becomes the third printed line; Space then leaves
  // the printout.
  Road road = oneToFive().k({ch('g'), ch('2'), Enter, ch('y')}).line("Проба").k({Space});
  auto r = travel(road);
  const auto lines = r->printedLines();
  // Fatal, because the lines below are read by index.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "           N U M E R I K A           03-14-1995  (09:26:53)");
  EXPECT_EQ(lines[2], "Проба");
  EXPECT_EQ(lines[3], "Число наблюдений  n =  5 ");
  EXPECT_EQ(lines[5], "Пpеделы и pазмах: Lim= 1  -  5 ; Размах= 4 ");
  EXPECT_EQ(lines[19], "Распpеделение данных близко к ноpмальному");
  EXPECT_EQ(statisticsTitle(r), kStatisticsTitle);
  // A second printout answered "n" prints an empty title line.
  auto again = travel(road.k({ch('1'), ch('y'), ch('g'), ch('2'), Enter, ch('n'), Space}));
  // Printed lines pile up over the whole session, so the second report starts at index 20 and its
  // title line is index 22.
  const auto both = again->printedLines();
  ASSERT_EQ(both.size(), 40u);
  EXPECT_EQ(both[22], "");
  EXPECT_EQ(both[23], "Число наблюдений  n =  5 ");
}

// --- Regression, indices, t-test.

TEST(CalkitReports, RegressionFileReport) {
  // A pair with a zero is asked again without a word; "end" alone is one
  // text and asked again.
  auto r = travel(toStatistics()
                      .k({ch('2'), ch('r')})
                      .lines({"1,2", "2,4", "0,3", "3,5", "end", "4,4", "5,5", "end,0"})
                      .k({ch('3')})
                      .line("regr.txt"));
  // The lines "0,3" and "end" add nothing, which leaves the same five pairs as the regression
  // example in calc_compute_test.cpp. "end,0" ends the entry because it has both fields.
  expectLinesEqual(reportLines(r->dir() / "regr.txt"),
                   goldenLines("calculator/tests/golden/calkit_regression_report.txt"));
}

TEST(CalkitStatistics, PairEntryShowsTheSums) {
  // 1.5 + 1.5: the shorter sum of y leaves nothing of the longer one.
  auto r = travel(toStatistics().k({ch('2'), ch('r')}).lines({"1,1.5", "2,1.5"}));
  // The trailing blanks fill the 23-cell field. After the first pair the y line read 1.5, so the
  // shorter 3 must also clear the cells behind it.
  EXPECT_EQ(r->text(8, 49, 23), " Sum X= 3 n= 2" + std::string(9, ' '));
  EXPECT_EQ(r->text(9, 49, 23), " Sum Y= 3" + std::string(14, ' '));
}

TEST(CalkitReports, RegressionScreenAndPrinterReports) {
  // Kept unextended, so that the screen report and the printer report both branch off after the
  // same five pairs.
  Road pairs = toStatistics().k({ch('2'), ch('R')}).lines({"1,2", "2,4", "3,5", "4,4", "5,5", "end,0"});
  Road road = Road(pairs).k({ch('1')});
  {
    auto r = travel(road);
    EXPECT_EQ(r->trimmed(3), "          Количество паp наблюдений  n =  5");
    EXPECT_EQ(r->trimmed(12), "          Пpямолинейная (y= a + bx) у по x : a= 2.2 ; b= .6");
    EXPECT_EQ(r->trimmed(23), "          Коэфф.детеpминации R¤=  .6");
  }
  road.k({Space});
  {
    auto r = travel(road);
    EXPECT_EQ(r->trimmed(3), "                   A N O V A");
    // The columns are the sum of squares, degrees of freedom, mean square and F: 3.6/1 = 3.6, and
    // 3.6/0.8 = 4.5.
    EXPECT_EQ(r->trimmed(9), " Линейн.pегpессия   3.6             1     3.6  4.5");
  }
  auto back = travel(road.k({Space}));
  EXPECT_EQ(statisticsTitle(back), kStatisticsTitle);
  // Esc at the title question prints an empty title line.
  auto p = travel(Road(pairs).k({ch('2'), Enter, Esc, Space}));
  const auto lines = p->printedLines();
  ASSERT_GE(lines.size(), 40u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " Число паp  n =  5 ");
}

// An index is x divided by y, so a pair with y = 0 is refused with the error display and is not
// counted.
TEST(CalkitStatistics, IndexEntryRefusesZeroWithTheMelody) {
  Road road = toStatistics().k({ch('2'), ch('i')}).lines({"1,2", "3,4", "6,3", "5,0"});
  {
    auto r = travel(road);
    EXPECT_EQ(r->text(8, 49, 23), kError);
    EXPECT_EQ(r->speaker().melodies.size(), 1u);
  }
  // Space dismisses the error; entry then goes on with the three earlier pairs intact, and "2,2"
  // becomes the fourth.
  road.k({Space}).line("2,2");
  EXPECT_EQ(travel(road)->text(9, 49, 4), "n= 4");
  road.line("end,0").k({ch('m')});
  // (0.5 + 0.75 + 2 + 1) / 4
  EXPECT_EQ(travel(road)->text(6, 10, 10), "     1.063");
}

TEST(CalkitStatistics, StudentTest) {
  Road road = toStatistics().k({ch('2'), ch('t')}).line("10,1,7,1");
  {
    auto r = travel(road);
    EXPECT_EQ(r->text(6, 10, 16), "t_st =  2.12132 ");
    EXPECT_EQ(r->text(10, 49, 23), "Выход [Esc];Еще [Enter]");
  }
  road.k({Enter}).line("1,2");  // not four numbers
  EXPECT_EQ(travel(road)->text(7, 10, 15), "Redo from start");
  // The refused line leaves the program at the same question, and the swapped pairs give the same
  // positive t.
  road.line("7,1,10,1");
  EXPECT_EQ(travel(road)->text(6, 10, 16), "t_st =  2.12132 ");
  auto r = travel(road.k({Esc}));
  EXPECT_EQ(statisticsTitle(r), kStatisticsTitle);
}

// --- Data check, correction and rename.

Road oneToFour() {
  // Four values and the marker 0 are the smallest convenient set: three values would fail in the
  // statistics before the data check could be reached.
  return std::move(toStatistics().file("file.dat", "1\r\n2\r\n3\r\n4\r\n0\r\n").k({ch('1'), ch('y')}));
}

TEST(CalkitCorrection, ReplacingAValueBacksUpAndRewrites) {
  Road road = oneToFour().k({ch('?')});
  {
    auto r = travel(road);
    EXPECT_EQ(r->text(2, 1, 5), " 2 = ");
    EXPECT_EQ(r->text(22, 20, 17), " Испpавить ?(N/Y)");
  }
  // A correction is typed as slot and value, so this puts 9 in slot 2.
  road.k({ch('y')}).line("2,9");
  {
    auto r = travel(road);
    EXPECT_EQ(readFileBytes(r->dir() / "file.dat"), "1\r\n9\r\n3\r\n4\r\n0\r\n");
    EXPECT_EQ(readFileBytes(r->dir() / "file.bak"), "1\r\n2\r\n3\r\n4\r\n0\r\n");
    EXPECT_EQ(r->text(2, 1, 7), " 2 =  9");
  }
  // A second correction: the backup is the file just before it.
  road.k({ch('Y')}).line("5,7");  // the end marker
  {
    auto r = travel(road);
    // Slot 5 lies just past the four values and may be corrected too: the marker becomes 7, still
    // in last place.
    EXPECT_EQ(readFileBytes(r->dir() / "file.dat"), "1\r\n9\r\n3\r\n4\r\n7\r\n");
    EXPECT_EQ(readFileBytes(r->dir() / "file.bak"), "1\r\n9\r\n3\r\n4\r\n0\r\n");
  }
  // Past the end marker, then text: asked again, "Redo from start" under
  // the box, whose bottom line stays whole.
  road.k({ch('y')}).line("7,1").line("abc");
  {
    auto r = travel(road);
    EXPECT_EQ(r->text(23, 2, 57), "╚═══════════════════════════════════════════════════════╝");
    EXPECT_EQ(r->text(24, 45, 15), "Redo from start");
    EXPECT_EQ(r->trimmed(24), std::string(44, ' ') + "Redo from start");
  }
  // A valid correction is needed to get past the repeated question; 1 in slot 1 changes nothing,
  // and n then ends the editing.
  road.line("1,1").k({ch('n')});
  EXPECT_EQ(travel(road)->text(23, 2, 46), "Массив отpедактиpован ! Нажмите любую клавишу!");
  auto r = travel(road.k({Space}));
  EXPECT_EQ(statisticsTitle(r), kStatisticsTitle);
}

TEST(CalkitCorrection, AnOlderBackupIsReplacedAndTheEndMarkerKept) {
  auto r = travel(toStatistics()
                      .file("file.dat", "1\r\n2\r\n3\r\n4\r\n7\r\n")
                      .file("file.bak", "old\r\n")
                      .k({ch('1'), ch('y'), ch('?'), ch('y')})
                      .line("1,5"));
  EXPECT_EQ(readFileBytes(r->dir() / "file.bak"), "1\r\n2\r\n3\r\n4\r\n7\r\n");
  EXPECT_EQ(readFileBytes(r->dir() / "file.dat"), "5\r\n2\r\n3\r\n4\r\n7\r\n");
}

// Saving was declined, so there is no file.dat to back up; the correction creates it with the
// whole set, and no file.bak appears.
TEST(CalkitCorrection, TypedDataNeverSavedAreWritten) {
  auto r = travel(toStatistics()
                      .k({ch('1'), ch('n')})
                      .lines({"1", "2", "3", "4", "end"})
                      .k({ch('n'), ch('?'), ch('y')})
                      .line("2,9"));
  EXPECT_EQ(readFileBytes(r->dir() / "file.dat"), "1\r\n9\r\n3\r\n4\r\n0\r\n");
  EXPECT_FALSE(std::filesystem::exists(r->dir() / "file.bak"));
}

TEST(CalkitCorrection, SlotOutsideTheTableIsTheFailure) {
  // The failure names the slot as rounded, however far outside it is.
  const std::pair<const char*, const char*> cases[] = {
      {"501,1", "K = 501"}, {"0.4,1", "K = 0"}, {"1e20,1", "K = 1E+20"}};
  // The table ends at slot 500. 0.4 rounds to 0, and 1e20 must be reported as it is, although it
  // is far beyond the range of an int. Slot 7 in the test above is asked again instead, because it
  // lies inside the table.
  for (const auto& [line, detail] : cases) {
    SCOPED_TRACE(line);
    auto r = travel(oneToFour().k({ch('?'), ch('y')}).line(line));
    EXPECT_EQ(r.out.kind, Outcome::Failed);
    EXPECT_EQ(r.out.error, ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(r.out.detail, detail);
  }
}

TEST(CalkitCorrection, PagesFollowTheCount) {
  std::string file;
  // 451 numbers make 450 values and the marker.
  for (int i = 1; i <= 451; ++i) file += std::to_string(i % 7 + 1) + "\r\n";
  Road road =
      toStatistics().file("file.dat", file).k({ch('1'), ch('y'), ch('?'), ch('n'), ch('n'), Enter, ch('N')});
  // Four answers, n, n, Enter and N, lead from slot 1 to slot 401, a hundred slots per page, so
  // all three keys turn the page.
  EXPECT_EQ(travel(road)->text(1, 1, 8), " 401 =  ");
  EXPECT_EQ(travel(road.k({ch('n')}))->text(23, 2, 53),
            "Массив cлишком велик и не может быть отpедактиpован !");
}

// Enter alone at the question for the old name stands for file.dat; the typed line is the new
// name.
TEST(CalkitRename, EmptyOldNameRenamesTheDataFile) {
  auto r = travel(oneToFour().k({ch('!'), Enter}).line("data1.dat"));
  EXPECT_TRUE(std::filesystem::exists(r->dir() / "data1.dat"));
  EXPECT_FALSE(std::filesystem::exists(r->dir() / "file.dat"));
  bool named = false;
  // The message is looked for on every row, so the check does not depend on where it is printed.
  for (int row = 1; row <= 25; ++row)
    if (r->trimmed(row) == "        Файл file.dat тепеpь называется data1.dat") named = true;
  EXPECT_TRUE(named) << r->snapshot();
}

}  // namespace
}  // namespace lum::calkit
