#include "files/results_command.h"

#include "analysis/netlist.h"
#include "core/number_format.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "files/file_command_texts.h"
#include "files/progress_box.h"
#include "files/results_file.h"
#include "files/save_target.h"
#include "plot/analysis_messages.h"
#include "program/node_following.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

constexpr std::string_view ResultsExtension = ".RES";
constexpr double LinesWithoutAsking = 100000;

// A sweep of millions of lines is more often a slip than a wish: say how many, and ask.
bool sizeAccepted(Context& ctx) {
    if (resultsLineCount(ctx.settings) <= LinesWithoutAsking) return true;
    return confirm(ctx.gfx, ctx.settings.language, resultsSizeQuestion(ctx));
}

void reportOutcome(Context& ctx, const ResultsOutcome& outcome) {
    Graphics& g = ctx.gfx;
    Language lang = ctx.settings.language;
    if (outcome.status == ResultsStatus::failed)
        reportIoError(g, lang, true, ctx.state.fileName, ResultsExtension, messageEntry::SaveError);
    if (outcome.status == ResultsStatus::refused || outcome.referenceMissing) showInvalidData(g, lang, MainDialogPlace.x, MainDialogPlace.y, true);
    if (outcome.nodesChanged)
        showMessage(g, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Attention),
                    "01" + messageText(ctx, messageEntry::NodesChanged), true);
    if (outcome.tooManyNodes) showTooManyNodes(g, lang);
    if (outcome.singularPoints > 0) showAnalysisFailure(g, lang, AnalysisOutcome::singular());
    showAnalysisFailure(g, lang, outcome.analysis);
}

}  // namespace

std::string resultsSizeQuestion(const Context& ctx) {
    const double lines = resultsLineCount(ctx.settings);
    // Whole digits while they fit the question's line; past that, the power of ten says it.
    std::string count = lines < 1e12 ? formatFixed(lines, 0, 0) : formatScientific10(lines);
    count.erase(0, count.find_first_not_of(' '));
    count.erase(count.find_last_not_of(' ') + 1);
    return count + " " + labelText(ctx, labelEntry::Lines);
}

void saveResultsFile(Context& ctx) {
    showAnalysisNodeChange(ctx, renumberNodes(ctx).node);  // the table is of the node the user sees
    // A table of nothing but zeros is no result: say why before a file is named.
    if (ctx.settings.quantity != PlotQuantity::impedance && !hasIndependentSource(buildNetlist(ctx.circuit))) {
        showAnalysisFailure(ctx.gfx, ctx.settings.language, {AnalysisStatus::noSource, {}});
        return;
    }
    if (!sizeAccepted(ctx)) return;
    std::string& name = ctx.state.fileName;
    std::optional<std::string> path = chooseSaveTarget(ctx, name, ResultsExtension);
    if (!path) return;
    showWaitBox(ctx.gfx, ctx.settings.language, labelText(ctx, labelEntry::Saving) + " : " + name);
    ResultsOutcome outcome;
    {
        ProgressBox progress(ctx, "RES");
        outcome = saveResults(*path, name, ctx.circuit, ctx.settings, ctx.state,
                              [&](const ResultsProgress& p) { return progress.show(p.percent); });
    }
    closeWaitBox(ctx.gfx);
    reportOutcome(ctx, outcome);
}

}  // namespace tirenka
