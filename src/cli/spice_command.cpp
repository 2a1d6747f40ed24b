// "spice": the small-signal circuit as an ngspice netlist, with an AC sweep over the
// file's F1..F2 as dense as the plot's 551 columns.
#include <filesystem>

#include "analysis/solver/quantity_solve.h"
#include "analysis/spice_sweep.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "core/text_entries.h"

namespace tirenka::cli {

ExitStatus runSpice(BatchCircuit& batch, const CliArguments& arguments) {
    // The deck prints the analysis node's quantity, so the node is checked as for a plot.
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    if (!netlist) return ExitStatus::analysisFailed;
    const std::optional<SpiceSweep> sweep = plotSpiceSweep(batch.settings);
    if (!sweep) return analysisFailure(messageText(messageEntry::InvalidData));
    writeOutput(exportSpice(*netlist, *sweep, std::filesystem::path(arguments.circuitPath).stem().string(),
                            QuantityChoice::of(batch.settings)));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
