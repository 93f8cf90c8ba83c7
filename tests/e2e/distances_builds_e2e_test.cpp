// The earlier builds of the distance program in a real terminal, each laid
// out as mmdiv.ovx in a package of its own and started from lummenu:
// build 2.2's short Nei and Rogers block to a report file, build 2.1's MMD
// screen report and its standard genetic calculation, which the package does
// not deliver.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "package_roads.h"
#include "testing/session.h"
#include "tmux_driver.h"

namespace lum::e2e {
namespace {

namespace fs = std::filesystem;
using lum::testing::reportLines;
using lum::testing::writeFileBytes;

constexpr const char* kMmdivItem1 = " 1-Pасчет фенетических дистанций  ";

// lummenu's MENU item 1, in a package where the build is mmdiv.ovx.
const std::vector<TmuxPane::Step> kFromTheMainMenu = {
    {kMainScreenLabel, "", {"F2"}}, {" 1 - РACЧЕТ ДИСТAНЦИЙ      ", "", {"1"}}, {kMmdivItem1}};

void writeData(const fs::path& work) {
  writeFileBytes(work / "k.txt", "10\r\n0\r\n40\r\n20\r\n5\r\n38\r\n");
  writeFileBytes(work / "n.txt", "40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n");
}

TEST(DistanceBuildsE2E, Mmdiv22ShortBlockToAReportFile) {
  const fs::path work = scratchDir();
  writeData(work);
  const fs::path package = layOutPackage(work, "mmdiv22.ovx", "mmdiv.ovx");
  TmuxPane pane(work, packageCommand(work, package / "lummenu.ovx"));
  ASSERT_TRUE(pane.play(kFromTheMainMenu));
  ASSERT_TRUE(pane.play({{"♦Version 2.2♦", "", {"2"}},
                         {"PACЧЕТA ГЕНЕТИЧЕСКИХ ДИСТAHЦИЙ", "", {"Enter"}},
                         {"║ 1-Кpаткий (по всем пpизнакам только 2 фена) ║", "", {"1"}},
                         {"Введите число выбоpок: ", "2", {"Enter"}},
                         {"Введите число локусов: ", "3", {"Enter"}},
                         {"Bведите имя файла-числителей: ", "k.txt", {"Enter"}},
                         {"Введите имя файла-знаменателей: ", "n.txt", {"Enter"}},
                         {"Печатать таблицу встpeчаемости фенов по выбоpкам?", "", {"n"}}}));
  ASSERT_TRUE(pane.play(reportFileSteps("      Ваpианты вывода инфоpмации :", "nei.txt")));
  ASSERT_TRUE(pane.waitFor(kMainScreenLabel)) << pane.screen();
  const auto report = reportLines(work / "nei.txt");
  ASSERT_EQ(report.size(), 13u);
  EXPECT_EQ(report[3], "              ГЕНЕТИЧЕСКИЕ ДИСТAНЦИИ МЕЖДУ ВЫБОРКAМИ");
  EXPECT_EQ(report[9], "     2    Индекс сходства Нея (Nei,1972)         In =  .9649379 ");
  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
}

TEST(DistanceBuildsE2E, Mmdiv21ScreenReportThenGenoldNotFound) {
  const fs::path work = scratchDir();
  writeData(work);
  const fs::path package = layOutPackage(work, "mmdiv21.ovx", "mmdiv.ovx");
  TmuxPane pane(work, packageCommand(work, package / "lummenu.ovx"));
  ASSERT_TRUE(pane.play(kFromTheMainMenu));
  ASSERT_TRUE(pane.play({{"♦Version 2.1♦", "", {"Enter"}},
                         {"ENTER/ESC", "", {"Enter"}},
                         {"Введите число выбоpок,(запятая!) число пpизнаков: ", "2,3", {"Enter"}},
                         {"Bведите имя файла-числителей: ", "k.txt", {"Enter"}},
                         {"Введите имя файла-знаменателей: ", "n.txt", {"Enter"}},
                         {"?(N/Y)", "", {"n"}},
                         {"   Выбеpите номеp способа пpеобpазования частот фенов:", "", {"1"}},
                         {"             Ваpианты вывода инфоpмации : F5 ЭКРAН", "", {"F5"}},
                         {"СРЕДНЕЕ СТАНДАРТНОЕ ОТКЛОНЕНИЕ  MSD =  4.082483E-02", "", {"Space"}},
                         // Item 2, the genetic box, its standard calculation.
                         {kMmdivItem1, "", {"2"}},
                         {"ENTER/ESC", "", {"Enter"}},
                         {"║     Нажмите клавишу с нужной цифpой         ║", "", {"2"}}}));
  EXPECT_TRUE(pane.waitFor("File not found")) << pane.screen();
  pane.keys({"Space"});
  EXPECT_TRUE(pane.waitFor("EXIT=")) << pane.screen();
}

}  // namespace
}  // namespace lum::e2e
