#pragma once
// Typing one real setting of the analysis dialog.
#include <string>
#include <string_view>

#include "program/context.h"

namespace tirenka {

// The text field at the nested dialog place with the prompt, showing `text`. The typed
// text, in any form of readTypedNumber (10k, 4k7, 1,5), however long, is converted into
// `value` (0 when it is no number); a number is then written back into
// `text` in the 13-character scientific form and `value` read from that, so the setting
// keeps exactly the seven significant digits shown. Records the conversion's status.
// Escape leaves value and text as they were.
enum class SweepEdit { escaped, number, noNumber };
SweepEdit editSweepValue(Context& ctx, double& value, std::string& text, std::string_view prompt);

}  // namespace tirenka
