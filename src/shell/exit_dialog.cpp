#include "shell/exit_dialog.h"

#include <string>

#include "shell/context_texts.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "shell/toolbar.h"
#include "shell/toolbar_spinners.h"
#include "toolkit/dialog.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

namespace {

void restart(Context& ctx) {
    if (!confirm(ctx.gfx, ctx.settings.language, messageText(ctx, messageEntry::Restart))) return;
    applyRestartSet(ctx);
    drawMainScreen(ctx);
    resetAnalysisNode(ctx);
    ctx.state.editorMode = true;
}

}  // namespace

void confirmLeaving(Context& ctx) {
    Language lang = ctx.settings.language;
    if (ctx.state.circuitChanged)
        showMessage(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, text(TextTableId::Label, labelEntry::Attention, lang),
                    "01" + messageText(ctx, messageEntry::CircuitChanged), false);
    ctx.state.quitRequested = confirm(ctx.gfx, lang, messageText(ctx, messageEntry::End));
}

void exitDialog(Context& ctx) {
    clickCaptionControl(ctx, Control::End);
    const std::string script = codeText(exitChoice::Restart) + messageText(ctx, messageEntry::RestartChoice) + "!" +
                               codeText(exitChoice::Leave) + messageText(ctx, messageEntry::BackToDosChoice);
    SavedRegion saved;
    switch (runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, messageText(ctx, messageEntry::End), script, saved, true)) {
        case exitChoice::Restart: restart(ctx); break;
        case exitChoice::Leave: confirmLeaving(ctx); break;
        default: break;
    }
}

}  // namespace tirenka
