// Typed fields: a line edited at the field's position, numbers checked, and
// "Redo from start" where a number field gets text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/colours.h"
#include "common/number_text.h"
#include "platform/console.h"

namespace lum {

enum class EmptyLine { AskAgain, IsZero };

// Where a field's messages stand. By default "Redo from start" stands under
// the field (above it on row 25) at the field's column; a field inside a box
// whose frame is there gives its own place, and the last column a message
// may take (the box's right side stands after it).
struct MessagePlace {
  int redoRow = 0;  // 0: under the field
  int redoCol = 0;  // 0: the field's column
  int lastCol = kColumns;
};

// A text field: the typed line without leading and trailing blanks.
std::string inputText(Console& con);

// A count: a whole number in the 16-bit range; a fraction, text or an
// out-of-range value gets "Redo from start".
std::int16_t inputCount(Console& con, EmptyLine empty = EmptyLine::AskAgain, const MessagePlace& place = {});

// A real number, kept in single precision; a value beyond that range is
// asked again like text.
float inputReal(Console& con, EmptyLine empty = EmptyLine::AskAgain, const MessagePlace& place = {});

// The texts of a line separated by commas, each without the blanks around
// it (an empty line is one empty text).
std::vector<std::string> splitFields(std::string_view line);

// What each value of a line of several must be: any real, or a count (a
// whole number in the 16-bit range, as `inputCount` takes it); or reals
// with a count last (a sample's mean, deviation and size).
enum class LineValues { Reals, Counts, LastIsCount };

// A bound a dialog needs of the values of a line beyond their syntax (a
// sample size below 1): the empty string takes them, any other text is the
// short message shown at column `col` of the line's row, in `role`, before
// the line is asked again.
struct LineCheck {
  std::function<std::string(const std::vector<float>&)> message{};
  int col = 0;
  Role role = Role::Dialog;
};

// `n` reals on one line separated by commas; text or a wrong number of
// values asks the whole line again. An empty line is asked again, or is
// `n` zeros.
std::vector<float> inputReals(Console& con, int n, EmptyLine empty = EmptyLine::AskAgain,
                              const MessagePlace& place = {});
// The same, where the values must also pass `valid` together (none: any
// values) and be of their `kind`; a line that does not is asked again with
// "Redo from start". Then `check` may ask it again with its message.
std::vector<float> inputRealsWhere(Console& con, int n,
                                   const std::function<bool(const std::vector<float>&)>& valid,
                                   LineValues kind = LineValues::Reals, const LineCheck& check = {},
                                   const MessagePlace& place = {});
// `n` texts on one line separated by commas; another number of texts asks
// the whole line again.
std::vector<std::string> inputTexts(Console& con, int n);

// --- The step of a dialog: a prompt, a field, the value typed in it.

// A bound a dialog needs of a typed number beyond its syntax (a slip that
// would end the program a moment later, as a negative table size): the
// empty string takes the value, any other text is the short message shown
// on the field's row, after the field, before the field is asked again.
using FieldCheck = std::function<std::string(float value)>;

// The checks of the dialogs: a count a table is made from is not below 0;
// a count is at most `limit`, else `message`.
FieldCheck NotNegative();
FieldCheck AtMost(float limit, std::string message);
// A count is at least `limit`, else `message`.
FieldCheck AtLeast(float limit, std::string message);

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
  FieldCheck check{};  // none: every number is taken
  int checkGap = 1;    // blanks between the field and the check's message
  // A bound asked again without a word, after the check (a count of
  // populations below 2): false asks the field again.
  std::function<bool(float value)> takes{};
  EmptyLine empty = EmptyLine::AskAgain;  // an empty line for a number
  MessagePlace messages{};
};
// The prompt, then the field's blanks (or the other way round).
void DrawPromptField(Console& con, const PromptField& f);
// The cursor at the field's typing place (typeCol), in its colour: where
// typing in it starts, and a FieldRetry of a dialog's own.
void locateField(Console& con, const PromptField& f);
// Typing in the field.
std::string TypeText(Console& con, const PromptField& f);
std::int16_t TypeCount(Console& con, const PromptField& f);
float TypeReal(Console& con, const PromptField& f);
// The whole step: drawn, then typed.
std::string AskText(Console& con, const PromptField& f);
std::int16_t AskCount(Console& con, const PromptField& f);
float AskReal(Console& con, const PromptField& f);

// Shows "Redo from start" (or a dialog's own message in its place) under
// the field, or a short message of the dialog's own on the field's row,
// and puts the cursor back at the field, its typed text gone. One message
// at a time: a new one takes the place of the one before, and the last
// goes when the field is answered; what they covered comes back. A key
// that leaves the field leaves the message to the next screen.
class FieldRetry {
 public:
  explicit FieldRetry(Console& con, MessagePlace place = {});
  FieldRetry(const FieldRetry&) = delete;
  FieldRetry& operator=(const FieldRetry&) = delete;
  // Starts an edit at the field and returns the typed line.
  std::string edit();
  // The typed line is not a number of the field's kind: "Redo from start".
  void refuse();
  // The typed line cannot be used (a file name that does not open):
  // `message` in `colour` where "Redo from start" stands.
  void refuseWith(std::string_view message, Colour colour);
  // The typed number is out of the dialog's bounds: `message` at column
  // `col` of the field's row, in `colour`.
  void refuse(std::string_view message, int col, Colour colour);
  // The typed number is out of bounds the dialog asks again without a word:
  // the field is asked again, the message before it gone.
  void refuseSilently();
  // The typed line was taken: what the message covered comes back.
  void accept();

 private:
  void show(int row, int col, std::string_view text, Colour colour);
  // Puts back what the message covered.
  void takeDown();
  void blankTyped();

  Console& con_;
  MessagePlace place_;
  int row_{}, col_{};
  Colour fieldColour_;
  // The cells of the message on the screen: what each showed before, and
  // what the message wrote there.
  struct Shown {
    CoveredCell under;
    Cell drawn;
  };
  std::vector<Shown> shown_{};
};

}  // namespace lum
