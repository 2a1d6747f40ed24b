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
// notACircuit: the file holds neither an element nor a settings line.
enum class LoadStop { none, aborted, tooManyElements, notACircuit };

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Loaded;
    LoadStop stop = LoadStop::none;
    FileFault fault = FileFault::none;  // why a file was NotOpened
    FileStamp stamp;                    // of the file read
};

// Every cell of the 128 x 128 grid holding an element, each on a line of 256 bytes: no
// circuit is larger (the program writes lines of under 100 bytes), and a larger file is
// refused before it is read.
inline constexpr std::size_t MaxCircuitFileBytes = 128 * 128 * 256;

// What reading an element line did.
enum class ElementLine { stored, storedWithInvalidParameter, unknownType, circuitFull };

class CircuitReader {
public:
    // `file` must outlive the reader.
    CircuitReader(const FileBytes& file, Circuit& circuit, Settings& settings, ProgramState& state,
                  CircuitReadHost& host)
        : in_(file.bytes), circuit_(circuit), settings_(settings), state_(state), host_(host) {}

    // Replaces the Circuit with the file's elements; settings change as their lines come.
    // A load that stops leaves them as the reading left them: see readCircuit.
    LoadResult read();

    // Given the line's first token cut to 9 characters.
    ElementLine readElementLine(std::string_view first);
    // False when no setting has that keyword.
    bool readSettingsLine(std::string_view keyword);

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

// Reads the bytes; only a load that reaches the end changes the Circuit, the Settings and
// the state: one that stops, for whatever reason, leaves them as they were.
LoadResult readCircuit(const FileBytes& file, Circuit& circuit, Settings& settings, ProgramState& state,
                       CircuitReadHost& host);

// Opens the file and reads it; NotOpened, with the fault and nothing changed, when it
// cannot be read whole.
LoadResult loadCircuitFile(const std::string& path, Circuit& circuit, Settings& settings,
                           ProgramState& state, CircuitReadHost& host, ReadCall readCall = ::read);

}  // namespace tirenka
