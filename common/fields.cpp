/*
 * Runs a typed field as a loop of edit, parse, check and ask again until a value can be used. The
 * reading functions here, apart from the plain text ones, hand a parser to askUntil, which drives
 * one FieldRetry: the parser returns an empty optional for a line it cannot use, and the loop
 * shows a message and edits again. FieldRetry remembers the screen cells under its message, so
 * that they come back when the message is replaced or the field is answered. The PromptField
 * functions draw the prompt and blanks first, then place the cursor, because FieldRetry takes its
 * position and colour from the screen at construction.
 */
#include "fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <type_traits>

#include "common/number_text.h"
#include "common/screen_pieces.h"
#include "platform/cp866.h"

namespace lum {

namespace {

constexpr std::string_view kRedo = "Redo from start";

}  // namespace

// The field is wherever the cursor stands, in the colour then set, so the caller must move there
// first, as locateField does. Drawing anything between the two would shift the field.
FieldRetry::FieldRetry(Console& con, MessagePlace place)
    : con_(con),
      place_(place),
      row_(con.screen().row()),
      col_(con.screen().column()),
      fieldColour_(con.screen().colour()) {}

void FieldRetry::takeDown() {
  // A cell written over since (the value taken, typed on into the message)
  // keeps what it shows now.
  Screen& s = con_.screen();
  for (const Shown& m : shown_)
    if (s.cell(m.under.row, m.under.col) == m.drawn) s.restore(m.under);
  shown_.clear();
}

void FieldRetry::accept() { takeDown(); }

std::string FieldRetry::edit() {
  // Position and colour are set on each edit, not just the first, because a refused line may have
  // scrolled the screen and moved row_.
  con_.locate(row_, col_);
  con_.screen().setColour(fieldColour_);
  return con_.editLine();
}

void FieldRetry::blankTyped() {
  con_.screen().setColour(fieldColour_);
  // The typed line may have gone on over the next rows and scrolled the
  // screen: the editor knows its cells and where the field now stands, and
  // a message on the scrolled rows moved up with them.
  std::tie(row_, col_) = con_.eraseLastEdit();
  const int scrolled = con_.scrolledByLastEdit();
  for (Shown& m : shown_)
    if (m.under.row <= kLastScrollRow) m.under.row -= scrolled;
  // A message cell scrolled off the top has no place to return to: one on row 2 after a scroll of
  // 3 lands on row -1 and is dropped.
  std::erase_if(shown_, [](const Shown& m) { return m.under.row < 1; });
}

void FieldRetry::show(int row, int col, std::string_view text, Colour colour) {
  // The old message goes first, otherwise its text would be saved as the background of the new one
  // and would stay on the screen after accept.
  takeDown();
  Screen& s = con_.screen();
  const int last = std::min(place_.lastCol, kColumns);
  // The message is cut at the last permitted column, not wrapped. From column 60 with lastCol 70
  // there is room for 11 characters, so "Redo from start" shows as "Redo from s"; a start beyond
  // lastCol shows nothing.
  const int len = std::clamp(last - col + 1, 0, static_cast<int>(text.size()));
  // All the cells are saved before any is written, and read back after the write, so that takeDown
  // can tell its own text from something written later.
  for (int i = 0; i < len; ++i) shown_.push_back({{row, col + i, s.cell(row, col + i)}, {}});
  s.setColour(colour);
  s.locate(row, col);
  s.write(text.substr(0, static_cast<std::size_t>(len)));
  for (Shown& m : shown_) m.drawn = s.cell(m.under.row, m.under.col);
}

void FieldRetry::refuse() { refuseWith(kRedo, fieldColour_); }

void FieldRetry::refuseWith(std::string_view message, Colour colour) {
  // This comes before the row is worked out, since it may change row_ and col_ when the typed line
  // has scrolled the screen.
  blankTyped();
  const int row = place_.redoRow > 0 ? place_.redoRow : row_ < kRows ? row_ + 1 : row_ - 1;
  show(row, place_.redoCol > 0 ? place_.redoCol : col_, message, colour);
  con_.screen().setColour(fieldColour_);
  con_.screen().locate(row_, col_);
}

void FieldRetry::refuse(std::string_view message, int col, Colour colour) {
  blankTyped();
  show(row_, col, message, colour);
  con_.screen().setColour(fieldColour_);
  con_.screen().locate(row_, col_);
}

void FieldRetry::refuseSilently() {
  // The shift for scrolling must precede takeDown, which would otherwise restore the covered cells
  // on their old rows.
  blankTyped();
  takeDown();
  con_.screen().setColour(fieldColour_);
  con_.screen().locate(row_, col_);
}

std::string inputText(Console& con) { return trimBlanks(con.editLine()); }

namespace {

// Edits the field until `accept` takes the typed text and `check` (if
// any) the value: a FieldCheck of a number, a LineCheck's message of a
// line of several; then `takes` (if any) a number.
template <typename T, typename Accept, typename Check = FieldCheck>
T askUntil(Console& con, Accept accept, const MessagePlace& place, const Check& check = {},
           int messageCol = 0, Colour messageColour = {}, const std::function<bool(float)>& takes = {}) {
  // One FieldRetry lives through all the attempts, so a second refusal can take down the message
  // of the first.
  FieldRetry field(con, place);
  for (;;) {
    std::string typed = field.edit();
    auto v = accept(trimBlanks(typed));
    if (!v) {
      field.refuse();
      continue;
    }
    // A list of values cannot be passed to the default FieldCheck, which takes one float, so for
    // such a type this step drops out at compile time.
    if constexpr (std::is_invocable_v<const Check&, const T&>) {
      if (check) {
        const std::string message = check(*v);
        if (!message.empty()) {
          field.refuse(message, messageCol, messageColour);
          continue;
        }
      }
    }
    if constexpr (std::is_arithmetic_v<T>) {
      // It runs last, so a value that breaks both bounds gets the message of `check` and not the
      // silent repeat.
      if (takes && !takes(static_cast<float>(*v))) {
        field.refuseSilently();
        continue;
      }
    }
    // The message is taken down here explicitly; leaving the loop without it would keep the text
    // on the screen.
    field.accept();
    return *v;
  }
}

// A number's text `t` of value `v` is a count: whole, in the 16-bit range.
bool isCount(std::string_view t, float v) { return isWholeNumberText(t) && v >= -32768 && v <= 32767; }

std::optional<std::int16_t> countOf(const std::string& t, EmptyLine empty) {
  if (t.empty()) return empty == EmptyLine::IsZero ? std::optional<std::int16_t>(0) : std::nullopt;
  float v = 0;
  // The text is tested as well as the value, because single precision can round a fraction away:
  // 20000.0001 becomes 20000. The range test makes the cast below safe; 32768 is refused.
  if (parseNumber(t, v) != NumberText::Value || !isCount(t, v)) return std::nullopt;
  return static_cast<std::int16_t>(v);
}

std::optional<float> realOf(const std::string& t, EmptyLine empty) {
  if (t.empty()) return empty == EmptyLine::IsZero ? std::optional<float>(0.0f) : std::nullopt;
  float v = 0;
  if (parseNumber(t, v) != NumberText::Value) return std::nullopt;
  return v;
}

std::optional<std::vector<float>> realsOf(const std::string& t, int n, EmptyLine empty,
                                          LineValues kind = LineValues::Reals) {
  if (t.empty() && empty == EmptyLine::IsZero) return std::vector<float>(static_cast<std::size_t>(n), 0.0f);
  const std::vector<std::string> items = splitFields(t);
  // A trailing comma counts as one more, empty value, so "1,2," is three items and fails for n =
  // 2.
  if (static_cast<int>(items.size()) != n) return std::nullopt;
  std::vector<float> values;
  for (const std::string& item : items) {
    float v = 0;
    if (parseNumber(item, v) != NumberText::Value) return std::nullopt;
    // The size of `values` is the index of the current item. For "5.2,0.4,30" with n = 3 and
    // LastIsCount, only 30 is reached with size 2 and has to be whole.
    const bool count = kind == LineValues::Counts ||
                       (kind == LineValues::LastIsCount && static_cast<int>(values.size()) == n - 1);
    if (count && !isCount(item, v)) return std::nullopt;
    values.push_back(v);
  }
  return values;
}

}  // namespace

std::int16_t inputCount(Console& con, EmptyLine empty, const MessagePlace& place) {
  return askUntil<std::int16_t>(
      con, [&](const std::string& t) { return countOf(t, empty); }, place);
}

float inputReal(Console& con, EmptyLine empty, const MessagePlace& place) {
  return askUntil<float>(
      con, [&](const std::string& t) { return realOf(t, empty); }, place);
}

std::vector<float> inputReals(Console& con, int n, EmptyLine empty, const MessagePlace& place) {
  return askUntil<std::vector<float>>(
      con, [&](const std::string& t) { return realsOf(t, n, empty); }, place);
}

std::vector<float> inputRealsWhere(Console& con, int n,
                                   const std::function<bool(const std::vector<float>&)>& valid,
                                   LineValues kind, const LineCheck& check, const MessagePlace& place) {
  return askUntil<std::vector<float>>(
      con,
      [&](const std::string& t) -> std::optional<std::vector<float>> {
        std::optional<std::vector<float>> v = realsOf(t, n, EmptyLine::AskAgain, kind);
        // `valid` sees exactly n parsed values, so it may index them freely. Its refusal looks
        // like a syntax error, while `check` runs later and brings its own message.
        if (v && valid && !valid(*v)) return std::nullopt;
        return v;
      },
      place, check.message, check.col, colourOf(check.role));
}

std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    // For "5, 7," the commas at 1 and 4 give "5" and "7"; then start is 5, the length of the line,
    // where substr is still allowed and gives the final empty item.
    items.push_back(trimBlanks(
        line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) return items;
    start = comma + 1;
  }
}

std::vector<std::string> inputTexts(Console& con, int n) {
  return askUntil<std::vector<std::string>>(
      con,
      [&](const std::string& t) -> std::optional<std::vector<std::string>> {
        auto items = splitFields(t);
        if (static_cast<int>(items.size()) != n) return std::nullopt;
        return items;
      },
      MessagePlace{});
}

FieldCheck NotNegative() {
  return [](float v) { return v < 0 ? std::string("Нужно число не меньше 0"_cp) : std::string(); };
}

FieldCheck AtMost(float limit, std::string message) {
  return [limit, message = std::move(message)](float v) { return v > limit ? message : std::string(); };
}

FieldCheck AtLeast(float limit, std::string message) {
  return [limit, message = std::move(message)](float v) { return v < limit ? message : std::string(); };
}

// --- The dialog step.

namespace {

// A check's message stands after the field and its gap.
int messageColumn(const PromptField& f) { return f.fieldCol + f.width + f.checkGap; }

}  // namespace

void locateField(Console& con, const PromptField& f) {
  UseColour(con, f.fieldRole);
  con.locate(f.row, f.typeCol > 0 ? f.typeCol : f.fieldCol);
}

void DrawPromptField(Console& con, const PromptField& f) {
  auto field = [&] { Put(con, f.row, f.fieldCol, f.fieldRole, blanks(f.width)); };
  if (f.fieldFirst) field();
  if (!f.prompt.empty()) Put(con, f.row, f.promptCol, f.promptRole, f.prompt);
  if (!f.fieldFirst) field();
}

// No retry here: whatever is typed is returned, an empty line included, so the caller has to deal
// with an empty name.
std::string TypeText(Console& con, const PromptField& f) {
  locateField(con, f);
  return inputText(con);
}

// The cursor must be placed before askUntil, whose FieldRetry reads it. Bound messages take the
// prompt's colour, while "Redo from start" takes the field's.
std::int16_t TypeCount(Console& con, const PromptField& f) {
  locateField(con, f);
  return askUntil<std::int16_t>(
      con, [&f](const std::string& t) { return countOf(t, f.empty); }, f.messages, f.check, messageColumn(f),
      colourOf(f.promptRole), f.takes);
}

float TypeReal(Console& con, const PromptField& f) {
  locateField(con, f);
  return askUntil<float>(
      con, [&f](const std::string& t) { return realOf(t, f.empty); }, f.messages, f.check, messageColumn(f),
      colourOf(f.promptRole), f.takes);
}

std::string AskText(Console& con, const PromptField& f) {
  DrawPromptField(con, f);
  return TypeText(con, f);
}

std::int16_t AskCount(Console& con, const PromptField& f) {
  DrawPromptField(con, f);
  return TypeCount(con, f);
}

float AskReal(Console& con, const PromptField& f) {
  DrawPromptField(con, f);
  return TypeReal(con, f);
}

}  // namespace lum
