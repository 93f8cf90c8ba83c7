/*
 * Formats local time as the report date and time strings. Both go through the virtual now(), each
 * with its own reading, so a fixed clock changes the moment but not the format.
 */
#include "clock.h"

#include <cstdio>

#include "interrupt.h"

namespace lum {

std::tm Clock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

void Clock::sleepSeconds(double seconds) const { sleepUnlessEnded(seconds); }

std::string Clock::date() const {
  std::tm t = now();
  char buf[40];  // room for any int the fields may hold
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  return buf;
}

std::string Clock::time() const {
  std::tm t = now();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

bool FixedClock::parse(const std::string& text, std::tm& out) {
  std::tm t{};
  int y, mo, d, h, mi, s;
  char tail;
  // The final %c catches text after the seconds: "09:26:53x" converts 7 items, not 6, and fails,
  // leaving out untouched.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
  // tm counts years from 1900 and months from 0: 1995-03 becomes 95 and 2.
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  out = t;
  return true;
}

}  // namespace lum
