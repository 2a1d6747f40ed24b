// "save": the bytes of the circuit file that saving the loaded circuit writes (sorted
// by type, as numbering the nodes leaves it).
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "files/circuit_file_save.h"

namespace tirenka::cli {

ExitStatus runSave(BatchCircuit& batch, const CliArguments&) {
    // A circuit file is written whatever the numbering met.
    writeOutput(savedFileText(SavedFile::circuit, batch.circuit, batch.settings, batch.state).value_or(""));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
