// Typed fields: a line edited at the field's position, numbers checked, and
// "Redo from start" where a number field gets text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/colours.h"
#include "common/number_text.h"
#include "platform/console.h"

namespace lum {

enum class EmptyLine { AskAgain, IsZero };

// A text field: the typed line without leading and trailing blanks.
std::string inputText(Console& con);

// A count: a whole number in the 16-bit range; a fraction, text or an
// out-of-range value gets "Redo from start".
std::int16_t inputCount(Console& con, EmptyLine empty = EmptyLine::AskAgain);

// A real number, kept in single precision; a value beyond that range is
// asked again like text.
float inputReal(Console& con, EmptyLine empty = EmptyLine::AskAgain);

// `n` reals on one line separated by commas; text or a wrong number of
// values asks the whole line again. An empty line is asked again, or is
// `n` zeros.
std::vector<float> inputReals(Console& con, int n, EmptyLine empty = EmptyLine::AskAgain);

// --- The step of a dialog: a prompt, a field, the value typed in it.

struct PromptField {
  int row = 0;
  int promptCol = 4;
  std::string_view prompt{};  // empty: none (the caller wrote it)
  Role promptRole = Role::Dialog;
  int fieldCol = 0;  // the field's blanks
  int width = 0;
  int typeCol = 0;  // where typing starts; 0: at fieldCol
  Role fieldRole = Role::Field;
  // The field's blanks first, then the prompt: a prompt that reaches into
  // the field covers its first columns (test's trait count).
  bool fieldFirst = false;
};
// The prompt, then the field's blanks (or the other way round).
void DrawPromptField(Console& con, const PromptField& f);
// Typing in the field (its colour, the cursor at typeCol).
std::string TypeText(Console& con, const PromptField& f);
std::int16_t TypeCount(Console& con, const PromptField& f);
float TypeReal(Console& con, const PromptField& f);
// The whole step: drawn, then typed.
std::string AskText(Console& con, const PromptField& f);
std::int16_t AskCount(Console& con, const PromptField& f);
float AskReal(Console& con, const PromptField& f);

// Shows "Redo from start" under the field at (row, col) and puts the cursor
// back at the field, its typed text blanked. The message disappears when the
// field is accepted; a key that leaves the field leaves it to the next screen.
class FieldRetry {
 public:
  explicit FieldRetry(Console& con);
  FieldRetry(const FieldRetry&) = delete;
  FieldRetry& operator=(const FieldRetry&) = delete;
  // Starts an edit at the field and returns the typed line.
  std::string edit();
  // The typed line was refused: blank it and show the message.
  void refuse(std::size_t typedLength);
  // The typed line was taken: what the message covered comes back.
  void accept();

 private:
  Console& con_;
  int row_{}, col_{};
  Colour fieldColour_;
  bool shown_ = false;
  int messageRow_ = 0;
  std::vector<Cell> saved_{};
};

}  // namespace lum
