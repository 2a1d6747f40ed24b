// "results": the results file of the sweep F1..F2 by STEP, named after the circuit file.
#include <filesystem>

#include "cli/commands.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "files/results_file.h"
#include "core/codepage860.h"
#include "core/text_entries.h"

namespace tirenka::cli {

namespace {

// As the file dialog gives it: no directory, no extension.
std::string tableName(const std::string& path) { return utf8ToCp860(std::filesystem::path(path).stem().string()); }

ExitStatus statusOf(const ResultsOutcome& outcome) {
    if (outcome.status == ResultsStatus::refused || outcome.referenceMissing) return analysisFailure(messageText(messageEntry::InvalidData));
    if (outcome.status == ResultsStatus::failed) return ExitStatus::outputFailed;
    if (outcome.tooManyNodes) return analysisFailure(messageText(messageEntry::TooManyNodes));
    if (!outcome.analysis.solved()) return analysisFailure(analysisMessage(outcome.analysis));
    if (outcome.singularPoints > 0) return analysisFailure(messageText(messageEntry::SingularSystem));
    return ExitStatus::done;
}

}  // namespace

ExitStatus runResults(BatchCircuit& batch, const CliArguments& arguments) {
    const ResultsOutcome outcome =
        writeResults(writeOutput, tableName(arguments.circuitPath), batch.circuit, batch.settings, batch.state);
    if (outcome.nodesChanged) printMessage(messageText(messageEntry::NodesChanged));
    return statusOf(outcome);
}

}  // namespace tirenka::cli
