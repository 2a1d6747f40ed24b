/*
 * Exports the sweep as a table or as a picture. Each export starts a sweep from the Circuit and
 * Settings, turns that start into a ResultsOutcome, and stops there when the start is not usable.
 * The table goes through saveTable on the plot's column grid; the picture goes through
 * plotDocument and an atomic write of its SVG. saveSweepFile gets the extension and the writer,
 * and calls the writer with the chosen path.
 */
#include "files/export_commands.h"

#include "files/atomic_file.h"
#include "files/sweep_file_command.h"
#include "files/table_file.h"
#include "plot/analyse_point.h"
#include "plot/plot_layout.h"
#include "plot/plot_picture.h"

namespace tirenka {

namespace {

ResultsOutcome writeTable(Context& ctx, const std::string& path) {
    const SweepStart start = startSweep(ctx.circuit, ctx.settings, ctx.state);
    ResultsOutcome outcome = outcomeOfStart(start);
    if (!start.usable()) return outcome;
    // A range the plot could not draw gives no table either: the outcome is refused and no file is
    // touched.
    if (!plottable(PlotRanges::of(ctx.settings), ctx.settings.frequencyAxis == AxisScale::linear)) {
        outcome.status = ResultsStatus::refused;
        return outcome;
    }
    const TableOutcome table = saveTable(path, *start.netlist, ctx.settings, plotColumnGrid(ctx.settings));
    if (table.failed) outcome.status = ResultsStatus::failed;
    outcome.analysis = table.analysis;
    outcome.singularPoints = table.singularPoints;
    return outcome;
}

ResultsOutcome writePlot(Context& ctx, const std::string& path) {
    const SweepStart start = startSweep(ctx.circuit, ctx.settings, ctx.state);
    ResultsOutcome outcome = outcomeOfStart(start);
    if (!start.usable()) return outcome;
    const std::optional<PlotDocument> document = plotDocument(ctx, *start.netlist);
    // Without a document nothing is written, and the outcome is refused, not failed.
    if (!document) {
        outcome.status = ResultsStatus::refused;
        return outcome;
    }
    // The picture as the screen shows it, up to a point without an answer.
    if (!writeFileAtomically(path, document->svg)) outcome.status = ResultsStatus::failed;
    // The analysis outcome is kept even when the write failed, so it still says where the
    // picture's answers stopped.
    outcome.analysis = document->outcome;
    return outcome;
}

}  // namespace

void exportTable(Context& ctx) {
    saveSweepFile(ctx, {".CSV", {}, [&ctx](const std::string& path) { return writeTable(ctx, path); }});
}

void exportPlot(Context& ctx) {
    saveSweepFile(ctx, {".SVG", {}, [&ctx](const std::string& path) { return writePlot(ctx, path); }});
}

}  // namespace tirenka
