/*
 * Turns single key presses into decisions: a yes or no, or a jump to a target. The key sets are
 * plain data built by small functions, and both the questions and the choice lists pass them to
 * one loop, ReadAnswer, which gives back the index of the matching list. A question whose other
 * keys mean yes bypasses that loop and reads one key.
 */
#include "common/key_choices.h"

#include "common/screen_pieces.h"

namespace lum {

namespace {

bool listed(const std::vector<Key>& keys, const Key& k) {
  for (const Key& x : keys)
    if (x == k) return true;
  return false;
}

}  // namespace

int ReadAnswer(Console& con, const std::vector<std::vector<Key>>& answers, const std::vector<Key>& beeps) {
  for (;;) {
    const Key k = con.readKey();
    // Lists are tried in order, so a key in two of them counts for the earlier; an answer key that
    // is also in beeps returns without a beep.
    for (std::size_t i = 0; i < answers.size(); ++i)
      if (listed(answers[i], k)) return static_cast<int>(i);
    if (listed(beeps, k)) con.beep();
  }
}

YesNoKeys ReportFileAnswers() {
  return {{CharKey('Y'), CharKey('y'), kEnterKey}, {CharKey('N'), CharKey('n'), kEscKey}, {kSpaceKey}};
}

YesNoKeys EntryCheckAnswers() {
  YesNoKeys keys = ReportFileAnswers();
  keys.beeps.clear();
  return keys;
}

YesNoKeys LowerCaseAnswers() { return {{CharKey('y')}, {CharKey('n')}, {}}; }

YesNoKeys EitherCaseAnswers(bool escIsNo) {
  YesNoKeys keys{{CharKey('Y'), CharKey('y')}, {CharKey('N'), CharKey('n')}, {}};
  if (escIsNo) keys.no.push_back(kEscKey);
  return keys;
}

YesNoKeys AnyKeyButNoAnswers() {
  YesNoKeys keys{{}, {CharKey('N'), CharKey('n'), kEscKey}, {}};
  keys.otherIsYes = true;
  return keys;
}

bool AskYesNo(Console& con, const YesNoKeys& keys) {
  if (keys.otherIsYes) return !listed(keys.no, con.readKey());
  // The yes keys must stay first, since index 0 is what makes the result true.
  return ReadAnswer(con, {keys.yes, keys.no}, keys.beeps) == 0;
}

void DrawQuestion(Console& con, const QuestionForm& form) {
  if (const auto& b = form.box) {
    DrawShadowBox(con, {.top = b->top,
                        .left = b->left,
                        .inner = b->inner,
                        .height = b->height,
                        .box = form.colour,
                        .shadow = form.colour,
                        .shadowWidth = 0,
                        .bottomShadow = false,
                        .doubleLines = b->doubleLines});
  }
  UseColour(con, form.colour);
  // With a box whose top is 5, row 0 becomes 6; without a box it stays 0.
  int row = form.row > 0 || !form.box ? form.row : form.box->top + 1;
  const int col = form.col > 0 || !form.box ? form.col : form.box->left + 1;
  for (std::string_view line : form.lines) con.write(row++, col, line);
  // Written after the lines, which would otherwise cover the mark.
  if (!form.answer.empty()) Put(con, form.answerRow, form.answerCol, Role::Field, form.answer);
  UseColour(con, form.after);
}

bool AskQuestion(Console& con, const QuestionForm& form) {
  DrawQuestion(con, form);
  return AskYesNo(con, form.keys);
}

void ReadKeyChoices(Console& con, const std::vector<KeyChoice>& choices, const std::vector<Key>& beeps) {
  std::vector<std::vector<Key>> answers;
  std::vector<const Target*> targets;
  for (const KeyChoice& c : choices) {
    // Skipped choices shift the indexes, so both vectors grow together: if the first of two
    // choices has no target, index 0 means the second.
    if (!c.target) continue;
    answers.push_back(c.keys);
    targets.push_back(&c.target);
  }
  const int i = ReadAnswer(con, answers, beeps);
  con.goTo(*targets[static_cast<std::size_t>(i)]);
}

}  // namespace lum
