// "solve": the results line of one frequency, as the specific-frequency calculation
// analyses it.
#include "analysis/point_analysis.h"
#include "core/sweep_value_checks.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "files/file_text.h"
#include "files/results_lines.h"
#include "core/text_entries.h"

namespace tirenka::cli {

ExitStatus runSolve(BatchCircuit& batch, const CliArguments& arguments) {
    const double frequency = arguments.frequency;
    // What the analysis dialog accepts for the specific frequency.
    if (!specificFrequencyAccepted(frequency)) return analysisFailure(messageText(messageEntry::InvalidData));
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    if (!netlist) return ExitStatus::analysisFailed;
    ComplexMatrix matrix;
    NodeResponse response;
    const AnalysisOutcome outcome = solveChosen(matrix, *netlist, batch.settings, frequency, response);
    if (!outcome.solved()) return analysisFailure(analysisMessage(outcome));
    writeOutput(resultsDataLine(frequency, response) + std::string(LineEnd));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
