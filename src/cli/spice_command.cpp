// "spice": the small-signal circuit as an ngspice netlist, with an AC sweep over the
// file's F1..F2 as dense as the plot's 551 columns.
#include <filesystem>

#include "analysis/analysis_setup.h"
#include "analysis/spice_sweep.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "core/text_entries.h"

namespace tirenka::cli {

ExitStatus runSpice(BatchCircuit& batch, const CliArguments& arguments) {
    const std::optional<Netlist> netlist = numberedNetlist(batch.circuit, batch.state);
    if (!netlist) return analysisFailure(messageText(messageEntry::TooManyNodes));
    const std::optional<SpiceSweep> sweep = plotSpiceSweep(batch.settings);
    if (!sweep) return analysisFailure(messageText(messageEntry::InvalidData));
    writeOutput(exportSpice(*netlist, *sweep, std::filesystem::path(arguments.circuitPath).stem().string()));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
