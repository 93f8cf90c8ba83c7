/*
 * Tests each argument, or the rounded result, and calls fail() with the caller's place when the
 * step has no usable value.
 */
#include "common/checked_math.h"

#include <cmath>

#include "platform/failure.h"

namespace lum {

float stored(double value, std::string_view where, std::source_location at) {
  const float f = static_cast<float>(value);
  if (!std::isfinite(f)) fail(ErrorKind::Overflow, where, at);
  return f;
}

double divide(double numerator, double denominator, std::string_view where, std::source_location at) {
  if (denominator == 0) fail(ErrorKind::DivisionByZero, where, at);
  return numerator / denominator;
}

double squareRoot(double x, std::string_view where, std::source_location at) {
  // The negated comparison also catches NaN, which a plain x < 0 would let through.
  if (!(x >= 0)) fail(ErrorKind::IllegalFunctionCall, where, at);
  return std::sqrt(x);
}

double logarithm(double x, std::string_view where, std::source_location at) {
  if (!(x > 0)) fail(ErrorKind::IllegalFunctionCall, where, at);
  return std::log(x);
}

double arcsine(double x, std::string_view where, std::source_location at) {
  // At x = 1 the divisor sqrt(1 - x * x) would be zero.
  if (!(std::fabs(x) < 1)) fail(ErrorKind::IllegalFunctionCall, where, at);
  return std::atan(x / std::sqrt(1 - x * x));
}

}  // namespace lum
