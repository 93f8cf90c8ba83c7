#include "fields.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "common/number_text.h"
#include "platform/cp866.h"

namespace lum {

namespace {

constexpr std::string_view kRedo = "Redo from start";

}  // namespace

FieldRetry::FieldRetry(Console& con)
    : con_(con), row_(con.screen().row()), col_(con.screen().column()), fieldColour_(con.screen().colour()) {}

void FieldRetry::accept() {
  if (!shown_) return;
  // Puts back what the message covered.
  for (int i = 0; i < static_cast<int>(saved_.size()); ++i)
    con_.screen().cell(messageRow_, col_ + i) = saved_[i];
  shown_ = false;
}

std::string FieldRetry::edit() {
  con_.locate(row_, col_);
  con_.screen().setColour(fieldColour_);
  return con_.editLine();
}

void FieldRetry::refuse(std::size_t) {
  Screen& s = con_.screen();
  s.setColour(fieldColour_);
  // The typed line may have gone on over the next rows and scrolled the
  // screen: the editor knows its cells and where the field now stands.
  std::tie(row_, col_) = con_.eraseLastEdit();
  if (!shown_) {
    messageRow_ = row_ < kRows ? row_ + 1 : row_ - 1;
    int len = std::min<int>(static_cast<int>(kRedo.size()), kColumns - col_ + 1);
    for (int i = 0; i < len; ++i) saved_.push_back(s.cell(messageRow_, col_ + i));
    s.locate(messageRow_, col_);
    s.write(kRedo.substr(0, len));
    shown_ = true;
  }
  s.locate(row_, col_);
}

std::string inputText(Console& con) { return trimBlanks(con.editLine()); }

namespace {

// Edits the field until `accept` takes the typed text.
template <typename T, typename Accept>
T askUntil(Console& con, Accept accept) {
  FieldRetry field(con);
  for (;;) {
    std::string typed = field.edit();
    if (auto v = accept(trimBlanks(typed))) {
      field.accept();
      return *v;
    }
    field.refuse(typed.size());
  }
}

}  // namespace

std::int16_t inputCount(Console& con, EmptyLine empty) {
  return askUntil<std::int16_t>(con, [&](const std::string& t) -> std::optional<std::int16_t> {
    if (t.empty()) return empty == EmptyLine::IsZero ? std::optional<std::int16_t>(0) : std::nullopt;
    float v = 0;
    if (parseNumber(t, v) != NumberText::Value || !isWholeNumberText(t) || v < -32768 || v > 32767)
      return std::nullopt;
    return static_cast<std::int16_t>(v);
  });
}

float inputReal(Console& con, EmptyLine empty) {
  return askUntil<float>(con, [&](const std::string& t) -> std::optional<float> {
    if (t.empty()) return empty == EmptyLine::IsZero ? std::optional<float>(0.0f) : std::nullopt;
    float v = 0;
    if (parseNumber(t, v) != NumberText::Value) return std::nullopt;
    return v;
  });
}

std::vector<float> inputReals(Console& con, int n, EmptyLine empty) {
  return askUntil<std::vector<float>>(con, [&](const std::string& t) -> std::optional<std::vector<float>> {
    if (t.empty() && empty == EmptyLine::IsZero) return std::vector<float>(static_cast<std::size_t>(n), 0.0f);
    std::vector<float> values;
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = t.find(',', start);
      std::string item = trimBlanks(
          std::string_view(t).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      float v = 0;
      if (parseNumber(item, v) != NumberText::Value) return std::nullopt;
      values.push_back(v);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (static_cast<int>(values.size()) != n) return std::nullopt;
    return values;
  });
}

// --- The dialog step.

namespace {

void locateField(Console& con, const PromptField& f) {
  UseColour(con, f.fieldRole);
  con.locate(f.row, f.typeCol > 0 ? f.typeCol : f.fieldCol);
}

}  // namespace

void DrawPromptField(Console& con, const PromptField& f) {
  auto field = [&] { Put(con, f.row, f.fieldCol, f.fieldRole, std::string(static_cast<std::size_t>(f.width), ' ')); };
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
  return inputCount(con);
}

float TypeReal(Console& con, const PromptField& f) {
  locateField(con, f);
  return inputReal(con);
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
