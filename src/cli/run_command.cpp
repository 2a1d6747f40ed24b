#include "cli/commands.h"
#include "cli/program_messages.h"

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
    }
    return ExitStatus::unreadable;
}

ExitStatus analysisFailure(const std::string& message) {
    printMessage(message);
    return ExitStatus::analysisFailed;
}

}  // namespace tirenka::cli
