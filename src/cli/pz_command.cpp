// "pz": the poles and zeros of the chosen quantity, its gain K and the pairs that
// cancel, as a table or as JSON.
#include "analysis/poles/pole_zero_analysis.h"
#include "cli/commands.h"
#include "cli/pole_zero_table.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "core/text_entries.h"

namespace tirenka::cli {

ExitStatus runPoleZero(BatchCircuit& batch, const CliArguments& arguments) {
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    if (!netlist) return ExitStatus::analysisFailed;
    const QuantityChoice choice = QuantityChoice::of(batch.settings);
    const PoleZeroAnalysis analysis = analysePoleZeros(*netlist, choice);
    if (!analysis.result) return analysisFailure(analysisMessage(analysis.outcome));
    // Roots that the solver does not confirm are not printed at all.
    if (analysis.result->status == PoleZeroStatus::inexact)
        return analysisFailure(messageText(messageEntry::PolesAndZeros) + " " + messageText(messageEntry::Inexact));
    const FrequencyUnit unit = batch.settings.frequencyUnit;
    writeOutput(arguments.json ? poleZeroJson(*analysis.result, choice, unit)
                               : poleZeroTable(*analysis.result, choice, unit));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
