#include "cli/batch_circuit.h"

#include "cli/program_messages.h"
#include "files/circuit_reader.h"
#include "core/codepage860.h"
#include "core/text_entries.h"

namespace tirenka::cli {

namespace {

// Answers invalid data as a batch run must: it warns and reads on.
class WarningReadHost : public SettingsReadHost {
public:
    WarningReadHost(const std::string& path, Settings& settings, ProgramState& state)
        : SettingsReadHost(settings, state), path_(path) {}

    InvalidDataChoice onInvalidData(const InvalidDataReport& report) override {
        const std::string where = path_ + ":" + std::to_string(report.line) + ": ";
        printMessage(where + messageText(messageEntry::InvalidData, cp860ToUtf8(report.token)));
        warned_ = true;
        return InvalidDataChoice::continueReading;
    }
    bool warned() const { return warned_; }

private:
    const std::string& path_;
    bool warned_ = false;
};

}  // namespace

bool loadBatchCircuit(const std::string& path, BatchCircuit& batch) {
    WarningReadHost host(path, batch.settings, batch.state);
    const LoadResult result = loadCircuitFile(path, batch.circuit, batch.settings, batch.state, host);
    switch (result.stop) {
        case LoadStop::none: break;
        case LoadStop::readError: printMessage(messageText(messageEntry::ReadError, path)); return false;
        case LoadStop::tooManyElements: printMessage(messageText(messageEntry::TooManyElements, path)); return false;
        case LoadStop::aborted: return false;  // never asked for here
    }
    if (result.outcome == LoadOutcome::NotOpened) {
        printMessage(messageText(messageEntry::FileNotFound, path));
        return false;
    }
    // A value read as something else would give output that looks right and is not.
    return !host.warned();
}

}  // namespace tirenka::cli
