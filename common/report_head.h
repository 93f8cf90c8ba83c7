// The head lines of the report files and the printer heads: the date, the
// package banner and the time, in the four forms the programs write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/cp866.h"

namespace lum {

enum class HeadForm {
  DatedBanner,       // the date, the banner, the time; an empty line
  ZonedBanner,       // the date, the next print zone, the banner, 11 blanks, the time; an empty line
  ZonedShortBanner,  // as ZonedBanner with the short banner and 4 blanks before the time
  BannerOverRule,    // an empty line; the banner; the date, 55 "-", the time
};

// The banner of BannerOverRule, which also opens the printer heads of several
// programs (55 characters).
inline constexpr std::string_view kHeadBannerC = "                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М "_cp;

// The head lines of a report file in the given form, CP866 text without
// line ends. `date` is "MM-DD-YYYY" and `time` "HH:MM:SS" (Clock::date()
// and Clock::time()).
std::vector<std::string> reportHeadLines(HeadForm form, std::string_view date, std::string_view time);

// The dated rule under the banner of BannerOverRule and of the printer heads: the
// date, `dashes` "-" (55 but in a few printer heads), the time.
std::string printerRuleLine(std::string_view date, std::string_view time, int dashes = 55);

}  // namespace lum
