#include "common/numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/failure.h"

namespace lum {
namespace {

struct PlainCase {
  float value;
  const char* expected;
};

TEST(PlainNumber, FormsOfTheTable) {
  const PlainCase cases[] = {
      {1234568.0f, " 1234568 "},
      {12345678.0f, " 1.234568E+07 "},
      {-12345678.0f, "-1.234568E+07 "},
      {1e7f, " 1E+07 "},
      {9999999.5f, " 1E+07 "},
      {1000000.0f, " 1000000 "},
      {100.0f, " 100 "},
      {123.456f, " 123.456 "},
      {-3.5f, "-3.5 "},
      {0.0078125f, " .0078125 "},
      {0.00001f, " .00001 "},  // stored as 9.99999975E-06: the rounding carries
      {1e-7f, " .0000001 "},   // seven digits with the leading zeros: still fixed
      {1.234567e-4f, " 1.234567E-04 "},
      {1e-8f, " 1E-08 "},
      {-1e-8f, "-1E-08 "},
      {0.347f, " .347 "},
      {0.1f, " .1 "},
      {-0.5f, "-.5 "},
      {0.99999994f, " .9999999 "},
      {9.9999997e-5f, " .0001 "},  // a carry into a new first digit: the form follows the rounded value
      {99999992.0f, " 9.999999E+07 "},
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {1234567.5f, " 1234568 "},  // halves go away from zero,
      {1234568.5f, " 1234569 "},  // not to the even digit
      {-1234568.5f, "-1234569 "},
      {3.4e38f, " 3.4E+38 "},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "},
  };
  for (const auto& c : cases) EXPECT_EQ(plainNumber(c.value), c.expected) << "value " << c.value;
}

TEST(PlainNumber, TakesTheValueInSinglePrecision) {
  // A double that is no float is printed as the float it would be stored as.
  EXPECT_EQ(plainNumber(0.1), " .1 ");
  EXPECT_EQ(plainNumber(9999999.5), " 1E+07 ");
}

TEST(PlainNumber, MoreDigitsInTheSameForm) {
  const struct {
    float value;
    int digits;
    const char* expected;
  } cases[] = {
      {12341341.0f, 8, " 12341341 "},  // fixed while it needs at most 8 digits
      {-12341341.0f, 9, "-12341341 "},
      {123456.7890625f, 8, " 123456.79 "},
      {123456.7890625f, 9, " 123456.789 "},
      {0.1f, 8, " .1 "},  // .100000001490116...: zeros after the 8th are dropped
      {0.1f, 9, " .100000001 "},
      {1e-8f, 9, " 9.99999994E-09 "},
      {3e9f, 9, " 3E+09 "},
      {999999999.0f, 8, " 1E+09 "},  // stored as 1000000000
      {0.0f, 9, " 0 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plainNumber(c.value, c.digits), c.expected) << c.value << " in " << c.digits << " digits";
}

TEST(PlainNumber, Integers) {
  EXPECT_EQ(plainInteger(5), " 5 ");
  EXPECT_EQ(plainInteger(0), " 0 ");
  EXPECT_EQ(plainInteger(-3), "-3 ");
  EXPECT_EQ(plainInteger(32767), " 32767 ");
}

struct PictureCase {
  const char* picture;
  float value;
  const char* expected;
};

TEST(FormatPicture, FormsOfTheTable) {
  const PictureCase cases[] = {
      {"###.##", 12.345f, " 12.35"},
      {"###.##", 0.5f, "  0.50"},
      {"#.##", 0.5f, "0.50"},
      {"#.##", -0.5f, "-.50"},  // the minus takes the only place
      {".##", 0.5f, ".50"},
      {"#.##", 0.125f, "0.13"},  // an exact half goes away from zero
      {"#.##", -0.125f, "-.13"},
      {"#.##", 1.005f, "1.00"},  // stored as 1.00499999...
      {"##", 2.5f, " 3"},
      {"##", -2.5f, "-3"},
      {"##", 7.0f, " 7"},
      {"####", 0.0f, "   0"},
      {"##", 0.3f, " 0"},
      {"###.##", -12.5f, "-12.50"},
      {"###.##", -0.004f, "  0.00"},  // rounds to zero: no sign
      {"###.##", -0.0f, "  0.00"},
      {"#.####", -0.001f, "-.0010"},
      {"###.##", 999.99f, "999.99"},
      {"###.##", 1922.0f, "%1922.00"},
      {"###.##", 999.996f, "%1000.00"},  // too wide only after rounding
      {"###.##", -123.0f, "%-123.00"},
      {"##", 123.0f, "%123"},
      {".##", -0.5f, "%-0.50"},
      {"###.##", 1e10f, "%10000000000.00"},
      {"#.####", 0.0f, "0.0000"},
      {" ###.####   ", 0.0f, "   0.0000   "},
      {"  ###.### ", 3.14159f, "    3.142 "},
      {"    ###.##   ", 45.678f, "     45.68   "},
      {"######.###    ", 1234.5678f, "  1234.568    "},
      {" ###.#####    ", 0.1234567f, "   0.12346    "},
      {" ###.##", 1922.0f, " %1922.00"},  // the literal text stays around the number
      {"#######.#####", 1234567.0f, "1234567.00000"},
      {"#######.#####", -1234567.0f, "%-1234567.00000"},  // no place left for the minus
      // Eight digits and more, seven decimals, a point without decimals,
      // fields of one to three places, literal text on both sides.
      {"########", 12345678.0f, "12345678"},
      {"########", -1234567.0f, "-1234567"},
      {"########", -12345678.0f, "%-12345678"},
      {"#########", 123456789.0f, "123456792"},  // the float nearest
      {"##########.##", -12345678.0f, " -12345678.00"},
      {"#.#######", 0.1234567f, "0.1234567"},
      {"#.#######", -0.5f, "-.5000000"},
      {"###.", 12.5f, " 13."},
      {"###.", 0.25f, "  0."},
      {"#", -0.4f, "0"},
      {".#", 0.25f, ".3"},
      {"##.##", -9.99f, "-9.99"},
      {"##.##", -10.0f, "%-10.00"},
      {"ab##.##cd", -1.5f, "ab-1.50cd"},
      {"ab##.##cd", 123.0f, "ab%123.00cd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatPicture(c.picture, c.value), c.expected)
        << "picture \"" << c.picture << "\" value " << c.value;
    // The report loops' way gives the same text.
    NumberBuffer buf;
    EXPECT_EQ(Picture(c.picture).text(c.value, buf), c.expected)
        << "picture \"" << c.picture << "\" value " << c.value;
  }
}

TEST(FormatPicture, NoNaNOrInfinityGetsOut) {
  const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e39};
  for (double v : bad) {
    try {
      formatPicture("###.##", v);
      ADD_FAILURE() << "picture of " << v;
    } catch (const RuntimeFailure& f) {
      EXPECT_EQ(f.kind(), ErrorKind::Overflow);
    }
    try {
      plainNumber(v);
      ADD_FAILURE() << "plain " << v;
    } catch (const RuntimeFailure& f) {
      EXPECT_EQ(f.kind(), ErrorKind::Overflow);
    }
  }
}

TEST(FormatPicture, APictureWithoutPlacesIsRefused) {
  try {
    formatPicture("  . ", 1.0);
    ADD_FAILURE();
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.kind(), ErrorKind::IllegalFunctionCall);
  }
}

}  // namespace
}  // namespace lum
