// "delay": the group delay at one frequency, in seconds.
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "core/number_format.h"

namespace tirenka::cli {

ExitStatus runDelay(BatchCircuit& batch, const CliArguments& arguments) {
    NodeResponse response;
    double delay = 0;
    const ExitStatus status = solveCommandPoint(batch, arguments.frequency, response, &delay);
    if (status != ExitStatus::done) return status;
    writeOutput(formatScientific17(delay) + "\n");
    return ExitStatus::done;
}

}  // namespace tirenka::cli
