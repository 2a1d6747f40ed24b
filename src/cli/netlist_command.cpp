// "netlist": the bytes of the netlist file that saving the loaded circuit writes.
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "files/circuit_file_save.h"
#include "core/text_entries.h"

namespace tirenka::cli {

ExitStatus runNetlist(BatchCircuit& batch, const CliArguments&) {
    const std::optional<std::string> text =
        savedFileText(SavedFile::netlist, batch.circuit, batch.settings, batch.state);
    if (!text) return analysisFailure(messageText(messageEntry::TooManyNodes));
    writeOutput(*text);
    return ExitStatus::done;
}

}  // namespace tirenka::cli
