/*
 * Checks the heading lines of a report in each of four forms, and the rule line for the printer,
 * against exact CP866 text. Date and time are passed in as fixed strings, so the result doesn't
 * depend on the clock. Lengths are in bytes, which in CP866 is also the number of characters.
 */
#include "common/report_head.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"

namespace lum {
namespace {

// Ten characters, and the time has eight; the substr() checks below rely on both widths.
constexpr std::string_view kDate = "03-15-1995";
constexpr std::string_view kTime = "14:05:09";

using Lines = std::vector<std::string>;

TEST(ReportHeadTest, EachFormGivesItsLinesWithTheDatedLineOfItsLength) {
  struct Case {
    HeadForm form;
    Lines lines;
    std::size_t datedLine;
    std::size_t length;
  };
  // A dated line is the date, a middle part and the time: 10 + 46 + 8 = 64 for DatedBanner and 10
  // + 55 + 8 = 73 for BannerOverRule, whose dated line is the third one.
  const Case cases[] = {
      {HeadForm::DatedBanner,
       {std::string("03-15-1995      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М      14:05:09"_cp), ""},
       0,
       64},
      {HeadForm::ZonedBanner,
       {std::string("03-15-1995             ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ   Л  У  М           14:05:09"_cp),
        ""},
       0,
       79},
      {HeadForm::ZonedShortBanner,
       {std::string("03-15-1995      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ   Л  У  М    14:05:09"_cp), ""},
       0,
       65},
      {HeadForm::BannerOverRule,
       {"", std::string("                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М "_cp),
        std::string("03-15-1995-------------------------------------------------------14:05:09"_cp)},
       2,
       73},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.form));
    const Lines lines = reportHeadLines(c.form, kDate, kTime);
    EXPECT_EQ(lines, c.lines);
    // An ASSERT, because the lines below index the vector and must not run if it is too short.
    ASSERT_GT(lines.size(), c.datedLine);
    EXPECT_EQ(lines[c.datedLine].size(), c.length);
    EXPECT_EQ(lines[c.datedLine].substr(0, 10), kDate);
    EXPECT_EQ(lines[c.datedLine].substr(c.length - 8), kTime);
  }
}

// The banners keep the Latin letters the package has always printed: the
// "A"s of the long banners and "AKET" of BannerOverRule are ASCII, the rest CP866.
TEST(ReportHeadTest, BannersKeepTheirLatinLetters) {
  EXPECT_EQ(kHeadBannerC.size(), 55u);
  EXPECT_EQ(kHeadBannerC.substr(20, 5), std::string(1, '\x8f') + "AKET");
  const std::string a = reportHeadLines(HeadForm::DatedBanner, kDate, kTime)[0];
  // Date and six blanks put the banner at position 16. The literal is split after \x8f because the
  // letter A is itself a hex digit and would be taken into the escape.
  EXPECT_EQ(a.substr(16, 5), std::string("\x8f"
                                         "A") +
                                 "\x8a\x85\x92");
}

TEST(ReportHeadTest, PrinterRuleIsFormCsLastLine) {
  // The two must stay the same text, so a change to the rule has to reach both functions.
  EXPECT_EQ(printerRuleLine(kDate, kTime), reportHeadLines(HeadForm::BannerOverRule, kDate, kTime)[2]);
  EXPECT_EQ(printerRuleLine(kDate, kTime), std::string(kDate) + std::string(55, '-') + std::string(kTime));
}

}  // namespace
}  // namespace lum
