/*
 * Turns the two data tables into frequencies, then derives the distances of one pair of samples
 * from two rows of that table. The sums run in double and are kept as float, and the later
 * formulas start from the kept values.
 */
#include "nei_short.h"

#include <cmath>

#include "common/checked_math.h"

namespace lum::nei {

SampleTraitMatrix frequencies(const SampleTraitMatrix& counts, const SampleTraitMatrix& sides) {
  SampleTraitMatrix p(counts.samples(), counts.traits());
  for (int s = 1; s <= counts.samples(); ++s)
    for (int t = 1; t <= counts.traits(); ++t) {
      const auto where = [=] { return cellName(s, t); };
      p(s, t) = stored(divide(counts(s, t), sides(s, t), where), where);
    }
  return p;
}

ShortPair shortPair(const SampleTraitMatrix& p, int first, int second) {
  const auto where = [=] { return pairName(first, second); };
  ShortPair out;
  double jxy = 0, jx = 0, jy = 0, sq = 0;
  for (int t = 1; t <= p.traits(); ++t) {
    const double a = p(first, t), b = p(second, t);
    jxy += a * b;
    jx += a * a;
    jy += b * b;
    sq += (a - b) * (a - b);
    ++out.loci;
  }
  out.jxy = stored(jxy, where);
  out.jx = stored(jx, where);
  out.jy = stored(jy, where);
  out.sq = stored(sq, where);
  // In is at most 1 in exact arithmetic; samples whose frequencies are
  // proportional pass it only by single-precision rounding.
  const double in = divide(out.jxy, squareRoot(static_cast<double>(out.jx) * out.jy, where()), where);
  out.in = stored(in > 1 ? 1.0 : in, where);
  out.dn = stored(-logarithm(out.in, where()), where);
  // For two loci with frequencies .5, 1 against 1, 1, Sq is .25, so Dr = .7071 · 2 · .25 = .3536
  // and Ir = .6464.
  out.dr = stored(std::sqrt(2.0) / 2 * p.traits() * out.sq, where);
  out.ir = stored(1.0 - out.dr, where);
  return out;
}

}  // namespace lum::nei
