// The statistics of flasym, pure functions over the typed data.
//
// Qualitative traits: a four-field table of individuals by the phene's
// presence on the left and on the right side, the independence of the two
// sides (Pearson's Ф with the continuity correction, chi-square, G), the
// comparison of the side frequencies (Fisher's angular criterion and Z) and
// the components of the total asymmetry. Quantitative traits: left and
// right measurements. Point-biserial analysis: a phene code and a
// measurement per individual.
//
// Arithmetic: named quantities in single precision, each formula evaluated
// in double from the stored values; the running sums in double. A value
// that has no meaning on valid data (a zero variance, an empty group, r of
// ±1) is empty (std::nullopt) and the reports show a dash for it.
#pragma once

#include <optional>
#include <vector>

namespace lum::asym {

using Value = std::optional<float>;

// --- Qualitative traits.

// Counts of individuals: a +/+, b +/-, c -/+, d -/- (the first sign is the
// left side, the second the right side).
struct FourField {
  float a = 0, b = 0, c = 0, d = 0;
};

// Whether a typed count line can be a table: no negative count, a total
// above 0.
bool isValidFourField(const FourField& t);

// The pairs of codes (left, right) of the individuals counted into a table:
// (1,1) to a, (1,0) to b, (0,1) to c, (0,0) to d; any other pair nowhere.
FourField countPairs(const std::vector<float>& left, const std::vector<float>& right);

struct QualitativeStats {
  FourField counts;
  float n = 0;  // N = a + b + c + d
  float p = 0;  // share of body sides bearing the phene
  float symmetricEmpirical = 0, symmetricTheoretical = 0;
  float asymmetricEmpirical = 0, asymmetricTheoretical = 0;
  // (emp. − theor.)/(emp. + theor.), 0 where both are 0.
  float asymmetricDeviation = 0, symmetricDeviation = 0;
  // One of the margins is 0: Ф, chi-square and their measures are not
  // computed (empty).
  bool zeroMargin = false;
  Value phi, chiSquare, oneMinusPhiSquare, oneMinusAbsPhi;
  float g = 0;
  float ta2 = 0, da2 = 0, fa2 = 0;
  Value daShare, faShare;  // percent of TA²; empty when TA² = 0
  float rightPercent = 0, leftPercent = 0;
  float phiRight = 0, phiLeft = 0;  // the angles of the corrected frequencies
  float t = 0, f = 0, k2 = 0;
  Value z;                              // (b − c)/√(b + c); empty when b + c = 0
  float cellPercent[4] = {0, 0, 0, 0};  // a, b, c, d per 100 individuals
  float anscombe = 0;
  // The screen's warning that the trait may not be fluctuating-asymmetric.
  bool warning = false;
};

// N = 0 or a negative count end the program (isValidFourField keeps them
// out of the entry).
QualitativeStats computeQualitative(const FourField& counts);

// --- Quantitative traits.

struct QuantitativeStats {
  int n = 0;
  float meanDifference = 0;  // Md
  float varianceFa = 0;      // var_d
  Value t;                   // Md/√(var_d/n), n − 1 d.f.
  float totalVariance = 0;
  Value faShare;  // var_d′ per total variance, percent
  float mean = 0;
  Value ka;  // var_d/m·100
  Value r, oneMinusAbsR, oneMinusRSquare, tR, z, tZ;
  float stochastic = 0, factorial = 0;
  Value stochasticShare, factorialShare;
  float ta2 = 0, da2 = 0, fa2 = 0;
  Value daShare, faShare2;  // DA² and FA² per TA², percent
};

// left[i], right[i] for i = 0..n−1; n of at least 4 reaches here.
QuantitativeStats computeQuantitative(const std::vector<float>& left, const std::vector<float>& right);

// --- Point-biserial analysis.

struct BiserialStats {
  int n = 0, n1 = 0, n2 = 0;  // all; the absent group (code not 1); present (code 1 or more)
  float p1 = 0, p2 = 0;       // shares of the groups, percent
  float shareError = 0;       // SE of the share, a fraction
  float mean = 0;
  Value mean1, mean2;
  Value sd, sd1, sd2;
  Value se, se1, se2;
  Value cv, cv1, cv2;
  Value r, tR, tSt;
};

BiserialStats computeBiserial(const std::vector<float>& codes, const std::vector<float>& values);

}  // namespace lum::asym
