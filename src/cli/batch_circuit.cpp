/*
 * Reads a circuit file for the batch tool and lays the command line's --set values over it.
 * WarningReadHost prints each invalid-data report as "path:line: message", lets the reading go on,
 * and remembers that it warned; loadBatchCircuit then treats any warning as a failure. The second
 * overload loads first and applies the sets in order, stopping at the first one that fails. Names
 * and values are converted from UTF-8 to code page 860 before they are looked up, and are quoted
 * in messages as typed.
 */
#include "cli/batch_circuit.h"

#include "circuit/element_value.h"
#include "cli/program_messages.h"
#include "core/codepage860.h"
#include "core/text_entries.h"
#include "core/typed_value.h"
#include "files/circuit_reader.h"
#include "files/load_messages.h"

namespace tirenka::cli {

namespace {

// Answers invalid data as a batch run must: it warns and reads on.
class WarningReadHost : public SettingsReadHost {
public:
    // path_ keeps a reference to `path`, so the host must not outlive that string; in
    // loadBatchCircuit both last for the whole call.
    WarningReadHost(const std::string& path, Settings& settings, ProgramState& state)
        : SettingsReadHost(settings, state), path_(path) {}

    InvalidDataChoice onInvalidData(const InvalidDataReport& report) override {
        // E.g. "AMP.CIR:12: " before the message.
        const std::string where = path_ + ":" + std::to_string(report.line) + ": ";
        printMessage(where + messageText(messageEntry::InvalidData, cp860ToUtf8(report.token)));
        warned_ = true;
        // Reading goes on so that one run names every invalid line.
        return InvalidDataChoice::continueReading;
    }
    bool warned() const { return warned_; }

private:
    const std::string& path_;
    bool warned_ = false;
};

bool applySet(const ValueSetting& set, Circuit& circuit) {
    const std::optional<int> found = findValuedElement(circuit, utf8ToCp860(set.name));
    if (!found) {
        printMessage(messageText(messageEntry::InvalidName, set.name));
        return false;
    }
    Element& element = circuit.element(*found);
    // The value is read as a typed value field reads it, at most ParamTextMax characters, and the
    // typed text is what gets stored.
    const TypedValue typed = readTypedValue(utf8ToCp860(set.value), ParamTextMax);
    // The text must both parse and be accepted by this element; the message quotes the setting as
    // given, e.g. "R2=abc".
    if (!typed.ok || !valueAccepted(element, typed.text)) {
        printMessage(messageText(messageEntry::InvalidParameter, set.name + "=" + set.value));
        return false;
    }
    // Only the first parameter is replaced.
    element.params[0] = typed.text;
    return true;
}

}  // namespace

bool loadBatchCircuit(const std::string& path, BatchCircuit& batch) {
    WarningReadHost host(path, batch.settings, batch.state);
    const LoadResult result = loadCircuitFile(path, batch.circuit, batch.settings, batch.state, host);
    // Printed only when loadFailureMessage gives a message for the outcome, with the path filled
    // in.
    if (const std::optional<int> message = loadFailureMessage(result)) printMessage(messageText(*message, path));
    // A value read as something else would give output that looks right and is not.
    return result.outcome == LoadOutcome::Loaded && !host.warned();
}

bool loadBatchCircuit(const std::string& path, const std::vector<ValueSetting>& sets, BatchCircuit& batch) {
    // Sets are tried only after a clean load; when one fails, the sets before it stay applied to
    // batch.circuit, in memory only.
    if (!loadBatchCircuit(path, batch)) return false;
    for (const ValueSetting& set : sets)
        if (!applySet(set, batch.circuit)) return false;
    return true;
}

}  // namespace tirenka::cli
