#include "shell/files_menu.h"

#include <string>

#include "analysis/analysis_setup.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "editor/edit_history.h"
#include "files/circuit_file_commands.h"
#include "files/screen_capture_command.h"
#include "plot/plot_title.h"
#include "program/context_texts.h"
#include "program/node_following.h"
#include "shell/exit_dialog.h"
#include "shell/main_screen.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

void numberLoadedCircuit(Context& ctx) {
    showWaitBox(ctx.gfx, ctx.settings.language,
                text(TextTableId::Message, messageEntry::PreProcessing, ctx.settings.language));
    numberCircuitNodes(ctx.circuit, ctx.state);
    ctx.state.resultsValid = false;
    closeWaitBox(ctx.gfx);
    showResolution(ctx, SpinnerMode::Draw);
}

}  // namespace

// Whatever became of the load, the screen starts again from the editor, with the range
// mode and the edit action at their start. Only a load that finished replaced the circuit
// and its settings; any other left them, and the units they show, as they were.
void afterLoad(Context& ctx, LoadOutcome outcome) {
    if (outcome == LoadOutcome::Loaded) {
        forgetAnalysisNodePlace(ctx);
        clearEditHistory(ctx);
        numberLoadedCircuit(ctx);
        ctx.state.circuitChanged = false;
    }
    const Settings start;
    ctx.settings.rangeMode = start.rangeMode;
    ctx.settings.editAction = start.editAction;
    ctx.editor.viewOriginX = ctx.editor.viewOriginY = 64;
    ctx.state.editorMode = true;
    drawMainScreen(ctx);
}

namespace {

// Unsaved work is replaced only when the user says so, after the same notice as leaving.
bool mayReplaceCircuit(Context& ctx) {
    if (!ctx.state.circuitChanged) return true;
    showCircuitChangedNotice(ctx);
    return confirm(ctx.gfx, ctx.settings.language, messageText(ctx, messageEntry::LoadCircuit));
}

void loadFromMenu(Context& ctx) {
    if (mayReplaceCircuit(ctx)) afterLoad(ctx, loadCircuit(ctx));
}

std::string menuScript(const Context& ctx) {
    return codeText(filesItem::Load) + " " + messageText(ctx, messageEntry::LoadCircuit) + " !" +
           codeText(filesItem::SaveCircuit) + " " + messageText(ctx, messageEntry::SaveCircuit) + " !" +
           codeText(filesItem::SaveNetlist) + " " + messageText(ctx, messageEntry::SaveNetlist) + "!-- !" +
           codeText(filesItem::SaveScreen) + " " + messageText(ctx, messageEntry::SaveScreen);
}

void drawFilesControl(Context& ctx, bool pressed) {
    const ScreenRect& a = toolbarControl(Control::Files).area;
    drawFilesButton(ctx.gfx, a.x1, a.y1, a.x2 - a.x1, pressed);
}

}  // namespace

void drawRaisedFilesButton(Context& ctx) { drawFilesControl(ctx, false); }

void filesMenu(Context& ctx) {
    drawFilesControl(ctx, true);
    ctx.gfx.waitForRelease();
    drawFilesControl(ctx, false);
    SavedRegion saved;
    const std::string_view title = text(TextTableId::Label, labelEntry::Files, ctx.settings.language);
    switch (runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, title, menuScript(ctx), saved, true)) {
        case filesItem::Load: loadFromMenu(ctx); break;
        case filesItem::SaveCircuit: saveCircuitFile(ctx, SavedFile::circuit); break;
        case filesItem::SaveNetlist: saveCircuitFile(ctx, SavedFile::netlist); break;
        case filesItem::SaveScreen: saveScreenBitmap(ctx); break;
        default: break;
    }
    // A save may have named the circuit anew.
    renamePlot(ctx);
}

}  // namespace tirenka
