#include "files/results_command.h"

#include "core/number_format.h"
#include "core/text_entries.h"
#include "files/progress_box.h"
#include "files/results_file.h"
#include "files/sweep_file_command.h"
#include "program/context_texts.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

constexpr double LinesWithoutAsking = 100000;

// A sweep of millions of lines is more often a slip than a wish: say how many, and ask.
bool sizeAccepted(Context& ctx) {
    if (resultsLineCount(ctx.settings) <= LinesWithoutAsking) return true;
    return confirm(ctx.gfx, ctx.settings.language, resultsSizeQuestion(ctx));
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
    const auto write = [&ctx](const std::string& path) {
        ProgressBox progress(ctx, "RES");
        return saveResults(path, ctx.state.fileName, ctx.circuit, ctx.settings, ctx.state,
                           [&](const ResultsProgress& p) { return progress.show(p.percent); });
    };
    saveSweepFile(ctx, {".RES", [&ctx] { return sizeAccepted(ctx); }, write});
}

}  // namespace tirenka
