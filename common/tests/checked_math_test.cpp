#include "common/checked_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <iterator>
#include <string>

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

// The failure screen's place is the line of the program that did the step,
// not the checked arithmetic's own.
TEST(CheckedMath, TheFailuresPlaceIsWhereTheStepIsDone) {
  const auto name = [] { return std::string("x"); };
  const std::function<void()> steps[] = {
      [] { divide(1, 0, "x"); },
      [] { squareRoot(-1); },
      [] { logarithm(0, "x"); },
      [] { arcsine(1, "x"); },
      [] { stored(2.0 * FLT_MAX); },
      [&] { divide(1, 0, name); },
      [&] { arcsine(-1, name); },
      [&] { stored(-2.0 * FLT_MAX, name); },
  };
  const int firstLine = __LINE__ - 9;
  for (int i = 0; i < static_cast<int>(std::size(steps)); ++i) {
    SCOPED_TRACE(i);
    try {
      steps[i]();
      ADD_FAILURE() << "no failure";
    } catch (const RuntimeFailure& f) {
      EXPECT_EQ(f.place(), "checked_math_test.cpp:" + std::to_string(firstLine + i));
    }
  }
}

TEST(CheckedMath, ValuesAndRounding) {
  EXPECT_DOUBLE_EQ(divide(3, 4), 0.75);
  EXPECT_DOUBLE_EQ(squareRoot(0), 0);
  EXPECT_DOUBLE_EQ(logarithm(1), 0);
  EXPECT_NEAR(arcsine(0.5), 0.5235987756, 1e-10);
  EXPECT_EQ(stored(0.1), 0.1f);
  EXPECT_EQ(roundHalfEven(20.5), 20);
  EXPECT_EQ(roundHalfEven(21.5), 22);
  EXPECT_EQ(roundHalfEven(-0.5), 0);
  EXPECT_EQ(roundHalfEven(2.49), 2);
}

}  // namespace
}  // namespace lum
