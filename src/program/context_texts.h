#pragma once
// Text table entries in the program's current language, as strings to join into
// dialog scripts, messages and captions.
#include <string>

#include "core/text_tables.h"
#include "program/context.h"

namespace tirenka {

inline std::string labelText(const Context& ctx, int entry) {
    return std::string(text(TextTableId::Label, entry, ctx.settings.language));
}

inline std::string messageText(const Context& ctx, int entry) {
    return std::string(text(TextTableId::Message, entry, ctx.settings.language));
}

inline std::string captionText(const Context& ctx, int entry) {
    return std::string(text(TextTableId::Caption, entry, ctx.settings.language));
}

}  // namespace tirenka
