#pragma once
// Texts and questions the interactive file commands share.
#include <string>
#include <string_view>

#include "shell/context_texts.h"

namespace tirenka {

// The message box of the file commands: at the main dialog place, centred, one item.
void showFileMessage(Context& ctx, int titleLabel, std::string_view text);

// "Existing file : NAME.EXT" and then "Confirm replace ?"; true to go ahead.
bool confirmReplace(Context& ctx, std::string_view shownName);

}  // namespace tirenka
