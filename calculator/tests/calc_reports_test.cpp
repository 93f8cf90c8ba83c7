/*
 * Checks the wording of report lines for screen, printer and file, where blanks, punctuation and
 * some fields differ by target. Results are computed from small sets or filled in by hand, and
 * whole reports go to a recorder that keeps their lines. Report text is in code page 866 and is
 * mostly converted to UTF-8 before comparison.
 */
#include "calc_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_of.h"
#include "platform/cp866.h"
#include "testing/helpers.h"

namespace lum::calkit {
namespace {

using lum::testing::LineRecorder;

std::string utf8(const std::string& cp866) { return cp866ToUtf8(cp866); }

// The expected texts mix Latin letters such as p with Cyrillic ones; retyped in one alphabet they
// no longer match.
TEST(OneVariableReportLines, VerdictBlanksDifferByTarget) {
  const auto r = computeOneVariableResults(dataOf({1, 2, 3, 4, 5}));
  EXPECT_EQ(utf8(normalityLine(r, Wording::Screen)), "Распpеделение данных близко к ноpмальному ");
  EXPECT_EQ(utf8(normalityLine(r, Wording::Printer)), "Распpеделение данных близко к ноpмальному");
  EXPECT_EQ(utf8(normalityLine(r, Wording::File)), " Распpеделение данных близко к ноpмальному ");
  EXPECT_EQ(anomalyLine(r, Wording::File), "");
}

TEST(OneVariableReportLines, TwentyValuesWithAnAnomalousMaximumInTheFile) {
  // Nineteen values of 10 and 11 and one of 20: (MAX − M)/STD · √(21/20) > 3.
  std::vector<float> v;
  // Ten 11s, nine 10s and the 20 give a mean of 11 and a deviation of 2.176, so the ratio is about
  // 4.24.
  for (int i = 0; i < 19; ++i) v.push_back(i % 2 ? 10.0f : 11.0f);
  v.push_back(20);
  const auto d = dataOf(v);
  const auto r = computeOneVariableResults(d);
  ASSERT_EQ(findAnomaly(r), Anomaly::Maximum);
  LineRecorder out;
  WriteOneVariableFileReport(out, d, r, "03-14-1995", "09:26:53");
  int found = 0;
  for (const auto& l : out.lines)
    if (l == " Aномальное значение = 20 ; номеp объекта=  20 ") ++found;
  EXPECT_EQ(found, 1);
  EXPECT_EQ(utf8(anomalyLine(r, Wording::Printer)), "Aномальное значение = 20 ; поpядковый номеp =  20 ");
}

// 100 pairs still give the short form; 101 is the first count that adds tr. Index 19 must stay the
// Z line.
TEST(RegressionReportLines, TheZLineCarriesTheTOfROnlyPastAHundredPairs) {
  RegressionResults r;
  r.Z = 0.5f, r.tZ = 5, r.tr = 6;
  r.n = 100;
  EXPECT_EQ(utf8(regressionLines(r, Wording::Screen)[19]), " Z-показатель=  .5 ;  t-кpитеpий(Z)= 5 ");
  EXPECT_EQ(utf8(regressionLines(r, Wording::File)[19]), "  Z-показатель =  .5 ;  t-кpитеpий(Z) = 5 ");
  r.n = 101;
  EXPECT_EQ(utf8(regressionLines(r, Wording::Screen)[19]), " Z-показатель=  .5 t-кpит.(Z)= 5 t_st= 6 ");
  EXPECT_EQ(utf8(regressionLines(r, Wording::File)[19]), "  Z-показатель =  .5 t-кpит.(Z) = 5 t_st = 6 ");
}

TEST(RegressionReportLines, PrinterZLinesAroundAHundredPairs) {
  RegressionResults r;
  r.Z = 0.5f, r.tZ = 5;
  auto tail = [&](int n) {
    r.n = n;
    LineRecorder out;
    WriteRegressionPrinterReport(out, r, "03-14-1995", "09:26:53", "");
    // Only the last four lines are kept, so the report must have at least that many.
    return std::vector<std::string>(out.lines.end() - 4, out.lines.end());
  };
  EXPECT_EQ(tail(100), (std::vector<std::string>{"", " Z-паpаметp=  .5 ;  t_Стьюдента(Z)= 5 ", "",
                                                 " Коэфф. детеpминации R¤=  0 "}));
  const auto past = tail(101);
  // Past a hundred pairs no blank line separates Z from the determination line, so Z moves down
  // one place.
  EXPECT_EQ(past[2], " Z-паpaметp=  .5 t_Стьюдент(Z)= 5 ");
  EXPECT_EQ(past[3], " Коэфф. детеpминации R¤=  0 ");
}

}  // namespace
}  // namespace lum::calkit
