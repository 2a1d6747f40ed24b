#include "files/results_command.h"

#include "analysis/ui/analysis_messages.h"
#include "files/file_command_texts.h"
#include "files/progress_box.h"
#include "files/results_file.h"
#include "files/save_target.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "toolkit/message_box.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

namespace {

constexpr std::string_view ResultsExtension = ".RES";

void reportOutcome(Context& ctx, const ResultsOutcome& outcome) {
    Graphics& g = ctx.gfx;
    Language lang = ctx.settings.language;
    if (outcome.status == ResultsStatus::failed)
        reportIoError(g, lang, true, ctx.state.fileName, ResultsExtension, messageEntry::SaveError);
    if (outcome.status == ResultsStatus::refused) showInvalidData(g, lang, MainDialogPlace.x, MainDialogPlace.y, true);
    if (outcome.nodesChanged)
        showMessage(g, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Attention),
                    "01" + messageText(ctx, messageEntry::NodesChanged), true);
    if (outcome.tooManyNodes) showTooManyNodes(g, lang);
    if (outcome.singularPoints > 0) showAnalysisFailure(g, lang, AnalysisOutcome::singular());
    showAnalysisFailure(g, lang, outcome.analysis);
}

}  // namespace

void saveResultsFile(Context& ctx) {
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
