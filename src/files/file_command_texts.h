#pragma once
// Texts and questions the interactive file commands share.
#include <string>
#include <string_view>

#include "program/context_texts.h"

namespace tirenka {

// The message box of the file commands: at the main dialog place, centred, one item.
void showFileMessage(Context& ctx, int titleLabel, std::string_view text);

// "Existing file : NAME.EXT" (or, for a file changed on disk since the program loaded or
// saved it, "Changed since load : NAME.EXT") and then "Confirm replace ?"; true to go ahead.
bool confirmReplace(Context& ctx, std::string_view shownName, bool changedSinceKnown = false);

}  // namespace tirenka
