// What the screens of polymix and polyst2 share: the help page and the
// typed counts that are asked again where the program could not go on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fields.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum {

// Ten lines at column 4 of rows 2 to 11, in Panel.
std::vector<HelpLine> IndexHelpLines();

// A negative count would end the program a moment later with everything
// typed lost.
inline constexpr std::string_view kNegativeCount = "Не может быть < 0"_cp;

// Why a typed value is refused: nothing (taken), an empty text (asked again
// without a word) or a short message shown beside the field.
template <class T>
using Refusal = std::function<std::optional<std::string_view>(T)>;

// Types the field (drawn by the caller) until the value is taken; a message
// stands two columns after the field until the next value is typed.
template <class T>
T TypeAccepted(Console& con, const PromptField& field, T (*type)(Console&, const PromptField&),
               const Refusal<T>& refusal) {
  const int messageCol = field.fieldCol + field.width + 2;
  std::size_t shown = 0;
  for (;;) {
    const T v = type(con, field);
    UseColour(con, field.promptRole);
    if (shown > 0) con.write(field.row, messageCol, blanks(static_cast<int>(shown)));
    shown = 0;
    const std::optional<std::string_view> why = refusal(v);
    if (!why) return v;
    con.write(field.row, messageCol, *why);
    shown = why->size();
    DrawPromptField(con, field);
  }
}

}  // namespace lum
