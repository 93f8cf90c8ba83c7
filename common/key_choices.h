// Key loops: the one-key questions and the key choices that lead on to
// their targets. Keys whose slot is on are served by their slots as always.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/colours.h"
#include "platform/console.h"

namespace lum {

// A key from a character ('1', 'y', '\r').
inline Key CharKey(char c) { return Key::character(static_cast<std::uint8_t>(c)); }
inline const Key kEnterKey = Key::character(kEnter);
inline const Key kEscKey = Key::character(kEsc);
inline const Key kSpaceKey = Key::character(' ');

// Reads keys until one of the answers comes and returns its index; the keys
// of `beeps` beep, every other key is ignored.
int ReadAnswer(Console& con, const std::vector<std::vector<Key>>& answers,
               const std::vector<Key>& beeps = {});

// The keys of a one-key yes/no question, set per dialog.
struct YesNoKeys {
  std::vector<Key> yes{}, no{}, beeps{};
  bool otherIsYes = false;  // any key that is not a "no" is a yes
};
// The report-file question: Y, y or Enter; N, n or Esc; Space beeps.
YesNoKeys ReportFileAnswers();
// The entry checks ("Пpавильно ?(Y/N)"): as the report-file question, no beep.
YesNoKeys EntryCheckAnswers();
// Only lower-case y and n (the frequency-table questions and several others).
YesNoKeys LowerCaseAnswers();
// Y, y; N, n (and Esc where `escIsNo`).
YesNoKeys EitherCaseAnswers(bool escIsNo);
// N, n or Esc is no; any other key is yes.
YesNoKeys AnyKeyButNoAnswers();

// A yes/no question answered by one key without Enter: true for yes. Other
// keys are ignored (or are a yes, where the keys say so).
bool AskYesNo(Console& con, const YesNoKeys& keys);

// --- A one-key question with its answer mark, in a box or on the bare screen.

// The box of a question: single lines (or double), no shadow, blank inside.
struct QuestionBox {
  int top = 0, left = 0;     // the top left corner ("┌" or "╔")
  int inner = 0;             // the columns between the sides
  int height = 1;            // the rows between the top and the bottom line
  bool doubleLines = false;  // "╔═╗║╚╝"
};

struct QuestionForm {
  Role colour = Role::Dialog;  // of the box and the question
  // None: no box of its own (a further question in a box already drawn, or
  // a question on the bare screen).
  std::optional<QuestionBox> box{};
  // The question's first line, the others under it; 0: the box's first
  // row or column inside.
  int row = 0, col = 0;
  std::vector<std::string_view> lines{};
  // The answer mark in Field, over the question's own letters ("Y/N"
  // inside its "(   )", or "N/Y" over its "(Y/N)"); none where empty.
  int answerRow = 0, answerCol = 0;
  std::string_view answer{};
  Role after = Role::Dialog;  // the colour the answer is read in, which stays
  YesNoKeys keys{};
};
// The box, the question's lines, the answer mark; then colour `after`.
void DrawQuestion(Console& con, const QuestionForm& form);
// The question drawn and answered by one key (AskYesNo): true for yes.
bool AskQuestion(Console& con, const QuestionForm& form);

// One way out of a key loop: the keys that take it and where it leads.
struct KeyChoice {
  std::vector<Key> keys{};
  Target target{};
};
// Reads keys over and over and continues at the target of the first key
// that a choice lists; a choice without a target takes no key. The keys of
// `beeps` beep, the rest are ignored.
[[noreturn]] void ReadKeyChoices(Console& con, const std::vector<KeyChoice>& choices,
                                 const std::vector<Key>& beeps = {});

}  // namespace lum
