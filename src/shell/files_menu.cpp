#include "shell/files_menu.h"

#include <string>

#include "analysis/analysis_setup.h"
#include "files/circuit_file_commands.h"
#include "files/screen_capture_command.h"
#include "shell/context_texts.h"
#include "shell/main_screen.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "shell/toolbar_controls.h"
#include "toolkit/dialog.h"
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
    showResolution(ctx, 1);
}

// Whatever became of the load, the screen starts again from the editor.
void afterLoad(Context& ctx, LoadOutcome outcome) {
    if (outcome == LoadOutcome::Loaded) numberLoadedCircuit(ctx);
    ctx.state.circuitChanged = false;
    ctx.editor.viewOriginX = ctx.editor.viewOriginY = 64;
    ctx.state.editorMode = true;
    drawMainScreen(ctx);
    showAnalysisNode(ctx, 0);
}

std::string menuScript(const Context& ctx) {
    return "01 " + messageText(ctx, messageEntry::LoadCircuit) + " !02 " + messageText(ctx, messageEntry::SaveCircuit) +
           " !03 " + messageText(ctx, messageEntry::SaveNetlist) + "!-- !04 " +
           messageText(ctx, messageEntry::SaveScreen);
}

}  // namespace

void filesMenu(Context& ctx) {
    drawFilesButton(ctx.gfx, 600, 447, 24, true);
    ctx.gfx.waitForRelease();
    drawFilesButton(ctx.gfx, 600, 447, 24, false);
    SavedRegion saved;
    const std::string_view title = text(TextTableId::Label, labelEntry::Files, ctx.settings.language);
    switch (runDialog(ctx.gfx, 220, 200, title, menuScript(ctx), saved, true)) {
        case 1: afterLoad(ctx, loadCircuit(ctx)); break;
        case 2: saveCircuitFile(ctx, SavedFile::circuit); break;
        case 3: saveCircuitFile(ctx, SavedFile::netlist); break;
        case 4: saveScreenBitmap(ctx); break;
        default: break;
    }
}

}  // namespace tirenka
