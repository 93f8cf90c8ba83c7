// The arithmetic of the statistics with the package's run-time failures:
// each step that has no value on its arguments ends the program with the
// failure it stands for, so a NaN or an infinity never reaches a report.
// `where` is the failure's detail (CP866): the sample, trait or pair whose
// values gave the fault. `at` is the failure screen's place: where the
// program does the step (a default argument, taken at the call), so that a
// failure report says which computation failed.
#pragma once

#include <cmath>
#include <concepts>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace lum {

// A value evaluated in double, rounded to the single precision it is stored
// in; beyond single precision it is the Overflow failure.
float stored(double value, std::string_view where = {},
             std::source_location at = std::source_location::current());

// numerator / denominator; a zero denominator is DivisionByZero.
double divide(double numerator, double denominator, std::string_view where = {},
              std::source_location at = std::source_location::current());

// The square root; a negative argument is IllegalFunctionCall.
double squareRoot(double x, std::string_view where = {},
                  std::source_location at = std::source_location::current());

// The natural logarithm; an argument of zero or less is IllegalFunctionCall.
double logarithm(double x, std::string_view where = {},
                 std::source_location at = std::source_location::current());

// x·ln x in double, a term of the G statistics; x of zero or less is
// IllegalFunctionCall.
inline double xLnX(double x, std::string_view where = {},
                   std::source_location at = std::source_location::current()) {
  return logarithm(x, where, at) * x;
}

// arcsin(x) as arctan(x / sqrt(1 - x²)); |x| >= 1 is IllegalFunctionCall.
double arcsine(double x, std::string_view where = {},
               std::source_location at = std::source_location::current());

// To the nearest integer, halves to the even one (20.5 gives 20, 21.5 gives
// 22): the rounding mode the programs run in, never changed.
inline double roundHalfEven(double x) { return std::nearbyint(x); }

// --- The same steps for the loops over every cell and pair: `where` is a
// function that names the place, called only when a failure happens, so
// that no text is built on the way.
template <typename Where>
concept PlaceName = std::invocable<const Where&> && !std::convertible_to<Where, std::string_view>;

template <PlaceName Where>
[[gnu::always_inline]] inline float stored(double value, const Where& where,
                                           std::source_location at = std::source_location::current()) {
  const float f = static_cast<float>(value);
  if (!std::isfinite(f)) [[unlikely]]
    fail(ErrorKind::Overflow, std::string(where()), at);
  return f;
}

template <PlaceName Where>
[[gnu::always_inline]] inline double divide(double numerator, double denominator, const Where& where,
                                            std::source_location at = std::source_location::current()) {
  if (denominator == 0) [[unlikely]]
    fail(ErrorKind::DivisionByZero, std::string(where()), at);
  return numerator / denominator;
}

template <PlaceName Where>
[[gnu::always_inline]] inline double arcsine(double x, const Where& where,
                                             std::source_location at = std::source_location::current()) {
  if (!(std::fabs(x) < 1)) [[unlikely]]
    fail(ErrorKind::IllegalFunctionCall, std::string(where()), at);
  return std::atan(x / std::sqrt(1 - x * x));
}

}  // namespace lum
