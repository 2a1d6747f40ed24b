#pragma once
// The batch tool's commands, each on a loaded circuit file.
#include <optional>

#include "analysis/netlist.h"
#include "analysis/solver/solver.h"
#include "cli/batch_circuit.h"
#include "cli/cli_arguments.h"
#include "cli/exit_status.h"

namespace tirenka::cli {

ExitStatus runNetlist(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runResults(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runSolve(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runSave(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runSpice(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runRender(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runMeasure(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runDelay(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runTable(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runPlot(BatchCircuit& batch, const CliArguments& arguments);
ExitStatus runPoleZero(BatchCircuit& batch, const CliArguments& arguments);

ExitStatus runCommand(BatchCircuit& batch, const CliArguments& arguments);

// The netlist of the numbered circuit with an analysis node it holds and, for a ratio,
// a reference node it holds; nothing after the message ("Too many nodes", "Invalid
// data") when the command cannot go on.
std::optional<Netlist> analysisNetlist(BatchCircuit& batch);

// The chosen quantity (and the group delay, when `delay` is given) at a frequency of the
// command line, as the specific-frequency calculation takes it; done, or the failure
// after its message.
ExitStatus solveCommandPoint(BatchCircuit& batch, double frequency, NodeResponse& response, double* delay);

// Prints the message; the status of an analysis that cannot be done.
ExitStatus analysisFailure(const std::string& message);

}  // namespace tirenka::cli
