#include "common/screen_pieces.h"

#include <gtest/gtest.h>

#include <set>

#include "common/fields.h"
#include "common/key_choices.h"
#include "platform/cp866.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

TEST(Colours, EveryRoleHasItsOwnName) {
  std::set<std::string_view> names;
  // A set drops duplicates, so its size equals kRoleCount only if no two roles share a name.
  for (int i = 0; i < kRoleCount; ++i) names.insert(roleName(static_cast<Role>(i)));
  EXPECT_EQ(static_cast<int>(names.size()), kRoleCount);
  // Several roles may share one colour; their names are then joined by a slash. A colour without a
  // role gives an empty string.
  EXPECT_EQ(rolesOf(Colour{0, 3}), "Field/TextBox");
  EXPECT_EQ(rolesOf(Colour{5, 5}), "");
}

// The box, its one-column right shadow from the row under the top line, and
// the row under the box from two columns in (or one) to the shadow's column.
TEST(ScreenPieces, ShadowBoxAndItsShadows) {
  Session s;
  s.run([](Machine& m) {
    DrawShadowBox(m.console(), {.top = 3, .left = 19, .inner = 39, .height = 1, .box = Role::TextBox});
    DrawShadowBox(m.console(), {.top = 10,
                                .left = 35,
                                .inner = 7,
                                .height = 2,
                                .box = Role::TextScreen,
                                .bottomShadowFrom = 1,
                                .doubleLines = false});
  });
  EXPECT_EQ(s.text(3, 19, 42), "╔" + repeat("═", 39) + "╗ ");
  EXPECT_EQ(s.text(4, 19, 42), "║" + std::string(39, ' ') + "║ ");
  EXPECT_EQ(s.text(5, 19, 41), "╚" + repeat("═", 39) + "╝");
  EXPECT_EQ(s.colourAt(4, 30), colourOf(Role::TextBox));
  EXPECT_EQ(s.colourAt(3, 60), (Colour{7, 0}));  // no shadow beside the top line
  EXPECT_EQ(s.colourAt(4, 60), colourOf(Role::Shadow));
  EXPECT_EQ(s.colourAt(5, 60), colourOf(Role::Shadow));
  EXPECT_EQ(s.colourAt(6, 20), (Colour{7, 0}));
  EXPECT_EQ(s.colourAt(6, 21), colourOf(Role::Shadow));
  EXPECT_EQ(s.colourAt(6, 60), colourOf(Role::Shadow));
  EXPECT_EQ(s.colourAt(6, 61), (Colour{7, 0}));

  EXPECT_EQ(s.text(10, 35, 9), "┌───────┐");
  EXPECT_EQ(s.text(12, 35, 9), "│       │");
  EXPECT_EQ(s.text(13, 35, 9), "└───────┘");
  EXPECT_EQ(s.colourAt(14, 35), (Colour{7, 0}));
  EXPECT_EQ(s.colourAt(14, 36), colourOf(Role::Shadow));
  EXPECT_EQ(s.colourAt(14, 44), colourOf(Role::Shadow));
}

TEST(ScreenPieces, KeyBarDrawsNamesLabelsAndTheMark) {
  Session s;
  s.run([](Machine& m) {
    DrawKeyBar(m.console(), {.items = {HelpKeyItem(), ExitKeyItem()}, .markCol = kExitMarkCol});
  });
  EXPECT_EQ(s.text(23, 5, 9), "F1 ПОМОЩЬ");
  EXPECT_EQ(s.text(23, 66, 8), "F7 ВЫХ☺Д");
  EXPECT_EQ(s.colourAt(23, 5), colourOf(Role::KeyName));
  EXPECT_EQ(s.colourAt(23, 8), colourOf(Role::KeyLabel));
  // The mark is a single cell inside the label: F7 starts at 66, so the ☺ is at 72, with a colour
  // role of its own.
  EXPECT_EQ(s.colourAt(23, 72), colourOf(Role::ExitMark));
}

// The prompt in its role, the field's blanks, typing from typeCol; text is
// asked again under the field.
TEST(Fields, PromptFieldStepAsksACountAgainUntilItIsOne) {
  Session s;
  // The first line is no number and is refused; the second answers the repeated question.
  s.line("x").line("12");
  std::int16_t n = 0;
  s.run([&](Machine& m) {
    // The field covers columns 28 to 31 and typing starts at 29, so "12" leaves a blank on either
    // side, the " 12 " checked below.
    n = AskCount(m.console(), {.row = 5, .prompt = "Count: ", .fieldCol = 28, .width = 4, .typeCol = 29});
    m.endProgram();
  });
  EXPECT_EQ(n, 12);
  EXPECT_EQ(s.text(5, 4, 7), "Count: ");
  EXPECT_EQ(s.colourAt(5, 4), colourOf(Role::Dialog));
  EXPECT_EQ(s.text(5, 28, 4), " 12 ");
  EXPECT_EQ(s.colourAt(5, 28), colourOf(Role::Field));
  EXPECT_EQ(s.trimmed(6), "");  // the retry message is gone once a count is taken
}

TEST(KeyChoices, AnyKeyButNoIsAYes) {
  // Only n, in either case, and Esc mean no; Enter and an unrelated letter both count as yes.
  for (const auto& [key, yes] : std::vector<std::pair<Key, bool>>{
           {ch('x'), true}, {Enter, true}, {ch('n'), false}, {ch('N'), false}, {Esc, false}}) {
    Session s;
    s.keys({key});
    // Starts as the wrong answer, so the check fails if AskYesNo never returns one.
    bool answer = !yes;
    s.run([&](Machine& m) {
      answer = AskYesNo(m.console(), AnyKeyButNoAnswers());
      m.endProgram();
    });
    EXPECT_EQ(answer, yes) << keyName(key);
  }
}

// The first question draws its box with the lines inside from its corner;
// the second goes into that box at its own row; each mark is in Field over
// the question's letters, and the answer is read in the colour after.
TEST(KeyChoices, QuestionBoxThenASecondQuestionInIt) {
  Session s;
  s.keys({ch('x'), ch('y'), ch('n')});
  std::vector<bool> answers;
  s.run([&](Machine& m) {
    Console& con = m.console();
    answers.push_back(AskQuestion(con, {.colour = Role::Window,
                                        .box = QuestionBox{.top = 4, .left = 10, .inner = 13, .height = 3},
                                        .lines = {" Первый?(   )"_cp},
                                        .answerRow = 5,
                                        .answerCol = 20,
                                        .answer = "Y/N",
                                        .after = Role::Dialog,
                                        .keys = LowerCaseAnswers()}));
    answers.push_back(AskQuestion(con, {.colour = Role::Window,
                                        .row = 7,
                                        .col = 11,
                                        .lines = {" Второй?(Y/N)"_cp},
                                        .answerRow = 7,
                                        .answerCol = 20,
                                        .answer = "N/Y",
                                        .keys = LowerCaseAnswers()}));
    m.endProgram();
  });
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(s.text(4, 10, 16), "┌─────────────┐ ");
  EXPECT_EQ(s.text(5, 10, 15), "│ Первый?(Y/N)│");
  EXPECT_EQ(s.text(6, 10, 15), "│             │");
  EXPECT_EQ(s.text(7, 10, 15), "│ Второй?(N/Y)│");
  EXPECT_EQ(s.text(8, 10, 16), "└─────────────┘ ");
  EXPECT_EQ(s.colourAt(5, 11), colourOf(Role::Window));
  EXPECT_EQ(s.colourAt(5, 20), colourOf(Role::Field));
  EXPECT_EQ(s.colourAt(5, 23), colourOf(Role::Window));
  EXPECT_EQ(s.colourAt(7, 20), colourOf(Role::Field));
  EXPECT_EQ(s.colourAt(9, 12), (Colour{7, 0}));  // no shadow
  EXPECT_EQ(s.screen().colour(), colourOf(Role::Dialog));
}

}  // namespace
}  // namespace lum
