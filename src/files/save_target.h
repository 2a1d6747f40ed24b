#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "program/context.h"

namespace tirenka {

// Names the file a save writes, through the file dialog, and asks before replacing an
// existing one (whatever the letter case of its name). Where only one folder keeps its
// files, a save elsewhere is refused with a message and the dialog opens again there.
// The path, also kept as filePath, or nothing when the user gave up.
std::optional<std::string> chooseSaveTarget(Context& ctx, std::string& name, std::string_view extension);

}  // namespace tirenka
