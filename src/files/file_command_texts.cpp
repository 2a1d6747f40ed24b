#include "files/file_command_texts.h"

#include "toolkit/message_box.h"

namespace tirenka {

void showFileMessage(Context& ctx, int titleLabel, std::string_view message) {
    showMessage(ctx.gfx, 220, 200, labelText(ctx, titleLabel), "01" + std::string(message), true);
}

bool confirmReplace(Context& ctx, std::string_view shownName) {
    showFileMessage(ctx, 1, messageText(ctx, 6) + " : " + std::string(shownName));
    return confirm(ctx.gfx, ctx.settings.language, labelText(ctx, 5));
}

}  // namespace tirenka
