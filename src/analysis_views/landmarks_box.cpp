/*
 * Shows the landmarks of the analysis node in message boxes. An unusable F1..F2 range gets the
 * invalid-data message instead. When a compare step applies to the circuit, one box is shown for
 * each stepped value, headed by a line naming the step; otherwise one box is shown for the live
 * circuit. Each box's lines come from landmarkLines in the dialog's digit form and are joined into
 * a script of numbered items. A failed search shows the analysis failure message in place of that
 * box.
 */
#include "analysis_views/landmarks_box.h"

#include <algorithm>

#include "analysis/landmarks.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/stepped_netlist.h"
#include "analysis_views/landmark_lines.h"
#include "core/engineering_text.h"
#include "plot/analysis_messages.h"
#include "plot/overlay_curves.h"
#include "toolkit/dialog_places.h"
#include "toolkit/dialog_script.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

// Rows of 16 pixels under the title bar, from the top of the screen. Crossings beyond
// them (a long ripple) are left to the batch tool, which lists them all.
constexpr std::size_t MostLines = 24;
// Pixel row of the box's top edge; the box's column comes from the main dialog's place.
constexpr int BoxTop = 20;

}  // namespace

std::string landmarksScript(const std::vector<std::string>& lines) {
    std::string script;
    // Lines past MostLines are dropped: 30 lines give items 1 to 24, and an empty list gives an
    // empty script.
    const std::size_t count = std::min(lines.size(), MostLines);
    // Items are numbered from 1 by their codes and separated by "!", with none before the first.
    for (std::size_t i = 0; i < count; ++i) script += (i == 0 ? "" : "!") + codeText(static_cast<int>(i) + 1) + lines[i];
    return script;
}

namespace {

// One box; false when it was answered with Escape.
bool showBox(Context& ctx, const LandmarkSearch& search, const std::string& firstLine) {
    const Language language = ctx.settings.language;
    if (!search.landmarks) {
        showAnalysisFailure(ctx.gfx, language, search.outcome);
        // Escape on the failure message also counts, so a failed step stops the steps after it
        // like an answered box.
        return !ctx.gfx.lastPointer().escape;
    }
    const std::string title = landmarksTitle(nearestNode(ctx.settings.analysisNode), ctx.settings.frequencyUnit, language);
    std::vector<std::string> lines = landmarkLines(*search.landmarks, ctx.settings.quantity, language, LandmarkDigits::dialog);
    // The step heading becomes item 1, pushes the landmarks down one place and counts against the
    // MostLines cap.
    if (!firstLine.empty()) lines.insert(lines.begin(), firstLine);
    showMessage(ctx.gfx, MainDialogPlace.x, BoxTop, title, landmarksScript(lines), true);
    return !ctx.gfx.lastPointer().escape;
}

void showSteps(Context& ctx, const SteppedValue& step) {
    std::vector<double> values;
    for (const TypedValue& v : step.values) values.push_back(v.value);
    // Each search is paired with the value at the same index, which gives its heading.
    const std::vector<LandmarkSearch> found = steppedLandmarks(ctx.analysis.netlist, ctx.settings, step.name, values);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string line = stepTitle(step.name, shortEngineeringText(values[i]), ctx.settings.language);
        // A box answered with Escape ends the loop, so the later values are never searched for
        // display.
        if (!showBox(ctx, found[i], line)) return;
    }
}

}  // namespace

void showLandmarks(Context& ctx) {
    if (!landmarkRangeUsable(ctx.settings)) {
        showInvalidData(ctx.gfx, ctx.settings.language, MainDialogPlace.x, MainDialogPlace.y, true);
        return;
    }
    const std::optional<SteppedValue>& step = ctx.plot.compare.step;
    // A stored step that no longer applies to the circuit falls through to the single box of the
    // live circuit.
    if (step && stepApplies(ctx.circuit, *step)) {
        showSteps(ctx, *step);
        return;
    }
    // The empty first line means no heading is inserted.
    showBox(ctx, findLandmarks(ctx.analysis.solver, ctx.analysis.netlist, ctx.settings), {});
}

}  // namespace tirenka
