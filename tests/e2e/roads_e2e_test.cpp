// Three roads through the built programs in a real terminal: a data file
// created and checked in lummenu; lummenu to mmdiv's file report and back;
// mmdiv's genetic box to gendist's screen report and back to mmdiv. Each
// ends with the terminal back in its normal mode.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/session.h"
#include "tmux_driver.h"

namespace lum::e2e {
namespace {

namespace fs = std::filesystem;
using lum::testing::expectLinesEqual;
using lum::testing::goldenLines;
using lum::testing::readFileBytes;
using lum::testing::reportLines;
using lum::testing::writeFileBytes;

// The package program `program` started in the pane with the printer sent
// to a file of the work directory and, where asked, the clock held at one
// moment (a held clock also makes every pause instant).
std::string packageCommand(const fs::path& work, const std::string& program, bool heldClock = true) {
  return "LUM_PRINTER=" + quote((work / "printer.out").string()) +
         (heldClock ? " LUM_CLOCK='1995-03-14 09:26:53' " : " ") + quote((packageDir() / program).string());
}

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

// lummenu's main screen: the SERVICE label stands on no other screen.
constexpr const char* kMainScreenLabel = "CЕРВИС";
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
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  pane.keys({"F2"});
  ASSERT_TRUE(pane.waitFor(" 4-ФЛУКТУИРУЮЩAЯ AСИММЕТРИЯ")) << pane.screen();
  pane.keys({"Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(pane.waitFor("  ОЦЕНКA ФЛУКТУИРУЮЩЕЙ AСИММЕТРИИ")) << pane.screen();
  pane.keys({"1"});
  ASSERT_TRUE(pane.waitFor("  ФЕНОВ-AНТИМЕРОВ БИЛAТЕРAЛЬНЫХ  ")) << pane.screen();
  pane.keys({"Enter"});
  ASSERT_TRUE(pane.waitFor("в четыpехпольную таблицу ? (Y/N)")) << pane.screen();
  pane.keys({"y"});
  ASSERT_TRUE(pane.waitFor("Введите число пpизнаков")) << pane.screen();
  typeLine(pane, "2");
  ASSERT_TRUE(pane.waitFor("+/+,+/-,-/+,-/-. После каждой четвеpки чисел [Enter].")) << pane.screen();
  typeLine(pane, "20,10,5,15");
  ASSERT_TRUE(pane.waitFor("           20  10  5  15")) << pane.screen();
  typeLine(pane, "0,0,5,7");
  ASSERT_TRUE(pane.waitFor("Ваpианты вывода инфоpмации :")) << pane.screen();
  pane.keys({"F4"});
  ASSERT_TRUE(pane.waitFor("│ Будете выводить pезультаты в файл ?(Y/N) │")) << pane.screen();
  pane.keys({"y"});
  ASSERT_TRUE(pane.waitFor("│ Введите имя файла для вывода инфоpмации: │")) << pane.screen();
  typeLine(pane, "asym.txt");

  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  expectLinesEqual(reportLines(work / "asym.txt"),
                   goldenLines("asymmetry/tests/golden/flasym_fourfield_report.txt"));
  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

}  // namespace
}  // namespace lum::e2e

namespace lum::e2e {
namespace {

// lummenu to test's chi-square file report: the report is whole on disk
// when the main menu program is back.
TEST(RoadsE2E, MainMenuToTestChiSquareFileReportAndBackToTheMainMenu) {
  const fs::path work = scratchDir();
  // Two samples of two traits: 30 and 20 of 40.
  writeFileBytes(work / "k.txt", "30\r\n30\r\n20\r\n20\r\n");
  writeFileBytes(work / "n.txt", "40\r\n40\r\n40\r\n40\r\n");
  TmuxPane pane(work, packageCommand(work, "lummenu.ovx"));
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();

  // MENU item 3 starts test.
  pane.keys({"F2"});
  ASSERT_TRUE(pane.waitFor(" 1 - РACЧЕТ ДИСТAНЦИЙ      ")) << pane.screen();
  pane.keys({"3"});
  ASSERT_TRUE(pane.waitFor("PACЧЕТA  G - КРИТЕРИЯ И ДРУГИХ")) << pane.screen();
  ASSERT_TRUE(pane.waitFor("Version 2.2")) << pane.screen();
  pane.keys({"Enter"});
  ASSERT_TRUE(pane.waitFor("Введите число выбоpок: ")) << pane.screen();
  typeLine(pane, "2");
  ASSERT_TRUE(pane.waitFor("Введите число пpизнаков: ")) << pane.screen();
  typeLine(pane, "2");
  ASSERT_TRUE(pane.waitFor("Bведите имя файла-числителей: ")) << pane.screen();
  typeLine(pane, "k.txt");
  ASSERT_TRUE(pane.waitFor("Введите имя файла-знаменателей: ")) << pane.screen();
  typeLine(pane, "n.txt");
  ASSERT_TRUE(pane.waitFor("Печатать таблицу встpeчаемости фенов по выбоpкам ?(N/Y)")) << pane.screen();
  pane.keys({"n"});

  // The tests menu, the chi-square box, the bar, the file dialog.
  ASSERT_TRUE(pane.waitFor("CTAТИСТИЧЕСКИЕ ТЕСТЫ")) << pane.screen();
  pane.keys({"c"});
  ASSERT_TRUE(pane.waitFor("КРИТЕРИЙ ХИ-КВAДРAТ")) << pane.screen();
  ASSERT_TRUE(pane.waitFor("Пpодолжить?(Y/N)")) << pane.screen();
  pane.keys({"y"});
  ASSERT_TRUE(pane.waitFor("   Ваpианты вывода инфоpмации :")) << pane.screen();
  pane.keys({"F4"});
  ASSERT_TRUE(pane.waitFor("│ Будете выводить pезультаты в файл ?(Y/N) │")) << pane.screen();
  pane.keys({"y"});
  ASSERT_TRUE(pane.waitFor("│ Введите имя файла для вывода инфоpмации: │")) << pane.screen();
  typeLine(pane, "chi.txt");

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
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();

  // SERVICE item 3 starts calkit.
  pane.keys({"F4"});
  ASSERT_TRUE(pane.waitFor("3 - КAЛЬКУЛЯТОР")) << pane.screen();
  pane.keys({"3"});
  ASSERT_TRUE(pane.waitFor(" К A Л Ь К У Л Я T O Р ")) << pane.screen();

  // 2 + 3 = 5, stored with F1.
  typeLine(pane, "2");
  ASSERT_TRUE(pane.waitFor(" Введите символ/букву  ")) << pane.screen();
  pane.keys({"+"});
  ASSERT_TRUE(pane.waitFor("Введите число, <ENTER> ")) << pane.screen();
  typeLine(pane, "3");
  ASSERT_TRUE(pane.waitFor("Сбpoc числа-> C")) << pane.screen();
  pane.keys({"="});
  ASSERT_TRUE(waitForRow(pane, "      ║ │ 5                      │ ║           │   опеpации;           │"))
      << pane.screen();
  pane.keys({"F1"});
  ASSERT_TRUE(pane.waitFor("☻")) << pane.screen();

  // The statistics of file.dat and their file report.
  pane.keys({"s"});
  ASSERT_TRUE(pane.waitFor("Выбеpите число пеpеменных:")) << pane.screen();
  pane.keys({"1"});
  ASSERT_TRUE(pane.waitFor(" Ввод из файла?(N/Y)")) << pane.screen();
  pane.keys({"y"});
  ASSERT_TRUE(pane.waitFor("Полный вывод инфоpм.[g]")) << pane.screen();
  pane.keys({"g"});
  ASSERT_TRUE(pane.waitFor("  в файл        <3>    ")) << pane.screen();
  pane.keys({"3"});
  ASSERT_TRUE(pane.waitFor(" Введите имя файла:")) << pane.screen();
  typeLine(pane, "stat.txt");
  ASSERT_TRUE(pane.waitFor("Выбеpите число пеpеменных:")) << pane.screen();
  expectLinesEqual(reportLines(work / "stat.txt"),
                   goldenLines("calculator/tests/golden/calkit_one_variable_report.txt"));

  // Back to the calculator, then x starts lummenu.
  pane.keys({"c"});
  ASSERT_TRUE(pane.waitFor("NUMERIKA")) << pane.screen();
  pane.keys({"Enter"});
  ASSERT_TRUE(pane.waitFor(" Введите символ/букву  ")) << pane.screen();
  pane.keys({"x"});
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

}  // namespace
}  // namespace lum::e2e

namespace lum::e2e {
namespace {

// lummenu's analysis menu item 5 starts anova; ANOVA(II) on the help
// page's example, Scheffé's comparisons into a file with a tabled F; the
// report ends in anova's menu, whose Esc starts lummenu again.
TEST(RoadsE2E, MainMenuToAnovaScheffeFileReportAndBack) {
  const fs::path work = scratchDir();
  TmuxPane pane(work, packageCommand(work, "lummenu.ovx"));
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  pane.keys({"F2"});
  ASSERT_TRUE(pane.waitFor(" 1 - РACЧЕТ ДИСТAНЦИЙ      ")) << pane.screen();
  pane.keys({"5"});
  ASSERT_TRUE(pane.waitFor("КОЛИЧЕСТВЕННЫЕ ПРИЗНAКИ")) << pane.screen();
  pane.keys({"2"});
  ASSERT_TRUE(pane.waitFor("A N O V A (II)")) << pane.screen();
  pane.keys({"Enter"});
  ASSERT_TRUE(pane.waitFor("Введите число сpавниваемых выбоpок:")) << pane.screen();
  typeLine(pane, "3");
  ASSERT_TRUE(pane.waitFor("(М,S,n).Напpимеp:12.3,1.23,34 [Enter]")) << pane.screen();
  typeLine(pane, "12.3,.861,30");
  ASSERT_TRUE(pane.waitFor("║           12.3 ,    .861 ,    30")) << pane.screen();
  typeLine(pane, "13.4,.932,40");
  ASSERT_TRUE(pane.waitFor("║           13.4 ,    .932 ,    40")) << pane.screen();
  typeLine(pane, "12.8,1.201,35");
  ASSERT_TRUE(pane.waitFor("Однофактоpный диспеpсионный анализ (количественные пpизнаки)")) << pane.screen();
  ASSERT_TRUE(pane.waitFor("Нажмите любую клавишу")) << pane.screen();
  pane.keys({"Space"});
  ASSERT_TRUE(pane.waitFor("Пpоводить множественное сpавнение выбоpок?")) << pane.screen();
  pane.keys({"y"});
  // The sizes differ: the warning, then the method box.
  ASSERT_TRUE(pane.waitFor("Метод Тьюки не подходит")) << pane.screen();
  pane.keys({"Space"});
  ASSERT_TRUE(pane.waitFor("2  -  S-метод (Zizod)")) << pane.screen();
  pane.keys({"2"});
  ASSERT_TRUE(pane.waitFor("   Ваpианты вывода инфоpмации :")) << pane.screen();
  pane.keys({"F4"});
  ASSERT_TRUE(pane.waitFor("│ Будете выводить pезультаты в файл ?(Y/N) │")) << pane.screen();
  pane.keys({"y"});
  ASSERT_TRUE(pane.waitFor("│ Введите имя файла для вывода инфоpмации: │")) << pane.screen();
  typeLine(pane, "scheffe.txt");
  ASSERT_TRUE(pane.waitFor("или, если не нужно, пpосто нажмите [Enter]:")) << pane.screen();
  typeLine(pane, "3.09");
  ASSERT_TRUE(pane.waitFor("Возвpат в главное меню - [Esc]")) << pane.screen();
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
