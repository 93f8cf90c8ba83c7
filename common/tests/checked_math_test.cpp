/*
 * Runs the checked arithmetic through its failures, the source place those failures report, and
 * its ordinary results. The failure tests keep each step as a callable in a table, so that a
 * helper runs the step and examines what it throws; the value test calls the functions directly.
 */
#include "common/checked_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "platform/failure.h"
#include "testing/helpers.h"

namespace lum {
namespace {

TEST(CheckedMath, StepsWithoutAValueAreTheirFailures) {
  struct Case {
    const char* name;
    std::function<void()> step;
    ErrorKind kind;
  };
  // The range of arcsine ends before 1, although the mathematical value there is finite. The
  // overflow row multiplies in double, where twice FLT_MAX still fits, so the failure comes from
  // the narrowing to float.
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
  // A label can be given as a callable as well as plain text; the reported line must stay the
  // caller's either way.
  const auto name = [] { return std::string("x"); };
  // Each step with the line it stands on.
  // clang-format off
  const std::pair<std::function<void()>, int> steps[] = {
      {[] { divide(1, 0, "x"); }, __LINE__},
      {[] { squareRoot(-1); }, __LINE__},
      {[] { logarithm(0, "x"); }, __LINE__},
      {[] { arcsine(1, "x"); }, __LINE__},
      {[] { stored(2.0 * FLT_MAX); }, __LINE__},
      {[&] { divide(1, 0, name); }, __LINE__},
      {[&] { arcsine(-1, name); }, __LINE__},
      {[&] { stored(-2.0 * FLT_MAX, name); }, __LINE__},
      {[] { xLnX(0); }, __LINE__},
  };
  // clang-format on
  for (const auto& [step, line] : steps)
    EXPECT_EQ(testing::failurePlace(step), "checked_math_test.cpp:" + std::to_string(line));
}

TEST(CheckedMath, ValuesAndRounding) {
  EXPECT_DOUBLE_EQ(divide(3, 4), 0.75);
  EXPECT_DOUBLE_EQ(squareRoot(0), 0);
  EXPECT_DOUBLE_EQ(xLnX(1), 0);
  EXPECT_DOUBLE_EQ(xLnX(4), 4 * 1.3862943611198906);
  EXPECT_DOUBLE_EQ(logarithm(1), 0);
  EXPECT_NEAR(arcsine(0.5), 0.5235987756, 1e-10);
  // 0.1 and 0.1f differ as doubles, so equality holds only if the value was really narrowed to
  // single precision.
  EXPECT_EQ(stored(0.1), 0.1f);
  // Ties go to the even neighbour: 20.5 falls to 20 while 21.5 rises to 22.
  EXPECT_EQ(roundHalfEven(20.5), 20);
  EXPECT_EQ(roundHalfEven(21.5), 22);
  EXPECT_EQ(roundHalfEven(-0.5), 0);
  EXPECT_EQ(roundHalfEven(2.49), 2);
}

}  // namespace
}  // namespace lum
