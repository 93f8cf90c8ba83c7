#include "common/fields.h"

#include <gtest/gtest.h>

#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

// The first four lines are refused: no number, a fraction, a fraction that single precision would
// round to 1, and a value above the 16-bit limit of 32767. The last passes in spite of its blanks
// and trailing point.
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
  // After a refusal the cursor is back at the start of the field, ready for the next line.
  EXPECT_EQ(s.screen().row(), 5);
  EXPECT_EQ(s.screen().column(), 30);
}

TEST(Fields, ALongRefusedLineIsBlankedOverEveryRowItTook) {
  Session s;
  // From column 30 the 101 characters take 51 columns of row 5 and 50 of row 6, so both rows need
  // blanking.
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

// A dialog in a frame (sides at columns 1 and 80) with a count field at
// (3,28), four columns wide, typed at (3,29), refused below 0.
PromptField framedCount() {
  return {.row = 3, .prompt = "Count: ", .fieldCol = 28, .width = 4, .typeCol = 29, .check = NotNegative()};
}

void drawFrame(Console& con) {
  UseColour(con, Role::Dialog);
  con.cls();
  for (int row = 2; row <= 21; ++row) {
    con.write(row, 1, "|");
    con.write(row, 80, "|");
  }
}

void expectFrame(const Session& s) {
  for (int row = 2; row <= 21; ++row) {
    EXPECT_EQ(s.text(row, 1, 1), "|") << row;
    EXPECT_EQ(s.text(row, 80, 1), "|") << row;
    EXPECT_EQ(s.colourAt(row, 80), colourOf(Role::Dialog)) << row;
  }
}

TEST(Fields, ARefusedLongLineGivesBackEveryCellItCovered) {
  Session s;
  s.line(std::string(200, 'x'));
  s.run([&](Machine& m) {
    drawFrame(m.console());
    AskCount(m.console(), framedCount());
  });
  expectFrame(s);
  EXPECT_EQ(s.text(3, 28, 4), "    ");
  EXPECT_EQ(s.colourAt(3, 31), colourOf(Role::Field));
  EXPECT_EQ(s.colourAt(3, 33), colourOf(Role::Dialog));
  EXPECT_EQ(s.text(4, 2, 78), std::string(27, ' ') + "Redo from start" + std::string(36, ' '));
  EXPECT_EQ(s.trimmed(5), "|" + std::string(78, ' ') + "|");
}

TEST(Fields, OneMessageAtATimeGoneOnceTheFieldIsAnswered) {
  // Each line typed in turn, and the message that stands after it.
  enum Shown { None, Redo, Negative };
  const std::pair<std::string, Shown> steps[] = {{"abc", Redo},    {"-1", Negative},
                                                 {"1.5", Redo},    {"99999999", Redo},
                                                 {"-3", Negative}, {std::string(120, '9'), Redo},
                                                 {"7", None}};
  for (std::size_t n = 1; n <= std::size(steps); ++n) {
    const auto& [typed, shown] = steps[n - 1];
    Session s;
    for (std::size_t i = 0; i < n; ++i) s.line(steps[i].first);
    s.run([&](Machine& m) {
      drawFrame(m.console());
      AskCount(m.console(), framedCount());
    });
    expectFrame(s);
    EXPECT_EQ(s.text(3, 4, 7), "Count: ") << typed;
    if (shown == Negative) {
      EXPECT_EQ(s.text(3, 29, 4), "    ") << typed;
      EXPECT_EQ(s.text(3, 33, 23), "Нужно число не меньше 0") << typed;
      EXPECT_EQ(s.text(3, 56, 24), std::string(24, ' ')) << typed;
    } else {
      EXPECT_EQ(s.text(3, 29, 51), shown == None ? "7" + std::string(50, ' ') : std::string(51, ' '))
          << typed;
    }
    EXPECT_EQ(s.text(4, 2, 78), shown == Redo
                                    ? std::string(27, ' ') + "Redo from start" + std::string(36, ' ')
                                    : std::string(78, ' '))
        << typed;
  }
  // A value taken that was typed on into the message keeps all its digits.
  Session over;
  over.line("-1").line("7.0000");
  over.run([&](Machine& m) {
    drawFrame(m.console());
    AskCount(m.console(), framedCount());
  });
  EXPECT_EQ(over.text(3, 29, 51), "7.0000" + std::string(45, ' '));
}

TEST(Fields, AMessageMovedByAScrollIsTakenDownWhereItStands) {
  // "Redo from start" under a field on row 24 stands on row 25, which never
  // scrolls; a long line then scrolls the field up to row 23.
  Session s;
  s.line("abc").line(std::string(100, 'x'));
  s.run([&](Machine& m) {
    m.console().write(2, 1, "top");
    m.console().locate(24, 10);
    inputCount(m.console());
  });
  EXPECT_EQ(s.text(1, 1, 3), "top");
  EXPECT_EQ(s.trimmed(23), "");
  EXPECT_EQ(s.trimmed(24), std::string(9, ' ') + "Redo from start");
  EXPECT_EQ(s.trimmed(25), "");
  EXPECT_EQ(s.screen().row(), 23);
  // Over a field on row 25 it stands on row 24 and scrolls up with the rows
  // the long line scrolls.
  Session last;
  last.line("abc").line(std::string(100, 'x'));
  last.run([&](Machine& m) {
    m.console().locate(25, 10);
    inputCount(m.console());
  });
  EXPECT_EQ(last.trimmed(23), "");
  EXPECT_EQ(last.trimmed(24), std::string(9, ' ') + "Redo from start");
  EXPECT_EQ(last.trimmed(25), "");
}

TEST(Fields, AFieldInABoxGivesItsMessagesTheirPlace) {
  // A box on rows 21 to 23, its right side at column 58, the field at
  // (22,45): "Redo from start" under the box, a check's message cut before
  // the side.
  auto drawBox = [](Console& con) {
    con.write(21, 2, "+" + std::string(55, '-') + "+");
    con.write(22, 2, "| Number:" + std::string(47, ' ') + "|");
    con.write(23, 2, "+" + std::string(55, '-') + "+");
  };
  const PromptField field{.row = 22,
                          .fieldCol = 45,
                          .width = 6,
                          .check = AtMost(10, "Too large"),
                          .messages = {.redoRow = 24, .redoCol = 40, .lastCol = 57}};
  Session s;
  s.line("x");
  s.run([&](Machine& m) {
    drawBox(m.console());
    AskReal(m.console(), field);
  });
  EXPECT_EQ(s.text(23, 2, 57), "+" + std::string(55, '-') + "+");
  EXPECT_EQ(s.text(24, 40, 15), "Redo from start");
  Session large;
  large.line("x").line("11");
  large.run([&](Machine& m) {
    drawBox(m.console());
    AskReal(m.console(), field);
  });
  EXPECT_EQ(large.text(22, 52, 7), "Too la|");
  EXPECT_EQ(large.trimmed(24), "");
}

// A count of at least 2 with the negative ones told two columns after the
// field: 0 and 1 are asked again without a word, and what stood before
// ("Redo from start" or the message) goes with them.
TEST(Fields, ABoundWithoutAWordAndAMessageTwoColumnsAfterTheField) {
  PromptField field = framedCount();
  field.check = AtLeast(0, "Below 0");
  field.checkGap = 2;
  field.takes = [](float v) { return v >= 2; };
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-1"}, "Below 0"}, {{"-1", "1"}, ""}, {{"abc", "0"}, ""}, {{"1", "-1"}, "Below 0"}};
  for (const auto& [lines, beside] : cases) {
    SCOPED_TRACE(lines.back());
    Session s;
    for (const std::string& line : lines) s.line(line);
    s.run([&](Machine& m) {
      drawFrame(m.console());
      AskCount(m.console(), field);
    });
    expectFrame(s);
    EXPECT_EQ(s.text(3, 29, 51), std::string(5, ' ') + beside + std::string(46 - beside.size(), ' '));
    EXPECT_EQ(s.text(4, 2, 78), std::string(78, ' '));
    EXPECT_EQ(s.screen().column(), 29);
  }
  Session taken;
  taken.line("1").line("2");
  std::int16_t got = 0;
  taken.run([&](Machine& m) { got = AskCount(m.console(), field); });
  EXPECT_EQ(got, 2);
}

TEST(Fields, SeveralValuesOnOneLine) {
  Session s;
  // Two values where three are wanted, or one bad value among three, refuse the whole line.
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
    got = inputRealsWhere(
        m.console(), 3, [](const std::vector<float>&) { return true; }, LineValues::Counts);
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
  // The second empty line was refused, so b keeps its starting value.
  EXPECT_EQ(b, -1);  // still asking
}

// The exponent counts too: 120e-1 is 12 and whole, 125e-2 is 1.25 and not.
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

// Blanks around the number are refused here, though the fields accept them. Too small a number
// becomes 0 and is still a value, while too large a one is an overflow.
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
    // Starts at a value no case expects, so an expected 0 proves that the parser stored it.
    float v = -99;
    EXPECT_EQ(parseNumber(c.text, v), c.kind) << c.text;
    if (c.kind == NumberText::Value) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace lum
