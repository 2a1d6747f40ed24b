// "table": the response over F1..F2 as CSV, on the plot's columns or on N points.
#include <cmath>

#include "cli/commands.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "core/text_entries.h"
#include "files/table_file.h"
#include "plot/analyse_point.h"
#include "plot/plot_layout.h"

namespace tirenka::cli {

namespace {

// N points need a range that goes up from F1, above 0 when spaced logarithmically.
bool pointsUsable(const Settings& s, bool linear) {
    const double f1 = s.initialFrequency, f2 = s.finalFrequency;
    return std::isfinite(f1) && std::isfinite(f2) && f1 < f2 && f1 >= 0 && (linear || f1 > 0);
}

// The plot's columns, or the points asked for; nothing when the settings give none.
std::optional<SweepGrid> gridOf(const Settings& s, const CliArguments& arguments) {
    if (arguments.points) {
        if (!pointsUsable(s, arguments.linear)) return std::nullopt;
        return spacedGrid(s.initialFrequency, s.finalFrequency, *arguments.points, !arguments.linear);
    }
    if (!plottable(PlotRanges::of(s), s.frequencyAxis == AxisScale::linear)) return std::nullopt;
    return plotColumnGrid(s);
}

}  // namespace

ExitStatus runTable(BatchCircuit& batch, const CliArguments& arguments) {
    const std::optional<SweepGrid> grid = gridOf(batch.settings, arguments);
    if (!grid) return analysisFailure(messageText(messageEntry::InvalidData));
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    if (!netlist) return ExitStatus::analysisFailed;
    const TableOutcome outcome = writeTable(writeOutput, *netlist, batch.settings, *grid);
    if (outcome.failed) return ExitStatus::outputFailed;
    if (!outcome.analysis.solved()) return analysisFailure(analysisMessage(outcome.analysis));
    if (outcome.singularPoints > 0) return analysisFailure(messageText(messageEntry::SingularSystem));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
