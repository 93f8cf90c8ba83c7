#include "test_compute.h"

#include <cmath>
#include <source_location>
#include <string>

#include "common/checked_math.h"
#include "platform/cp866.h"

namespace lum::criteria {

namespace {

// x·ln x, stored.
float xLogX(float x, const std::string& where, std::source_location at = std::source_location::current()) {
  return stored(xLnX(x, where, at), where, at);
}

// A G is never below 0 in exact arithmetic, but each term it is made of was
// rounded to single precision, which moves it by up to a unit of the
// terms' last digits; `terms` is the sum of their magnitudes. A G below 0
// by no more than that is 0. A G further below 0 is the data's own (a P and
// Q that add to more than 1) and is kept.
float gStatistic(double g, double terms, const std::string& where) {
  const double rounding = terms * 0x1p-22;  // four units of the 24th bit
  return stored(g < 0 && g >= -rounding ? 0.0 : g, where);
}

// The zero guards: a k of 0 and a d of 0 or less become kZeroCount in the
// tables, so that the logarithms of the G-tests are defined.
void guardZeroCounts(TestData& data, int s, int t) {
  // n is left as it was, so a guarded cell no longer has k + d equal to n exactly: with k = 0 and
  // n = 10, k becomes 0.000001 while d stays 10. Guarding the same cell twice changes nothing
  // more.
  if (data.k(s, t) == 0) data.k(s, t) = kZeroCount;
  if (data.d(s, t) <= 0) data.d(s, t) = kZeroCount;
}

}  // namespace

SampleTraitMatrix absentCounts(const SampleTraitMatrix& k, const SampleTraitMatrix& n) {
  SampleTraitMatrix d(n.samples(), n.traits());
  for (int s = 1; s <= n.samples(); ++s)
    for (int t = 1; t <= n.traits(); ++t)
      d(s, t) = stored(static_cast<double>(n(s, t)) - k(s, t), cellName(s, t));
  return d;
}

ExpectedRatio makeExpectedRatio(float p, float q) {
  const std::string where = "P,Q";
  ExpectedRatio r;
  r.p = p;
  r.q = q;
  r.lnP = stored(logarithm(p, where), where);
  r.lnQ = stored(logarithm(q, where), where);
  return r;
}

MultipleGWork makeMultipleGWork(const TestData& data) {
  return {SampleTraitMatrix(data.samples, data.traits), SampleTraitMatrix(data.samples, data.traits),
          SampleTraitMatrix(data.samples, data.traits)};
}

MultipleGTrait computeMultipleGTrait(TestData& data, MultipleGWork& work, const ExpectedRatio& ratio, int t) {
  double sumNL = 0, sumKL = 0, sumDL = 0, sumK = 0, sumD = 0;
  double cellTerms = 0;  // Σ|k·ln k| + Σ|d·ln d| + Σ|n·ln n|
  for (int s = 1; s <= data.samples; ++s) {
    const std::string where = cellName(s, t);
    guardZeroCounts(data, s, t);
    work.kl(s, t) = xLogX(data.k(s, t), where);
    work.dl(s, t) = xLogX(data.d(s, t), where);
    work.nl(s, t) = xLogX(data.n(s, t), where);
    sumNL += work.nl(s, t);
    sumKL += work.kl(s, t);
    sumDL += work.dl(s, t);
    sumK += data.k(s, t);
    sumD += data.d(s, t);
    cellTerms += std::fabs(work.kl(s, t)) + std::fabs(work.dl(s, t)) + std::fabs(work.nl(s, t));
  }
  const std::string where = std::string("признак "_cp) + std::to_string(t);
  const double pooled = sumK + sumD;
  MultipleGTrait out;
  const double columns = xLnX(sumK, where) + xLnX(sumD, where);
  const double totalTerm = xLnX(pooled, where);
  const double heterogeneityTerms = 2 * (cellTerms + std::fabs(columns) + std::fabs(totalTerm));
  out.heterogeneity =
      gStatistic((((sumKL + sumDL) - columns) - sumNL + totalTerm) * 2, heterogeneityTerms, where);
  out.gs.assign(data.samples + 1, 0.0f);
  double total = 0;
  double totalTerms = 0;  // the terms of every Gs
  for (int s = 1; s <= data.samples; ++s) {
    const double k = data.k(s, t);
    const double d = data.d(s, t);
    const double kl = work.kl(s, t), dl = work.dl(s, t), nl = work.nl(s, t);
    const double terms = 2 * (std::fabs(dl) + std::fabs(k * ratio.lnP) + std::fabs(d * ratio.lnQ) +
                              std::fabs(nl) + std::fabs(kl));
    out.gs[s] = gStatistic(((((dl - k * ratio.lnP) - d * ratio.lnQ) - nl) + kl) * 2, terms, cellName(s, t));
    total += out.gs[s];
    totalTerms += terms;
  }
  out.total = stored(total, where);
  out.pooled =
      gStatistic(static_cast<double>(out.total) - out.heterogeneity, totalTerms + heterogeneityTerms, where);
  return out;
}

float pairG(TestData& data, int i, int j, int t) {
  const std::string where = pairTraitName(i, j, t);
  guardZeroCounts(data, i, t);
  guardZeroCounts(data, j, t);
  const float a = xLogX(data.k(i, t), where);
  const float b = xLogX(data.k(j, t), where);
  const float c = xLogX(data.d(i, t), where);
  const float e = xLogX(data.d(j, t), where);
  const float present = stored(static_cast<double>(data.k(i, t)) + data.k(j, t), where);
  const float absent = stored(static_cast<double>(data.d(i, t)) + data.d(j, t), where);
  const float cells = stored((static_cast<double>(a) + c + b) + e, where);
  // Σn·ln n and K·ln K + D·ln D are one formula each: their x·ln x are
  // summed in double and the sum rounded once.
  const float rows = stored(xLnX(data.n(i, t), where) + xLnX(data.n(j, t), where), where);
  const float columns = stored(xLnX(present, where) + xLnX(absent, where), where);
  const float total = stored(static_cast<double>(data.n(i, t)) + data.n(j, t), where);
  const float totalTerm = xLogX(total, where);
  const double terms = 2 * (std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(e) + std::fabs(cells) +
                            std::fabs(rows) + std::fabs(columns) + std::fabs(totalTerm));
  return gStatistic((((static_cast<double>(cells) - rows) - columns) + totalTerm) * 2, terms, where);
}

ChiSquareTrait computeChiSquareTrait(const TestData& data, SampleTraitMatrix& proportions, int t) {
  ChiSquareTrait out;
  double sumK = 0, sumN = 0;
  for (int s = 1; s <= data.samples; ++s) {
    ++out.samples;
    proportions(s, t) = stored(divide(data.k(s, t), data.n(s, t), cellName(s, t)), cellName(s, t));
    sumK += data.k(s, t);
    sumN += data.n(s, t);
  }
  const std::string where = std::string("признак "_cp) + std::to_string(t);
  out.pooled = stored(divide(sumK, sumN, where), where);
  double squares = 0;
  for (int s = 1; s <= data.samples; ++s) {
    const double deviation = static_cast<double>(proportions(s, t)) - out.pooled;
    squares += deviation * deviation * data.n(s, t);
  }
  out.chiSquare = stored(divide(1, (1.0 - out.pooled) * out.pooled, where) * squares, where);
  return out;
}

FisherTrait computeFisherTrait(const TestData& data, int i, int j, int t) {
  const std::string where = pairTraitName(i, j, t);
  const float ni = data.n(i, t);
  const float nj = data.n(j, t);
  FisherTrait out;
  out.firstPercent = stored(divide(data.k(i, t), ni, where) * 100, where);
  out.secondPercent = stored(divide(data.k(j, t), nj, where) * 100, where);
  // test's correction, 1/(2n) percentage points of each sample's own size:
  // with the first higher (CorrectFisherFirstHigher) P1' = P1 - 1/(2n(i)) and
  // P2' = 1/(2n(j)) + P2; with the second higher (CorrectFisherSecondHigher)
  // P1' = 1/(2n(i)) + P1 and P2' = P2 - 1/(2n(j)).
  const FisherCorrection correction{divide(1, ni * 2.0, where), divide(1, nj * 2.0, where)};
  out.angles = CompareFisherPercents(out.firstPercent, out.secondPercent, correction, where);
  const float sizes = stored(static_cast<double>(ni) + nj, where);
  out.criterion = FisherCriterionOf(out.angles, ni, nj, stored(sizes - 2.0, where), where);
  return out;
}

}  // namespace lum::criteria
