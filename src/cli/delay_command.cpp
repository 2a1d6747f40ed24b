// "delay": the group delay at one frequency, in seconds.
#include "analysis/point_analysis.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "core/number_format.h"
#include "core/sweep_value_checks.h"
#include "core/text_entries.h"

namespace tirenka::cli {

ExitStatus runDelay(BatchCircuit& batch, const CliArguments& arguments) {
    const double frequency = arguments.frequency;
    if (!specificFrequencyAccepted(frequency)) return analysisFailure(messageText(messageEntry::InvalidData));
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    if (!netlist) return ExitStatus::analysisFailed;
    ComplexMatrix matrix;
    NodeResponse response;
    double delay = 0;
    const AnalysisOutcome outcome = solveChosen(matrix, *netlist, batch.settings, frequency, response, &delay);
    if (!outcome.solved()) return analysisFailure(analysisMessage(outcome));
    writeOutput(formatScientific17(delay) + "\n");
    return ExitStatus::done;
}

}  // namespace tirenka::cli
