/*
 * Builds report head lines as strings and writes none of them: reportHeadLines() picks the layout
 * by form and joins date, banner and time directly or through zonedLine() and printerRuleLine(),
 * leaving output to the caller.
 */
#include "report_head.h"

#include "common/print.h"

namespace lum {

namespace {

constexpr std::string_view kBannerA = "      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М      "_cp;
constexpr std::string_view kBannerB = "         ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ   Л  У  М"_cp;
constexpr std::string_view kBannerBShort = "  ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ   Л  У  М"_cp;

// The date, blanks to the start of the next 14-column print zone, the
// banner, `gap` blanks and the time.
std::string zonedLine(std::string_view date, std::string_view banner, int gap, std::string_view time) {
  std::string line(date);
  // Column 15 after a 10-character date.
  const int zone = nextZoneColumn(static_cast<int>(line.size()) + 1);
  // Columns count from 1, so reaching column 15 takes 14 characters: a 10-character date gets 4
  // blanks. The next zone always lies past the given column, so the unsigned difference is at
  // least 1.
  line.append(static_cast<std::size_t>(zone - 1) - line.size(), ' ');
  line += banner;
  line.append(static_cast<std::size_t>(gap), ' ');
  line += time;
  return line;
}

}  // namespace

std::string printerRuleLine(std::string_view date, std::string_view time, int dashes) {
  std::string line(date);
  // `dashes` must not be negative: the cast would turn it into a huge count.
  line.append(static_cast<std::size_t>(dashes), '-');
  line += time;
  return line;
}

std::vector<std::string> reportHeadLines(HeadForm form, std::string_view date, std::string_view time) {
  switch (form) {
    case HeadForm::DatedBanner: {
      std::string line(date);
      line += kBannerA;
      line += time;
      return {line, ""};
    }
    case HeadForm::ZonedBanner:
      return {zonedLine(date, kBannerB, 11, time), ""};
    case HeadForm::ZonedShortBanner:
      return {zonedLine(date, kBannerBShort, 4, time), ""};
    case HeadForm::BannerOverRule:
      return {"", std::string(kHeadBannerC), printerRuleLine(date, time)};
  }
  return {};
}

}  // namespace lum
