#include "common/fields.h"

#include <gtest/gtest.h>

#include "platform/testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

TEST(Fields, CountAsksAgainForTextFractionsAndOutOfRange) {
  Session s;
  s.line("abc").line("2.5").line("1.00000001").line("40000").line(" 12. ");
  std::int16_t got = 0;
  auto out = s.run([&](Machine& m) {
    m.console().colour(0, 3);
    m.console().locate(3, 29);
    got = inputCount(m.console());
  });
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(got, 12);
  // The message is gone once a value is accepted; the field shows the value.
  EXPECT_EQ(s.text(4, 29, 15), std::string(15, ' '));
  EXPECT_EQ(s.text(3, 29, 5), " 12. ");
}

TEST(Fields, RedoFromStartStandsUnderTheField) {
  Session s;
  s.line("x");
  s.run([&](Machine& m) {
    m.console().locate(5, 30);
    inputReal(m.console());
  });
  EXPECT_EQ(s.text(6, 30, 15), "Redo from start");
  EXPECT_EQ(s.text(5, 30, 1), " ");
  EXPECT_EQ(s.screen().row(), 5);
  EXPECT_EQ(s.screen().column(), 30);
}

TEST(Fields, ALongRefusedLineIsBlankedOverEveryRowItTook) {
  Session s;
  s.line(std::string(100, '7') + "x");
  s.run([&](Machine& m) {
    m.console().locate(5, 30);
    inputCount(m.console());
  });
  EXPECT_EQ(s.text(5, 30, 51), std::string(51, ' '));
  EXPECT_EQ(s.text(6, 1, 50), std::string(29, ' ') + "Redo from start      ");
  EXPECT_EQ(s.screen().row(), 5);
  EXPECT_EQ(s.screen().column(), 30);
}

TEST(Fields, SeveralValuesOnOneLine) {
  Session s;
  s.line("1,2").line("1,x,3").line("1, 2.5 ,-3");
  std::vector<float> got;
  s.run([&](Machine& m) { got = inputReals(m.console(), 3); });
  EXPECT_EQ(got, (std::vector<float>{1, 2.5f, -3}));
}

// Counts on one line: a fraction or a value beyond the 16-bit range in any
// place asks the whole line again, as text does.
TEST(Fields, CountsOnOneLine) {
  Session s;
  s.line("2.5,1,3").line("1,1.00000001,3").line("1,2,40000").line("1,-32769,3").line("-2, 12. ,1e1");
  std::vector<float> got;
  s.run([&](Machine& m) {
    got = inputRealsWhere(m.console(), 3, [](const std::vector<float>&) { return true; }, LineValues::Counts);
  });
  EXPECT_EQ(got, (std::vector<float>{-2, 12, 10}));
}

TEST(Fields, EmptyLineIsZeroOnlyWhereAsked) {
  Session s;
  s.line("").line("");
  float a = -1;
  std::int16_t b = -1;
  s.run([&](Machine& m) {
    a = inputReal(m.console(), EmptyLine::IsZero);
    b = inputCount(m.console());
  });
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, -1);  // still asking
}

TEST(NumberText, WholeNumbersByTheirDigits) {
  for (const char* whole : {"12", "-3", "12.000", "1.5e1", "1e2", "120e-1", ".0", "5."})
    EXPECT_TRUE(isWholeNumberText(whole)) << whole;
  for (const char* fraction : {"1.00000001", "2.5", "1e-1", "125e-2", ".5"})
    EXPECT_FALSE(isWholeNumberText(fraction)) << fraction;
}

}  // namespace
}  // namespace lum

namespace lum {
namespace {

TEST(NumberText, OneStrictSyntax) {
  struct {
    const char* text;
    NumberText kind;
    float value;
  } cases[] = {{"12", NumberText::Value, 12},       {"-3.5", NumberText::Value, -3.5f},
               {".5", NumberText::Value, .5f},      {"+7", NumberText::Value, 7},
               {"1E3", NumberText::Value, 1000},    {"2.5d-1", NumberText::Value, .25f},
               {"0.1", NumberText::Value, 0.1f},    {"1e-60", NumberText::Value, 0},
               {"1e60", NumberText::Overflow, 0},   {"5.", NumberText::Value, 5},
               {"", NumberText::NotANumber, 0},     {"-", NumberText::NotANumber, 0},
               {".", NumberText::NotANumber, 0},    {"1e", NumberText::NotANumber, 0},
               {"inf", NumberText::NotANumber, 0},  {"nan", NumberText::NotANumber, 0},
               {"0x10", NumberText::NotANumber, 0}, {"1,5", NumberText::NotANumber, 0},
               {"12a", NumberText::NotANumber, 0},  {" 1", NumberText::NotANumber, 0},
               {"-5.", NumberText::Value, -5},      {"5.e2", NumberText::Value, 500},
               {"-.", NumberText::NotANumber, 0},   {".e2", NumberText::NotANumber, 0}};
  for (const auto& c : cases) {
    float v = -99;
    EXPECT_EQ(parseNumber(c.text, v), c.kind) << c.text;
    if (c.kind == NumberText::Value) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace lum
