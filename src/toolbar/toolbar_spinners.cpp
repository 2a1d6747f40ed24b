/*
 * Builds and runs the toolbar's two spinners, the analysis node and the resolution, each laid over
 * its toolbar control and bound to a value in the settings. spinnerAt builds a Spinner at the
 * control's area, and run passes it to runSpinner with the pointer's x and records whether a typed
 * value converted. Draw mode only shows the value; answering a click may change it. After nodes
 * are numbered under a wait box, followAnalysisNode's verdict decides whether the "Nodes changed"
 * notice comes before the node spinner is drawn again.
 */
#include "toolbar/toolbar_spinners.h"

#include <string>

#include "analysis/analysis_setup.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "program/context_texts.h"
#include "toolbar/toolbar.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"
#include "toolkit/spinner.h"

namespace tirenka {

namespace {

// The texts are the caller's and must outlive the spinner.
Spinner spinnerAt(const Context& ctx, Control id, std::string_view label, std::string_view title, double maximum) {
    const ScreenRect& a = toolbarControl(id).area;
    Spinner spinner{a.x1, a.y1, label, title, 1, maximum, 1};
    spinner.language = ctx.settings.language;
    // The right edge comes from the control's own area, so the spinner spans the control's full
    // width.
    spinner.right = a.x2;
    return spinner;
}

void run(Context& ctx, const Spinner& spinner, double& value, SpinnerMode mode) {
    // The flag is true only in Draw mode. Typing changes lastConversionOk; a step click or a plain
    // draw leaves the earlier result in place.
    SpinnerOutcome outcome = runSpinner(ctx.gfx, spinner, ctx.pointer.x, value, mode == SpinnerMode::Draw);
    if (outcome.typed) ctx.state.lastConversionOk = outcome.conversionOk;
}

}  // namespace

void showAnalysisNode(Context& ctx, SpinnerMode mode) {
    const std::string label = captionText(ctx, captionEntry::Node) + " ";
    const std::string title = messageText(ctx, messageEntry::AnalysisNode);
    // The node spinner's maximum is the circuit's current node count, so it follows each new
    // numbering.
    const Spinner spinner = spinnerAt(ctx, Control::AnalysisNode, label, title, static_cast<double>(ctx.circuit.nodeCount));
    run(ctx, spinner, ctx.settings.analysisNode, mode);
}

void showResolution(Context& ctx, SpinnerMode mode) {
    const std::string label = captionText(ctx, captionEntry::Resolution) + " ";
    const std::string title = labelText(ctx, labelEntry::Resolution);
    // The resolution's maximum is fixed at 99.
    const Spinner spinner = spinnerAt(ctx, Control::Resolution, label, title, 99);
    run(ctx, spinner, ctx.settings.resolution, mode);
}

void showAnalysisNodeChange(Context& ctx, AnalysisNodeChange change) {
    // Untouched draws nothing at all. Reset shows the notice first, and any other change only
    // redraws the spinner.
    if (change == AnalysisNodeChange::Untouched) return;
    if (change == AnalysisNodeChange::Reset)
        showMessage(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Attention),
                    "01" + messageText(ctx, messageEntry::NodesChanged), true);
    showAnalysisNode(ctx, SpinnerMode::Draw);
}

void numberNodesWithWaitBox(Context& ctx, int message) {
    showWaitBox(ctx.gfx, ctx.settings.language, messageText(ctx, message));
    const std::optional<NodeNumbering> numbering = numberCircuitNodes(ctx.circuit, ctx.state);
    // The box is closed before the outcome is shown, so the notice and the redrawn spinner land on
    // the screen the box covered.
    closeWaitBox(ctx.gfx);
    showAnalysisNodeChange(ctx, followAnalysisNode(ctx, numbering));
}

void drawAnalysisNodeSpinner(Context& ctx) { showAnalysisNode(ctx, SpinnerMode::Draw); }

void drawResolutionSpinner(Context& ctx) { showResolution(ctx, SpinnerMode::Draw); }

}  // namespace tirenka
