#include "analysis_views/landmarks_box.h"

#include <algorithm>

#include "analysis/landmarks.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis_views/landmark_lines.h"
#include "plot/analysis_messages.h"
#include "toolkit/dialog_places.h"
#include "toolkit/dialog_script.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

// Rows of 16 pixels under the title bar, from the top of the screen. Crossings beyond
// them (a long ripple) are left to the batch tool, which lists them all.
constexpr std::size_t MostLines = 24;
constexpr int BoxTop = 20;

}  // namespace

std::string landmarksScript(const std::vector<std::string>& lines) {
    std::string script;
    const std::size_t count = std::min(lines.size(), MostLines);
    for (std::size_t i = 0; i < count; ++i) script += (i == 0 ? "" : "!") + codeText(static_cast<int>(i) + 1) + lines[i];
    return script;
}

void showLandmarks(Context& ctx) {
    const Language language = ctx.settings.language;
    if (!landmarkRangeUsable(ctx.settings)) {
        showInvalidData(ctx.gfx, language, MainDialogPlace.x, MainDialogPlace.y, true);
        return;
    }
    const LandmarkSearch search = findLandmarks(ctx.analysis.solver, ctx.analysis.netlist, ctx.settings);
    if (!search.landmarks) {
        showAnalysisFailure(ctx.gfx, language, search.outcome);
        return;
    }
    const std::string title = landmarksTitle(nearestNode(ctx.settings.analysisNode), ctx.settings.frequencyUnit, language);
    const std::vector<std::string> lines =
        landmarkLines(*search.landmarks, ctx.settings.quantity, language, LandmarkDigits::dialog);
    showMessage(ctx.gfx, MainDialogPlace.x, BoxTop, title, landmarksScript(lines), true);
}

}  // namespace tirenka
