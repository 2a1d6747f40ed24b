/*
 * Sends each command to its runner and holds the steps that the analysing commands share. These
 * steps build the netlist with its messages, solve one frequency and report a failure. Each
 * failure message is printed once, at the point where it arises. A caller that receives an empty
 * netlist or a failed status should return without printing again.
 */
#include "analysis/analysis_setup.h"
#include "analysis/point_analysis.h"
#include "analysis/solver/quantity_solve.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "core/sweep_value_checks.h"
#include "core/text_entries.h"

namespace tirenka::cli {

ExitStatus runCommand(BatchCircuit& batch, const CliArguments& arguments) {
    switch (arguments.command) {
        case Command::netlist: return runNetlist(batch, arguments);
        case Command::results: return runResults(batch, arguments);
        case Command::solve: return runSolve(batch, arguments);
        case Command::save: return runSave(batch, arguments);
        case Command::spice: return runSpice(batch, arguments);
        case Command::render: return runRender(batch, arguments);
        case Command::measure: return runMeasure(batch, arguments);
        case Command::delay: return runDelay(batch, arguments);
        case Command::table: return runTable(batch, arguments);
        case Command::plot: return runPlot(batch, arguments);
        case Command::poleZero: return runPoleZero(batch, arguments);
    }
    // Reached only for a command value outside the listed cases.
    return ExitStatus::unreadable;
}

// The netlist comes from startSweep. Too many nodes, or a missing reference, prints its message
// and gives nothing. A change in the node numbering only prints a warning, and the analysis goes
// on.
std::optional<Netlist> analysisNetlist(BatchCircuit& batch) {
    SweepStart start = startSweep(batch.circuit, batch.settings, batch.state);
    if (start.tooManyNodes()) {
        printMessage(messageText(messageEntry::TooManyNodes));
        return std::nullopt;
    }
    if (start.nodesChanged) printMessage(messageText(messageEntry::NodesChanged));
    if (start.referenceMissing) {
        printMessage(messageText(messageEntry::InvalidData));
        return std::nullopt;
    }
    return std::move(start.netlist);
}

// The frequency is checked before the netlist is built, so a rejected frequency prints only
// InvalidData and none of the node messages. The delay may be null, as the solve command passes
// it.
ExitStatus solveCommandPoint(BatchCircuit& batch, double frequency, NodeResponse& response, double* delay) {
    // What the analysis dialog accepts for the specific frequency.
    if (!specificFrequencyAccepted(frequency)) return analysisFailure(messageText(messageEntry::InvalidData));
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    if (!netlist) return ExitStatus::analysisFailed;
    SweepSolver solver;
    const AnalysisOutcome outcome = solveChosen(solver, *netlist, batch.settings, frequency, response, delay);
    if (!outcome.solved()) return analysisFailure(analysisMessage(outcome));
    return ExitStatus::done;
}

// Prints the message and returns analysisFailed, so a caller can do both in one return.
ExitStatus analysisFailure(const std::string& message) {
    printMessage(message);
    return ExitStatus::analysisFailed;
}

}  // namespace tirenka::cli
