// The arithmetic of the statistics with the package's run-time failures:
// each step that has no value on its arguments ends the program with the
// failure it stands for, so a NaN or an infinity never reaches a report.
// `where` is the failure's detail (CP866): the sample, trait or pair whose
// values gave the fault.
#pragma once

#include <string_view>

namespace lum {

// A value evaluated in double, rounded to the single precision it is stored
// in; beyond single precision it is the Overflow failure.
float stored(double value, std::string_view where = {});

// numerator / denominator; a zero denominator is DivisionByZero.
double divide(double numerator, double denominator, std::string_view where = {});

// The square root; a negative argument is IllegalFunctionCall.
double squareRoot(double x, std::string_view where = {});

// The natural logarithm; an argument of zero or less is IllegalFunctionCall.
double logarithm(double x, std::string_view where = {});

// arcsin(x) as arctan(x / sqrt(1 - x²)); |x| >= 1 is IllegalFunctionCall.
double arcsine(double x, std::string_view where = {});

// To the nearest integer, halves to the even one (20.5 gives 20, 21.5 gives 22).
double roundHalfEven(double x);

}  // namespace lum
