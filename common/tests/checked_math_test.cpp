/*
 * Checks the checked arithmetic from both sides: calls that must fail with a given error kind, and
 * calls that must return a value. No state is shared between the tests.
 */
#include "common/checked_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "platform/failure.h"
#include "platform/testing/helpers.h"

namespace lum {
namespace {

TEST(CheckedMath, StepsWithoutAValueAreTheirFailures) {
  struct Case {
    const char* name;
    std::function<void()> step;
    ErrorKind kind;
  };
  // Each step passes "x" as its label, and the failure must carry it. The arcsine of 1 is expected
  // to fail although the angle itself exists.
  const Case cases[] = {
      {"divide by 0", [] { divide(1, 0, "x"); }, ErrorKind::DivisionByZero},
      {"root of -1", [] { squareRoot(-1, "x"); }, ErrorKind::IllegalFunctionCall},
      {"log of 0", [] { logarithm(0, "x"); }, ErrorKind::IllegalFunctionCall},
      {"log of -2", [] { logarithm(-2, "x"); }, ErrorKind::IllegalFunctionCall},
      {"arcsin of 1", [] { arcsine(1, "x"); }, ErrorKind::IllegalFunctionCall},
      {"beyond float", [] { stored(2.0 * FLT_MAX, "x"); }, ErrorKind::Overflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::expectFailure(c.step, c.kind, "x");
  }
}

TEST(CheckedMath, ValuesAndRounding) {
  EXPECT_DOUBLE_EQ(divide(3, 4), 0.75);
  EXPECT_DOUBLE_EQ(squareRoot(0), 0);
  EXPECT_DOUBLE_EQ(logarithm(1), 0);
  EXPECT_NEAR(arcsine(0.5), 0.5235987756, 1e-10);
  // The result is the single-precision neighbour of 0.1, not the double.
  EXPECT_EQ(stored(0.1), 0.1f);
  // Ties go to the even neighbour: 20.5 falls to 20, 21.5 rises to 22.
  EXPECT_EQ(roundHalfEven(20.5), 20);
  EXPECT_EQ(roundHalfEven(21.5), 22);
  EXPECT_EQ(roundHalfEven(-0.5), 0);
  EXPECT_EQ(roundHalfEven(2.49), 2);
}

}  // namespace
}  // namespace lum
