// tirenka-cli: the program's files and analyses from a circuit file, without a display.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/batch_circuit.h"
#include "cli/cli_arguments.h"
#include "cli/commands.h"
#include "cli/standard_output.h"

using namespace tirenka::cli;

namespace {

// Help counts only as the sole word and goes to standard output with status done; a line that does
// not parse prints the usage on standard error with status 2.
ExitStatus run(const std::vector<std::string_view>& words) {
    if (isHelpRequest(words)) {
        writeOutput(usageText());
        return ExitStatus::done;
    }
    const std::optional<CliArguments> arguments = parseArguments(words);
    if (!arguments) {
        std::fputs(std::string(usageText()).c_str(), stderr);
        return ExitStatus::unreadable;
    }
    BatchCircuit batch;
    // The reason for a failure has already been printed while loading.
    if (!loadBatchCircuit(arguments->circuitPath, arguments->sets, batch)) return ExitStatus::unreadable;
    // The command line's node and quantity override the file's settings after loading and before
    // the command runs.
    if (arguments->analysisNode) batch.settings.analysisNode = *arguments->analysisNode;
    applyQuantityOptions(*arguments, batch.settings);
    return runCommand(batch, *arguments);
}

}  // namespace

int main(int argc, char** argv) {
    ExitStatus status = run(std::vector<std::string_view>(argv + 1, argv + argc));
    // Checked after every run, so a failure to write standard output turns any status, success
    // included, into status 1.
    if (!finishOutput()) status = ExitStatus::outputFailed;
    return exitCode(status);
}
