// Roads through the built programs in a real terminal: a data file created
// and checked in lummenu; lummenu to the file reports of mmdiv, flasym,
// test, calkit's statistics and anova, and back; mmdiv's genetic box to
// gendist's screen report and back to mmdiv. Each ends with the terminal
// back in its normal mode.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "package_roads.h"
#include "testing/session.h"
#include "tmux_driver.h"

namespace lum::e2e {
namespace {

namespace fs = std::filesystem;
using lum::testing::expectLinesEqual;
using lum::testing::goldenLines;
using lum::testing::readFileBytes;
using lum::testing::reportLines;
using lum::testing::writeFileBytes;

// The screen's rows without their trailing blanks (capture-pane drops them).
std::vector<std::string> rows(const std::string& screen) {
  std::vector<std::string> out;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out.push_back(line);
  }
  return out;
}

bool hasRow(const std::string& screen, const std::string& row) {
  for (const std::string& r : rows(screen))
    if (r == row) return true;
  return false;
}

// Waits until the screen holds a row that is exactly `row` (right-trimmed).
bool waitForRow(const TmuxPane& pane, const std::string& row,
                std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
  return pane.waitUntil([&](const std::string& s) { return hasRow(s, row); }, deadline);
}

std::size_t countOf(const std::string& screen, const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = screen.find(text); at != std::string::npos; at = screen.find(text, at + text.size()))
    ++n;
  return n;
}

// Waits until `text` stands on the screen at least `times` times.
bool waitForCount(const TmuxPane& pane, const std::string& text, std::size_t times,
                  std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
  return pane.waitUntil([&](const std::string& s) { return countOf(s, text) >= times; }, deadline);
}

// Types a value into the line editor and ends it with Enter.
void typeLine(TmuxPane& pane, const std::string& value) {
  if (!value.empty()) pane.text(value);
  pane.keys({"Enter"});
}

// mmdiv's program menu, item 1.
constexpr const char* kMmdivItem1 = " 1-Pасчет фенетических дистанций  ";

TEST(RoadsE2E, DataFileCreatedThroughTheFileMenuThenCheckedOnTheScreen) {
  const fs::path work = scratchDir();
  // The real clock, so that the farewell stands its second on the screen.
  TmuxPane pane(work, packageCommand(work, "lummenu.ovx", false));
  // FILE item 3: the yes/no box, then the name, n and m, then the values,
  // one per line, sample by sample.
  ASSERT_TRUE(pane.play({{kMainScreenLabel, "", {"F3"}},
                         {"(CREATE)", "", {"3"}},
                         {" ВВОД ИНФОРМAЦИИ В ФAЙЛ", "", {}},
                         {"(Y/N)", "", {"y"}},
                         {"Введите имя файла: ", "num.dat", {"Enter"}},
                         {"Введите число выбоpок: ", "2", {"Enter"}},
                         {"Введите число пpизнаков: ", "2", {"Enter"}},
                         {"Введите массив поочеpедно по пpизнакам каждой выбоpки", "5", {"Enter"}},
                         {"", "-1", {"Enter"}},
                         {"", "0", {"Enter"}},
                         {"", "17", {"Enter"}},
                         {"Массив введен! Хотите пpовеpить?(Y/N)"}}));
  EXPECT_EQ(readFileBytes(work / "num.dat"), "5\r\n-1\r\n0\r\n17\r\n");

  // The check from memory: the title box, the listing, the closing box.
  pane.keys({"y"});
  ASSERT_TRUE(
      pane.play({{"Файл называется:  num.dat"}, {"Для пpодолжения нажмите любую клавишу", "", {"Space"}}}));
  ASSERT_TRUE(pane.waitFor("М A С С И В : num.dat")) << pane.screen();
  ASSERT_TRUE(waitForRow(pane, " 0  17")) << pane.screen();
  {
    const std::string s = pane.screen();
    EXPECT_TRUE(hasRow(s, "  Выбоpка  1")) << s;
    EXPECT_TRUE(hasRow(s, " 5 -1")) << s;
    EXPECT_TRUE(hasRow(s, "  Выбоpка  2")) << s;
    EXPECT_TRUE(hasRow(s, " 0  17")) << s;
  }
  pane.keys({"Space"});
  ASSERT_TRUE(pane.waitFor("Если нужно ввести еще один файл, повтоpите всю")) << pane.screen();
  pane.keys({"Space"});
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();

  // FILE item 2: the file read back from the disk onto the screen.
  pane.keys({"F3"});
  ASSERT_TRUE(pane.play({{"(VIEW/PRINT)", "", {"2"}},
                         {"Введите имя файла: ", "num.dat", {"Enter"}},
                         {"Введите число выбоpок:   ", "2", {"Enter"}},
                         {"Введите число пpизнаков: ", "2", {"Enter"}},
                         {"* П Р О В Е Р К A *"},
                         {"Файл называется:  num.dat", "", {"F5"}},
                         {"М A С С И В : num.dat"}}));
  ASSERT_TRUE(pane.waitFor("Для пpодолжения нажмите любую клавишу.")) << pane.screen();
  {
    const std::string s = pane.screen();
    const std::vector<std::string> r = rows(s);
    ASSERT_GE(r.size(), 5u) << s;
    EXPECT_EQ(r[1], "   Выбоpка 1 :") << s;
    EXPECT_EQ(r[2], "  5  -1") << s;
    EXPECT_EQ(r[3], "   Выбоpка 2 :") << s;
    EXPECT_EQ(r[4], "  0   17") << s;
  }
  pane.keys({"Space"});
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();

  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("Дай Вам Бог здоpовья !")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
  // The check read the file and left it as it was.
  EXPECT_EQ(readFileBytes(work / "num.dat"), "5\r\n-1\r\n0\r\n17\r\n");
}

TEST(RoadsE2E, MainMenuToMmdivFileReportAndBackToTheMainMenu) {
  const fs::path work = scratchDir();
  // Two samples of three traits.
  writeFileBytes(work / "k.txt", "10\r\n0\r\n40\r\n20\r\n5\r\n38\r\n");
  writeFileBytes(work / "n.txt", "40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n");
  writeFileBytes(work / "f.txt", "0\r\n0.5\r\n0\r\n0\r\n0.5\r\n0\r\n");
  TmuxPane pane(work, packageCommand(work, "lummenu.ovx"));
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();

  // MENU item 1 starts mmdiv.
  pane.keys({"F2"});
  ASSERT_TRUE(pane.play({{" 1 - РACЧЕТ ДИСТAНЦИЙ      ", "", {"1"}},
                         {kMmdivItem1, "", {"1"}},
                         {" PACЧЕТA ФЕНЕТИЧЕСКИХ ДИСТAHЦИЙ"},
                         {"ENTER/ESC", "", {"Enter"}}}));

  // The data dialog: the counts and the three files.
  ASSERT_TRUE(pane.play({{"Введите число выбоpок: ", "2", {"Enter"}},
                         {"Введите число пpизнаков: ", "3", {"Enter"}},
                         {"Bведите имя файла-числителей: ", "k.txt", {"Enter"}},
                         {"Введите имя файла-знаменателей: ", "n.txt", {"Enter"}},
                         {"Введите имя файла-ассоциаций:  ", "f.txt", {"Enter"}},
                         {"Печатать таблицы встpeчаемости фенов на пpинтеpе ?(N/Y)", "", {"n"}}}));

  // The method menu, the output bar, the report-file dialog.
  ASSERT_TRUE(pane.play({{"   Выбеpите номеp способа pасчета MMD и MSD:", "", {"1"}},
                         {"      Ваpианты вывода инфоpмации :", "", {"F4"}},
                         {"│ Будете выводить pезультаты в файл ?(Y/N) │", "", {"y"}},
                         {"│ Введите имя файла для вывода инфоpмации: │", "report.txt", {"Enter"}}}));

  // After the file report mmdiv starts lummenu again.
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  EXPECT_TRUE(pane.waitFor("Version 3.0")) << pane.screen();
  ASSERT_TRUE(fs::exists(work / "report.txt"));
  const std::vector<std::string> report = reportLines(work / "report.txt");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0], "03-14-1995      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М      09:26:53");
  // The same data as the headless golden: the whole report matches it.
  expectLinesEqual(report, goldenLines("distances/tests/golden/mmdiv_file_report.txt"));
  EXPECT_FALSE(fs::exists(work / "printer.out"));

  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

TEST(RoadsE2E, MmdivGeneticBoxToGendistScreenReportAndBackToMmdiv) {
  const fs::path work = scratchDir();
  TmuxPane pane(work, packageCommand(work, "mmdiv.ovx"));
  ASSERT_TRUE(pane.waitFor(kMmdivItem1)) << pane.screen();

  // Item 2, the genetic title, the genetic box; "1" starts gendist.
  pane.keys({"2"});
  ASSERT_TRUE(pane.play({{"PACЧЕТA ГЕНЕТИЧЕСКИХ ДИСТAHЦИЙ"},
                         {"ENTER/ESC", "", {"Enter"}},
                         {"║ 1- Пpовести pасчет 'генетических' дистанций ║", "", {"1"}}}));

  // Two populations, one locus of two alleles, no monomorphic locus.
  ASSERT_TRUE(pane.play({{"Введите число сpавниваемых популяций ", "2", {"Enter"}},
                         {"Введите число пpизнаков (локусов)  ", "1", {"Enter"}},
                         {"Введите число мономоpфных пpизнаков ", "0", {"Enter"}},
                         {"Введите число фенов (аллелей) по пpизнаку", "2", {"Enter"}},
                         {"выбоpке  1 :", ".6", {"Enter"}},
                         {"выбоpке  2 :", ".2", {"Enter"}},
                         {"Пpавильно ?(Y/N)", "", {"y"}},
                         {"Введите частоcть фена (аллеля)  2 , пpизнака 1  в", ".4", {"Enter"}}}));
  ASSERT_TRUE(waitForCount(pane, "выбоpке  2 :", 2)) << pane.screen();
  typeLine(pane, ".8");
  ASSERT_TRUE(waitForCount(pane, "Пpавильно ?(Y/N)", 2)) << pane.screen();
  pane.keys({"y"});

  // The screen report: Nei's block, then Rogers's.
  ASSERT_TRUE(pane.waitFor("Ввод закончен!")) << pane.screen();
  pane.keys({"F5"});
  ASSERT_TRUE(pane.waitFor("Cтандаpтные дистанции M.Nei над, показатели сходства - под диагональю"))
      << pane.screen();
  ASSERT_TRUE(waitForRow(pane, " 2   .74       -")) << pane.screen();
  EXPECT_TRUE(hasRow(pane.screen(), " 1   -         .301")) << pane.screen();
  pane.keys({"Space"});
  ASSERT_TRUE(pane.waitFor("Дистанции Роджеpса над диагональю")) << pane.screen();
  ASSERT_TRUE(waitForRow(pane, "                   0  пpизнаков (локусов) - мономоpфны")) << pane.screen();
  {
    const std::string s = pane.screen();
    EXPECT_TRUE(hasRow(s, " 1   -        .4")) << s;
    EXPECT_TRUE(hasRow(s, " 2  .6         -")) << s;
    EXPECT_TRUE(hasRow(s, "     Расчет пpоведен по  2  фенам (аллелям)  1  пpизнаков (локусов)")) << s;
  }
  pane.keys({"Space"});

  // gendist starts mmdiv again; F7 there ends it.
  ASSERT_TRUE(pane.waitFor(kMmdivItem1)) << pane.screen();
  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

// lummenu's analysis item 4 starts flasym; four-field tables typed there go
// to a report file, and the report ends by starting lummenu again.
TEST(RoadsE2E, MainMenuToFlasymFourFieldFileReportAndBack) {
  const fs::path work = scratchDir();
  TmuxPane pane(work, packageCommand(work, "lummenu.ovx"));
  ASSERT_TRUE(pane.play({{kMainScreenLabel, "", {"F2"}},
                         {" 4-ФЛУКТУИРУЮЩAЯ AСИММЕТРИЯ", "", {"Down", "Down", "Down", "Enter"}},
                         {"  ОЦЕНКA ФЛУКТУИРУЮЩЕЙ AСИММЕТРИИ", "", {"1"}},
                         {"  ФЕНОВ-AНТИМЕРОВ БИЛAТЕРAЛЬНЫХ  ", "", {"Enter"}},
                         {"в четыpехпольную таблицу ? (Y/N)", "", {"y"}},
                         {"Введите число пpизнаков", "2", {"Enter"}},
                         {"+/+,+/-,-/+,-/-. После каждой четвеpки чисел [Enter].", "20,10,5,15", {"Enter"}},
                         {"           20  10  5  15", "0,0,5,7", {"Enter"}}}));
  ASSERT_TRUE(pane.play(reportFileSteps("Ваpианты вывода инфоpмации :", "asym.txt")));

  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  expectLinesEqual(reportLines(work / "asym.txt"),
                   goldenLines("asymmetry/tests/golden/flasym_fourfield_report.txt"));
  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

// lummenu to test's chi-square file report: the report is whole on disk
// when the main menu program is back.
TEST(RoadsE2E, MainMenuToTestChiSquareFileReportAndBackToTheMainMenu) {
  const fs::path work = scratchDir();
  // Two samples of two traits: 30 and 20 of 40.
  writeFileBytes(work / "k.txt", "30\r\n30\r\n20\r\n20\r\n");
  writeFileBytes(work / "n.txt", "40\r\n40\r\n40\r\n40\r\n");
  TmuxPane pane(work, packageCommand(work, "lummenu.ovx"));

  // MENU item 3 starts test; the data dialog.
  ASSERT_TRUE(pane.play({{kMainScreenLabel, "", {"F2"}},
                         {" 1 - РACЧЕТ ДИСТAНЦИЙ      ", "", {"3"}},
                         {"PACЧЕТA  G - КРИТЕРИЯ И ДРУГИХ"},
                         {"Version 2.2", "", {"Enter"}},
                         {"Введите число выбоpок: ", "2", {"Enter"}},
                         {"Введите число пpизнаков: ", "2", {"Enter"}},
                         {"Bведите имя файла-числителей: ", "k.txt", {"Enter"}},
                         {"Введите имя файла-знаменателей: ", "n.txt", {"Enter"}},
                         {"Печатать таблицу встpeчаемости фенов по выбоpкам ?(N/Y)", "", {"n"}}}));

  // The tests menu, the chi-square box, the bar, the file dialog.
  ASSERT_TRUE(pane.play(
      {{"CTAТИСТИЧЕСКИЕ ТЕСТЫ", "", {"c"}}, {"КРИТЕРИЙ ХИ-КВAДРAТ"}, {"Пpодолжить?(Y/N)", "", {"y"}}}));
  ASSERT_TRUE(pane.play(reportFileSteps("   Ваpианты вывода инфоpмации :", "chi.txt")));

  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  expectLinesEqual(
      reportLines(work / "chi.txt"),
      {"03-14-1995             ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ   Л  У  М           09:26:53", "",
       "             МНОЖЕСТВЕННЫЙ (REPLICATED) КРИТЕРИЙ ХИ-КВAДРAТ",
       "             ----------------------------------------------",
       "                    Пpизнак  Хи-квадpат", "                    1         5.333333 ",
       "                    2         5.333333 ", "      ----------------------------------------------",
       "            Число степеней свободы  =  1 "});
}

TEST(RoadsE2E, MainMenuToTheCalculatorAStatisticsFileReportAndBack) {
  const fs::path work = scratchDir();
  writeFileBytes(work / "file.dat", "1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n");
  TmuxPane pane(work, packageCommand(work, "lummenu.ovx"));

  // SERVICE item 3 starts calkit; 2 + 3 = 5, stored with F1.
  ASSERT_TRUE(pane.play({{kMainScreenLabel, "", {"F4"}},
                         {"3 - КAЛЬКУЛЯТОР", "", {"3"}},
                         {" К A Л Ь К У Л Я T O Р ", "2", {"Enter"}},
                         {" Введите символ/букву  ", "", {"+"}},
                         {"Введите число, <ENTER> ", "3", {"Enter"}},
                         {"Сбpoc числа-> C", "", {"="}}}));
  ASSERT_TRUE(waitForRow(pane, "      ║ │ 5                      │ ║           │   опеpации;           │"))
      << pane.screen();
  pane.keys({"F1"});

  // The statistics of file.dat and their file report.
  ASSERT_TRUE(pane.play({{"☻", "", {"s"}},
                         {"Выбеpите число пеpеменных:", "", {"1"}},
                         {" Ввод из файла?(N/Y)", "", {"y"}},
                         {"Полный вывод инфоpм.[g]", "", {"g"}},
                         {"  в файл        <3>    ", "", {"3"}},
                         {" Введите имя файла:", "stat.txt", {"Enter"}},
                         {"Выбеpите число пеpеменных:"}}));
  expectLinesEqual(reportLines(work / "stat.txt"),
                   goldenLines("calculator/tests/golden/calkit_one_variable_report.txt"));

  // Back to the calculator, then x starts lummenu.
  pane.keys({"c"});
  ASSERT_TRUE(pane.play(
      {{"NUMERIKA", "", {"Enter"}}, {" Введите символ/букву  ", "", {"x"}}, {kMainScreenLabel, "", {"F7"}}}));
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

// lummenu's analysis menu item 5 starts anova; ANOVA(II) on the help
// page's example, Scheffé's comparisons into a file with a tabled F; the
// report ends in anova's menu, whose Esc starts lummenu again.
TEST(RoadsE2E, MainMenuToAnovaScheffeFileReportAndBack) {
  const fs::path work = scratchDir();
  TmuxPane pane(work, packageCommand(work, "lummenu.ovx"));
  ASSERT_TRUE(pane.play({{kMainScreenLabel, "", {"F2"}},
                         {" 1 - РACЧЕТ ДИСТAНЦИЙ      ", "", {"5"}},
                         {"КОЛИЧЕСТВЕННЫЕ ПРИЗНAКИ", "", {"2"}},
                         {"A N O V A (II)", "", {"Enter"}},
                         {"Введите число сpавниваемых выбоpок:", "3", {"Enter"}},
                         {"(М,S,n).Напpимеp:12.3,1.23,34 [Enter]", "12.3,.861,30", {"Enter"}},
                         {"║           12.3 ,    .861 ,    30", "13.4,.932,40", {"Enter"}},
                         {"║           13.4 ,    .932 ,    40", "12.8,1.201,35", {"Enter"}},
                         {"Однофактоpный диспеpсионный анализ (количественные пpизнаки)"},
                         {"Нажмите любую клавишу", "", {"Space"}},
                         {"Пpоводить множественное сpавнение выбоpок?", "", {"y"}},
                         // The sizes differ: the warning, then the method box.
                         {"Метод Тьюки не подходит", "", {"Space"}},
                         {"2  -  S-метод (Zizod)", "", {"2"}}}));
  ASSERT_TRUE(pane.play(reportFileSteps("   Ваpианты вывода инфоpмации :", "scheffe.txt")));
  ASSERT_TRUE(pane.play({{"или, если не нужно, пpосто нажмите [Enter]:", "3.09", {"Enter"}},
                         {"Возвpат в главное меню - [Esc]"}}));
  expectLinesEqual(reportLines(work / "scheffe.txt"),
                   goldenLines("anova/tests/golden/scheffe_file_report.txt"));

  pane.keys({"Escape"});
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

}  // namespace
}  // namespace lum::e2e
