/*
 * Drives the saving of one response file from the analysis dialog; each file kind passes its own
 * SweepFile. saveSweepFile renumbers the nodes and refuses a circuit without an independent source
 * unless impedance is plotted. It then asks the optional accepted callback, names the file through
 * chooseSaveTarget, writes it under a wait box and passes the ResultsOutcome to reportOutcome.
 * outcomeOfStart fills an outcome from what the start of a sweep reports.
 */
#include "files/sweep_file_command.h"

#include "analysis/netlist.h"
#include "core/text_entries.h"
#include "files/file_command_texts.h"
#include "files/save_target.h"
#include "plot/analysis_messages.h"
#include "program/node_following.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

// Each condition is tested on its own, so one outcome can show several messages in this fixed
// order.
void reportOutcome(Context& ctx, std::string_view extension, const ResultsOutcome& outcome) {
    Graphics& g = ctx.gfx;
    Language lang = ctx.settings.language;
    if (outcome.status == ResultsStatus::failed)
        reportIoError(g, lang, true, ctx.state.fileName, extension, messageEntry::SaveError);
    if (outcome.status == ResultsStatus::refused || outcome.referenceMissing)
        showInvalidData(g, lang, MainDialogPlace.x, MainDialogPlace.y, true);
    if (outcome.nodesChanged)
        showMessage(g, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Attention),
                    "01" + messageText(ctx, messageEntry::NodesChanged), true);
    if (outcome.tooManyNodes) showTooManyNodes(g, lang);
    if (outcome.singularPoints > 0) showAnalysisFailure(g, lang, AnalysisOutcome::singular());
    showAnalysisFailure(g, lang, outcome.analysis);
}

}  // namespace

void saveSweepFile(Context& ctx, const SweepFile& file) {
    // Runs first, so the source check and the file both see the renumbered circuit.
    showAnalysisNodeChange(ctx, renumberNodes(ctx).node);  // the file is of the node the user sees
    // A file of nothing but zeros is no result: say why before a file is named.
    if (ctx.settings.quantity != PlotQuantity::impedance && !hasIndependentSource(buildNetlist(ctx.circuit))) {
        showAnalysisFailure(ctx.gfx, ctx.settings.language, {AnalysisStatus::noSource, {}});
        return;
    }
    if (file.accepted && !file.accepted()) return;
    // A reference, so the name typed in the dialog becomes the circuit's fileName.
    std::string& name = ctx.state.fileName;
    std::optional<std::string> path = chooseSaveTarget(ctx, name, file.extension);
    if (!path) return;
    showWaitBox(ctx.gfx, ctx.settings.language, labelText(ctx, labelEntry::Saving) + " : " + name);
    const ResultsOutcome outcome = file.write(*path);
    // The wait box closes before any message of the outcome is shown.
    closeWaitBox(ctx.gfx);
    reportOutcome(ctx, file.extension, outcome);
}

// Only the three start fields are filled; the status and the other counts keep their defaults.
ResultsOutcome outcomeOfStart(const SweepStart& start) {
    ResultsOutcome outcome;
    outcome.tooManyNodes = start.tooManyNodes();
    outcome.nodesChanged = start.nodesChanged;
    outcome.referenceMissing = start.referenceMissing;
    return outcome;
}

}  // namespace tirenka
