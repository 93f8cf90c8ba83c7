#include "fields.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/cp866.h"

namespace lum {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view kRedo = "Redo from start";

}  // namespace

std::optional<double> parseNumberText(std::string_view t) {
  std::size_t i = 0;
  std::string canonical;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) canonical += t[i++];
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < t.size() && isDigit(t[i])) canonical += t[i++], ++intDigits;
  if (i < t.size() && t[i] == '.') {
    canonical += t[i++];
    while (i < t.size() && isDigit(t[i])) canonical += t[i++], ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    canonical += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) canonical += t[i++];
    std::size_t expDigits = 0;
    while (i < t.size() && isDigit(t[i])) canonical += t[i++], ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  // strtod in the "C" locale reading only the characters checked above.
  char* end = nullptr;
  double v = std::strtod(canonical.c_str(), &end);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string trimBlanks(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return std::string(text.substr(b, e - b));
}

FieldRetry::FieldRetry(Console& con)
    : con_(con), row_(con.screen().row()), col_(con.screen().column()), fieldColour_(con.screen().colour()) {}

void FieldRetry::accept() {
  if (!shown_) return;
  // Puts back what the message covered.
  for (int i = 0; i < static_cast<int>(saved_.size()); ++i) con_.screen().cell(messageRow_, col_ + i) = saved_[i];
  shown_ = false;
}

std::string FieldRetry::edit() {
  con_.locate(row_, col_);
  con_.screen().setColour(fieldColour_);
  return con_.editLine();
}

void FieldRetry::refuse(std::size_t typedLength) {
  Screen& s = con_.screen();
  s.locate(row_, col_);
  s.setColour(fieldColour_);
  s.write(std::string(std::min<std::size_t>(typedLength, kColumns - col_ + 1), ' '));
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
    auto v = parseNumberText(t);
    if (!v || *v != std::floor(*v) || *v < -32768 || *v > 32767) return std::nullopt;
    return static_cast<std::int16_t>(*v);
  });
}

float inputReal(Console& con, EmptyLine empty) {
  return askUntil<float>(con, [&](const std::string& t) -> std::optional<float> {
    if (t.empty()) return empty == EmptyLine::IsZero ? std::optional<float>(0.0f) : std::nullopt;
    auto v = parseNumberText(t);
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
  });
}

std::vector<float> inputReals(Console& con, int n) {
  return askUntil<std::vector<float>>(con, [&](const std::string& t) -> std::optional<std::vector<float>> {
    std::vector<float> values;
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = t.find(',', start);
      std::string item = trimBlanks(std::string_view(t).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      auto v = parseNumberText(item);
      if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
      values.push_back(static_cast<float>(*v));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (static_cast<int>(values.size()) != n) return std::nullopt;
    return values;
  });
}

}  // namespace lum
