// The computations of test: the multiple G-test of goodness of fit, the
// pairwise G-test of independence, the chi-square test of homogeneity and
// Fisher's φ criterion, each for one trait (and one pair of samples) at a
// time, as the reports print them. Pure functions over the tables, no
// console.
//
// Samples and traits are counted from 1. Every named quantity is stored in
// single precision, evaluated in double from the stored values and rounded
// once per formula; the running sums over the samples are kept in double.
// A G that only the rounding takes below 0 is 0. Failures end the program
// (lum::fail) and name the sample, trait or pair:
//   IllegalFunctionCall  the logarithm of zero or less (a sample size of 0,
//                        an expected P or Q not positive, no samples)
//   DivisionByZero       a sample size of 0 (chi-square, Fisher), a pooled
//                        frequency of 0 or 1 (chi-square)
//   Overflow             a value beyond single precision
#pragma once

#include <cstdint>
#include <vector>

#include "common/fisher.h"
#include "common/matrix.h"

namespace lum::criteria {

// The data of the tests, read once per start of the program.
struct TestData {
  std::int16_t samples = 0;  // NS
  std::int16_t traits = 0;   // NT
  SampleTraitMatrix k;       // phene counts (numerator file)
  SampleTraitMatrix n;       // individuals or sides examined (denominator file)
  SampleTraitMatrix d;       // absent phenes, n − k
};

// d(s,t) = n(s,t) − k(s,t) for every sample and trait.
SampleTraitMatrix absentCounts(const SampleTraitMatrix& k, const SampleTraitMatrix& n);

// What the G-tests put in place of a zero count (and of a d of 0 or less):
// the logarithms then stay defined. The tables keep the replacement.
inline constexpr float kZeroCount = 0.000001f;

// --- The multiple G-test.

// The expected ratio P:Q as typed (not normalised) and its logarithms.
struct ExpectedRatio {
  float p = 0, q = 0;
  float lnP = 0, lnQ = 0;
};
// A P or Q of zero or less is IllegalFunctionCall.
ExpectedRatio makeExpectedRatio(float p, float q);

// The work tables k·ln k, d·ln d and n·ln n, made when the test is
// confirmed.
struct MultipleGWork {
  SampleTraitMatrix kl, dl, nl;
};
MultipleGWork makeMultipleGWork(const TestData& data);

struct MultipleGTrait {
  std::vector<float> gs;    // Gs of samples 1..NS (index 0 unused)
  float heterogeneity = 0;  // Gh, NS − 1 degrees of freedom
  float pooled = 0;         // Gt − Gh, 1 degree of freedom
  float total = 0;          // Gt, the sum of the Gs, NS degrees of freedom
};

// Trait t: the zero guards on k and d (written into the tables), the work
// tables, Gh, each Gs and Gt.
MultipleGTrait computeMultipleGTrait(TestData& data, MultipleGWork& work, const ExpectedRatio& ratio, int t);

// --- The pairwise G-test.

// The G of the 2 by 2 table of samples i and j for trait t, with the zero
// guards of the multiple G-test written into k and d; 1 degree of freedom.
float pairG(TestData& data, int i, int j, int t);

// --- The chi-square test.

struct ChiSquareTrait {
  float pooled = 0;     // pbar = Σk/Σn
  float chiSquare = 0;  // χ² with m − 1 degrees of freedom
  int samples = 0;      // m
};
// Trait t; p(s,t) = k/n is written into `proportions` (0..NS, 0..NT).
ChiSquareTrait computeChiSquareTrait(const TestData& data, SampleTraitMatrix& proportions, int t);

// --- Fisher's criterion.

struct FisherTrait {
  float firstPercent = 0;     // P1 = k(i,t)/n(i,t)·100
  float secondPercent = 0;    // P2
  FisherAngles angles;        // after the correction 1/(2n) percentage points
  FisherCriterion criterion;  // t, F, K1 = 1, K2 = n(i,t) + n(j,t) − 2
};
FisherTrait computeFisherTrait(const TestData& data, int i, int j, int t);

}  // namespace lum::criteria
