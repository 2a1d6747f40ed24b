#pragma once
// Reading a circuit file into the Circuit and the Settings, token by token, lines of
// elements and of settings in any order.
#include <string>
#include <string_view>

#include "circuit/circuit.h"
#include "files/circuit_read_host.h"
#include "files/whole_file.h"
#include "files/text_stream.h"
#include "core/program_state.h"
#include "core/settings.h"

namespace tirenka {

enum class LoadOutcome { Loaded, Stopped, NotOpened };

// Why a load ended before the end of the file; the caller shows the message.
enum class LoadStop { none, aborted, readError, tooManyElements };

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Loaded;
    LoadStop stop = LoadStop::none;
};

// What reading an element line did.
enum class ElementLine { stored, storedWithInvalidParameter, unknownType, circuitFull };

class CircuitReader {
public:
    // `file` must outlive the reader.
    CircuitReader(const FileBytes& file, Circuit& circuit, Settings& settings, ProgramState& state,
                  CircuitReadHost& host)
        : in_(file.bytes, file.readError), circuit_(circuit), settings_(settings), state_(state), host_(host) {}

    // Replaces the Circuit with the file's elements; settings change as their lines come.
    LoadResult read();

    // Given the line's first token cut to 9 characters.
    ElementLine readElementLine(std::string_view first);
    void readSettingsLine(std::string_view keyword);

private:
    void startLoad();
    void readTerminals(Element& element);
    bool readParameters(Element& element);  // false when one was invalid
    void emptyCircuit();

    TextStream in_;
    Circuit& circuit_;
    Settings& settings_;
    ProgramState& state_;
    CircuitReadHost& host_;
};

// Opens the file and reads it; NotOpened, with nothing changed, when it cannot be opened.
LoadResult loadCircuitFile(const std::string& path, Circuit& circuit, Settings& settings,
                           ProgramState& state, CircuitReadHost& host);

}  // namespace tirenka
