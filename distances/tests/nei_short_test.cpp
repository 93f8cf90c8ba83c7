#include "nei_short.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "platform/failure.h"

namespace lum::nei {
namespace {

// p as a table: rows[s-1][t-1] is p(s, t), with N = 10 sides everywhere.
SampleTraitMatrix pTable(std::initializer_list<std::initializer_list<float>> rows) {
  const int samples = static_cast<int>(rows.size());
  const int traits = static_cast<int>(rows.begin()->size());
  SampleTraitMatrix k(samples, traits), n(samples, traits);
  int s = 1;
  for (const auto& row : rows) {
    int t = 1;
    for (float v : row) {
      k(s, t) = v * 10;
      n(s, t) = 10;
      ++t;
    }
    ++s;
  }
  return frequencies(k, n);
}

void expectClose(float actual, double expected) {
  EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected) + 1e-7) << "expected " << expected;
}

// Worked by hand, as the builds compute them:
//   p = .2 .5 .8 and .4 .5 .6: Jxy = .08 + .25 + .48 = .81, Jx = .93,
//   Jy = .77, Sq = .04 + 0 + .04 = .08; In = .81/sqrt(.7161) = .9571901,
//   Dn = -ln In = .04375330, Dr = (√2/2)·3·.08 = .1697056, Ir = .8302944.
//   Identical samples: In = 1, Dn = 0, Dr = 0, Ir = 1.
//   20 loci differing by .1 (.3 and .4): Dr = (√2/2)·20·(20·.01) = 2.828427,
//   beyond 1, and Ir = -1.828427.
TEST(NeiShort, PairsWorkedByHand) {
  const ShortPair a = shortPair(pTable({{.2f, .5f, .8f}, {.4f, .5f, .6f}}), 1, 2);
  EXPECT_EQ(a.loci, 3);
  expectClose(a.jxy, .81);
  expectClose(a.jx, .93);
  expectClose(a.jy, .77);
  expectClose(a.sq, .08);
  expectClose(a.in, .9571901);
  expectClose(a.dn, .04375330);
  expectClose(a.dr, .1697056);
  expectClose(a.ir, .8302944);

  const ShortPair same = shortPair(pTable({{.2f, .5f}, {.2f, .5f}}), 1, 2);
  expectClose(same.in, 1);
  EXPECT_EQ(same.dn, 0.0f);
  EXPECT_EQ(same.dr, 0.0f);
  EXPECT_EQ(same.ir, 1.0f);

  // Proportional frequencies (5/31, 2/37 and 15/31, 6/37): In is 1, not
  // one unit of the last place above it, and Dn is 0, not negative.
  SampleTraitMatrix k(2, 2), n(2, 2);
  k(1, 1) = 5, k(1, 2) = 2, k(2, 1) = 15, k(2, 2) = 6;
  n(1, 1) = n(2, 1) = 31, n(1, 2) = n(2, 2) = 37;
  const ShortPair proportional = shortPair(frequencies(k, n), 1, 2);
  EXPECT_EQ(proportional.in, 1.0f);
  EXPECT_EQ(proportional.dn, 0.0f);

  std::initializer_list<float> first = {.3f, .3f, .3f, .3f, .3f, .3f, .3f, .3f, .3f, .3f,
                                        .3f, .3f, .3f, .3f, .3f, .3f, .3f, .3f, .3f, .3f};
  std::initializer_list<float> second = {.4f, .4f, .4f, .4f, .4f, .4f, .4f, .4f, .4f, .4f,
                                         .4f, .4f, .4f, .4f, .4f, .4f, .4f, .4f, .4f, .4f};
  const ShortPair far = shortPair(pTable({first, second}), 1, 2);
  expectClose(far.dr, 2.828427);
  expectClose(far.ir, -1.828427);
}

// A sample with no phene over the loci divides by zero; two samples with
// no phene in common take the logarithm of zero; a zero denominator stops
// the frequencies.
TEST(NeiShort, UndefinedPairsAreTheStandardFailure) {
  struct Case {
    const char* name;
    std::initializer_list<std::initializer_list<float>> p;
    ErrorKind kind;
  };
  for (const Case& c : {Case{"no phene", {{0, 0}, {.5f, .5f}}, ErrorKind::DivisionByZero},
                        Case{"none in common", {{1, 0}, {0, 1}}, ErrorKind::IllegalFunctionCall}}) {
    SCOPED_TRACE(c.name);
    const SampleTraitMatrix p = pTable(c.p);
    try {
      shortPair(p, 1, 2);
      FAIL() << "no failure";
    } catch (const RuntimeFailure& f) {
      EXPECT_EQ(f.kind(), c.kind);
    }
  }
  SampleTraitMatrix k(1, 1), n(1, 1);
  try {
    frequencies(k, n);
    FAIL() << "no failure";
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.kind(), ErrorKind::DivisionByZero);
  }
}

}  // namespace
}  // namespace lum::nei
