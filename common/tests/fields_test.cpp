#include "common/fields.h"

#include <gtest/gtest.h>

#include "platform/testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

TEST(Fields, StrictNumberText) {
  struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"12", 12}, {"-3.5", -3.5}, {".5", .5}, {"+7.", 7}, {"1E3", 1000}, {"2.5d-1", .25},
               {"", {}}, {"-", {}}, {".", {}}, {"1e", {}}, {"inf", {}}, {"nan", {}}, {"0x10", {}},
               {"1,5", {}}, {"12a", {}}, {" 1", {}}, {"1e999", {}}};
  for (const auto& c : cases) EXPECT_EQ(parseNumberText(c.text), c.value) << c.text;
}

TEST(Fields, CountAsksAgainForTextFractionsAndOutOfRange) {
  Session s;
  s.line("abc").line("2.5").line("40000").line(" 12 ");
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
  EXPECT_EQ(s.text(3, 29, 4), " 12 ");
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

TEST(Fields, SeveralValuesOnOneLine) {
  Session s;
  s.line("1,2").line("1,x,3").line("1, 2.5 ,-3");
  std::vector<float> got;
  s.run([&](Machine& m) { got = inputReals(m.console(), 3); });
  EXPECT_EQ(got, (std::vector<float>{1, 2.5f, -3}));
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

}  // namespace
}  // namespace lum
