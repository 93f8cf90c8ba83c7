// What the screens of polymix and polyst2 share: the help page and the
// typed counts that are asked again where the program could not go on.
#pragma once

#include <string_view>
#include <vector>

#include "common/fields.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum {

// Ten lines at column 4 of rows 2 to 11, in Panel.
std::vector<HelpLine> IndexHelpLines();

// A negative count would end the program a moment later with everything
// typed lost: it is asked again with this message, two blanks after the
// field.
inline constexpr std::string_view kNegativeCount = "Не может быть < 0"_cp;
inline constexpr int kCountMessageGap = 2;
FieldCheck NotNegativeCount();

}  // namespace lum
