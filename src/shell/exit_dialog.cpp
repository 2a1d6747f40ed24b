#include "shell/exit_dialog.h"

#include <string>

#include "shell/main_screen.h"
#include "shell/program_start.h"
#include "shell/text_tables.h"
#include "shell/toolbar_controls.h"
#include "toolkit/dialog.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

std::string message(const Context& ctx, int entry) {
    return std::string(text(TextTableId::Message, entry, ctx.settings.language));
}

void restart(Context& ctx) {
    if (!confirm(ctx.gfx, ctx.settings.language, message(ctx, 27))) return;
    applyRestartSet(ctx);
    drawMainScreen(ctx);
    showAnalysisNode(ctx, -1);
    ctx.state.editorMode = true;
}

}  // namespace

void confirmLeaving(Context& ctx) {
    int lang = ctx.settings.language;
    if (ctx.state.circuitChanged)
        showMessage(ctx.gfx, 220, 200, text(TextTableId::Label, 1, lang), "01" + message(ctx, 24), false);
    ctx.state.quitRequested = confirm(ctx.gfx, lang, message(ctx, 28));
}

void exitDialog(Context& ctx) {
    clickCaptionButton(ctx.gfx, 569, 443, text(TextTableId::Caption, 22, ctx.settings.language));
    std::string script = "01" + message(ctx, 26) + "!02" + message(ctx, 25);
    SavedRegion saved;
    switch (runDialog(ctx.gfx, 220, 200, message(ctx, 28), script, saved, true)) {
        case 1: restart(ctx); break;
        case 2: confirmLeaving(ctx); break;
        default: break;
    }
}

}  // namespace tirenka
