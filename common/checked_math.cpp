/*
 * Tests an argument or a result at each step and hands a bad one to `fail` with the caller's place
 * name.
 */
#include "common/checked_math.h"

#include <cmath>

#include "platform/failure.h"

namespace lum {

float stored(double value, std::string_view where) {
  // 1e39 fits a double but is infinite as a float, so the test follows the conversion.
  const float f = static_cast<float>(value);
  if (!std::isfinite(f)) fail(ErrorKind::Overflow, where);
  return f;
}

double divide(double numerator, double denominator, std::string_view where) {
  if (denominator == 0) fail(ErrorKind::DivisionByZero, where);
  return numerator / denominator;
}

double squareRoot(double x, std::string_view where) {
  // Negated, the test also catches a NaN, for which x >= 0 is false.
  if (!(x >= 0)) fail(ErrorKind::IllegalFunctionCall, where);
  return std::sqrt(x);
}

double logarithm(double x, std::string_view where) {
  if (!(x > 0)) fail(ErrorKind::IllegalFunctionCall, where);
  return std::log(x);
}

double arcsine(double x, std::string_view where) {
  if (!(std::fabs(x) < 1)) fail(ErrorKind::IllegalFunctionCall, where);
  return std::atan(x / std::sqrt(1 - x * x));
}


}  // namespace lum
