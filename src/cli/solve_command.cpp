// "solve": the results line of one frequency, as the specific-frequency calculation
// analyses it.
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "files/file_text.h"
#include "files/results_lines.h"

namespace tirenka::cli {

ExitStatus runSolve(BatchCircuit& batch, const CliArguments& arguments) {
    NodeResponse response;
    const ExitStatus status = solveCommandPoint(batch, arguments.frequency, response, nullptr);
    if (status != ExitStatus::done) return status;
    writeOutput(resultsDataLine(arguments.frequency, response) + std::string(LineEnd));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
