/*
 * Runs the End control's dialog, which offers a restart or leaving, along with the confirmations
 * each needs. A confirmed restart resets the program, puts the editor back in the work area and
 * redraws the whole main screen. Leaving first shows the circuit-changed notice when there is
 * unsaved work, then sets quitRequested from the user's answer; the main loop reads that flag to
 * stop.
 */
#include "shell/exit_dialog.h"

#include <string>

#include "core/text_entries.h"
#include "core/text_tables.h"
#include "program/context_texts.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

void restart(Context& ctx) {
    // A refused confirmation leaves the circuit, settings and screen as they were.
    if (!confirm(ctx.gfx, ctx.settings.language, messageText(ctx, messageEntry::Restart))) return;
    applyRestartSet(ctx);
    // The editor takes the work area before it is drawn, so a plot shown before is cleared.
    ctx.state.editorMode = true;
    // Results from the old circuit no longer apply, so they are marked invalid before the screen
    // is drawn again.
    ctx.state.resultsValid = false;
    startMainScreen(ctx);
    // The analysis node is reset after the screen is drawn, so the spinner shows the new value.
    showAnalysisNodeChange(ctx, resetAnalysisNode(ctx.settings));
}

}  // namespace

void showCircuitChangedNotice(Context& ctx) {
    showMessage(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Attention),
                "01" + messageText(ctx, messageEntry::CircuitChanged), false);
}

void confirmLeaving(Context& ctx) {
    if (ctx.state.circuitChanged) showCircuitChangedNotice(ctx);
    // The answer is assigned either way, so a refusal also clears any earlier quit request.
    ctx.state.quitRequested = confirm(ctx.gfx, ctx.settings.language, messageText(ctx, messageEntry::End));
}

void exitDialog(Context& ctx) {
    clickCaptionControl(ctx, Control::End);
    // Items are separated by "!" and each begins with its choice's code, which the switch below
    // matches. Any other returned value does nothing.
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
