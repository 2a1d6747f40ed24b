/*
 * Shows the file commands' messages and their replace question at the main dialog place, in the
 * current language.
 */
#include "files/file_command_texts.h"

#include "core/text_entries.h"
#include "toolkit/message_box.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

void showFileMessage(Context& ctx, int titleLabel, std::string_view message) {
    // The same two-character prefix goes ahead of every message text passed to showMessage.
    showMessage(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, titleLabel), "01" + std::string(message), true);
}

bool confirmReplace(Context& ctx, std::string_view shownName, bool changedSinceKnown) {
    // Only the flag decides which notice opens the question; the name follows after " : ".
    const int notice = changedSinceKnown ? messageEntry::ChangedSinceLoad : messageEntry::ExistingFile;
    showFileMessage(ctx, labelEntry::Attention, messageText(ctx, notice) + " : " + std::string(shownName));
    return confirm(ctx.gfx, ctx.settings.language, labelText(ctx, labelEntry::Replace));
}

}  // namespace tirenka
