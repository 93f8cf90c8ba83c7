#include "fields.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <type_traits>

#include "common/number_text.h"
#include "platform/cp866.h"

namespace lum {

namespace {

constexpr std::string_view kRedo = "Redo from start";

}  // namespace

FieldRetry::FieldRetry(Console& con)
    : con_(con), row_(con.screen().row()), col_(con.screen().column()), fieldColour_(con.screen().colour()) {}

void FieldRetry::accept() {
  // Puts back what the messages covered, the last shown first.
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
    for (int i = 0; i < static_cast<int>(it->saved.size()); ++i)
      con_.screen().cell(it->row, it->col + i) = it->saved[i];
  shown_.clear();
}

std::string FieldRetry::edit() {
  con_.locate(row_, col_);
  con_.screen().setColour(fieldColour_);
  return con_.editLine();
}

void FieldRetry::blankTyped() {
  con_.screen().setColour(fieldColour_);
  // The typed line may have gone on over the next rows and scrolled the
  // screen: the editor knows its cells and where the field now stands.
  std::tie(row_, col_) = con_.eraseLastEdit();
}

void FieldRetry::show(int row, int col, std::string_view text, Colour colour) {
  Screen& s = con_.screen();
  // A message shown there before gives way to this one.
  for (auto it = shown_.begin(); it != shown_.end(); ++it) {
    if (it->row != row || it->col != col) continue;
    for (int i = 0; i < static_cast<int>(it->saved.size()); ++i) s.cell(row, col + i) = it->saved[i];
    shown_.erase(it);
    break;
  }
  const int len = std::min<int>(static_cast<int>(text.size()), kColumns - col + 1);
  Shown m{row, col, {}};
  for (int i = 0; i < len; ++i) m.saved.push_back(s.cell(row, col + i));
  shown_.push_back(std::move(m));
  s.setColour(colour);
  s.locate(row, col);
  s.write(text.substr(0, static_cast<std::size_t>(len)));
}

void FieldRetry::refuse() {
  blankTyped();
  show(row_ < kRows ? row_ + 1 : row_ - 1, col_, kRedo, fieldColour_);
  con_.screen().setColour(fieldColour_);
  con_.screen().locate(row_, col_);
}

void FieldRetry::refuse(std::string_view message, int col, Colour colour) {
  blankTyped();
  show(row_, col, message, colour);
  con_.screen().setColour(fieldColour_);
  con_.screen().locate(row_, col_);
}

std::string inputText(Console& con) { return trimBlanks(con.editLine()); }

namespace {

// Edits the field until `accept` takes the typed text and `check` (if
// any) the value: a FieldCheck of a number, a LineCheck's message of a
// line of several.
template <typename T, typename Accept, typename Check = FieldCheck>
T askUntil(Console& con, Accept accept, const Check& check = {}, int messageCol = 0,
           Colour messageColour = {}) {
  FieldRetry field(con);
  for (;;) {
    std::string typed = field.edit();
    auto v = accept(trimBlanks(typed));
    if (!v) {
      field.refuse();
      continue;
    }
    if constexpr (std::is_invocable_v<const Check&, const T&>) {
      if (check) {
        const std::string message = check(*v);
        if (!message.empty()) {
          field.refuse(message, messageCol, messageColour);
          continue;
        }
      }
    }
    field.accept();
    return *v;
  }
}

// A number's text `t` of value `v` is a count: whole, in the 16-bit range.
bool isCount(std::string_view t, float v) { return isWholeNumberText(t) && v >= -32768 && v <= 32767; }

std::optional<std::int16_t> countOf(const std::string& t, EmptyLine empty) {
  if (t.empty()) return empty == EmptyLine::IsZero ? std::optional<std::int16_t>(0) : std::nullopt;
  float v = 0;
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
  if (static_cast<int>(items.size()) != n) return std::nullopt;
  std::vector<float> values;
  for (const std::string& item : items) {
    float v = 0;
    if (parseNumber(item, v) != NumberText::Value) return std::nullopt;
    const bool count = kind == LineValues::Counts ||
                       (kind == LineValues::LastIsCount && static_cast<int>(values.size()) == n - 1);
    if (count && !isCount(item, v)) return std::nullopt;
    values.push_back(v);
  }
  return values;
}

}  // namespace

std::int16_t inputCount(Console& con, EmptyLine empty) {
  return askUntil<std::int16_t>(con, [&](const std::string& t) { return countOf(t, empty); });
}

float inputReal(Console& con, EmptyLine empty) {
  return askUntil<float>(con, [&](const std::string& t) { return realOf(t, empty); });
}

std::vector<float> inputReals(Console& con, int n, EmptyLine empty) {
  return askUntil<std::vector<float>>(con, [&](const std::string& t) { return realsOf(t, n, empty); });
}

std::vector<float> inputRealsWhere(Console& con, int n,
                                   const std::function<bool(const std::vector<float>&)>& valid,
                                   LineValues kind, const LineCheck& check) {
  return askUntil<std::vector<float>>(
      con,
      [&](const std::string& t) -> std::optional<std::vector<float>> {
        std::optional<std::vector<float>> v = realsOf(t, n, EmptyLine::AskAgain, kind);
        if (v && valid && !valid(*v)) return std::nullopt;
        return v;
      },
      check.message, check.col, colourOf(check.role));
}

std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    items.push_back(trimBlanks(
        line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) return items;
    start = comma + 1;
  }
}

std::vector<std::string> inputTexts(Console& con, int n) {
  return askUntil<std::vector<std::string>>(
      con, [&](const std::string& t) -> std::optional<std::vector<std::string>> {
        auto items = splitFields(t);
        if (static_cast<int>(items.size()) != n) return std::nullopt;
        return items;
      });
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

// A check's message stands one blank after the field.
int messageColumn(const PromptField& f) { return f.fieldCol + f.width + 1; }

void locateField(Console& con, const PromptField& f) {
  UseColour(con, f.fieldRole);
  con.locate(f.row, f.typeCol > 0 ? f.typeCol : f.fieldCol);
}

}  // namespace

void DrawPromptField(Console& con, const PromptField& f) {
  auto field = [&] {
    Put(con, f.row, f.fieldCol, f.fieldRole, std::string(static_cast<std::size_t>(f.width), ' '));
  };
  if (f.fieldFirst) field();
  if (!f.prompt.empty()) Put(con, f.row, f.promptCol, f.promptRole, f.prompt);
  if (!f.fieldFirst) field();
}

std::string TypeText(Console& con, const PromptField& f) {
  locateField(con, f);
  return inputText(con);
}

std::int16_t TypeCount(Console& con, const PromptField& f) {
  locateField(con, f);
  return askUntil<std::int16_t>(
      con, [&f](const std::string& t) { return countOf(t, f.empty); }, f.check, messageColumn(f),
      colourOf(f.promptRole));
}

float TypeReal(Console& con, const PromptField& f) {
  locateField(con, f);
  return askUntil<float>(
      con, [&f](const std::string& t) { return realOf(t, f.empty); }, f.check, messageColumn(f),
      colourOf(f.promptRole));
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
