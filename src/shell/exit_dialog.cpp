#include "shell/exit_dialog.h"

#include <string>

#include "shell/context_texts.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "shell/toolbar_controls.h"
#include "toolkit/dialog.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

void restart(Context& ctx) {
    if (!confirm(ctx.gfx, ctx.settings.language, messageText(ctx, messageEntry::Restart))) return;
    applyRestartSet(ctx);
    drawMainScreen(ctx);
    showAnalysisNode(ctx, -1);
    ctx.state.editorMode = true;
}

}  // namespace

void confirmLeaving(Context& ctx) {
    int lang = ctx.settings.language;
    if (ctx.state.circuitChanged)
        showMessage(ctx.gfx, 220, 200, text(TextTableId::Label, labelEntry::Attention, lang),
                    "01" + messageText(ctx, messageEntry::CircuitChanged), false);
    ctx.state.quitRequested = confirm(ctx.gfx, lang, messageText(ctx, messageEntry::End));
}

void exitDialog(Context& ctx) {
    clickCaptionButton(ctx.gfx, 569, 443, text(TextTableId::Caption, captionEntry::End, ctx.settings.language));
    std::string script = "01" + messageText(ctx, messageEntry::RestartChoice) + "!02" +
                         messageText(ctx, messageEntry::BackToDosChoice);
    SavedRegion saved;
    switch (runDialog(ctx.gfx, 220, 200, messageText(ctx, messageEntry::End), script, saved, true)) {
        case 1: restart(ctx); break;
        case 2: confirmLeaving(ctx); break;
        default: break;
    }
}

}  // namespace tirenka
