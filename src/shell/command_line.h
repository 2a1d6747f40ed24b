#pragma once
// The command line of `tirenka`: nothing, or the path of a circuit file that is opened
// after the title screen as "Load circuit" opens a chosen file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/context.h"

namespace tirenka {

inline constexpr std::string_view CommandLineUsage = "usage: tirenka [FILE.CIR]";

struct CommandLine {
    std::optional<std::string> circuitPath;
};

// Nullopt when the arguments are not of that form: more than one, or an option (a file
// whose name starts with "-" is given as ./-NAME.CIR).
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments);

// What the file dialog would hold for the file at the path: its directory, made
// absolute, and its name without the ".CIR" ending (in any letter case).
struct CircuitLocation {
    std::string directory;
    std::string name;
};
CircuitLocation locateCircuit(const std::string& path);

// Loads the file at the path into the program, with the messages and the redraw that
// "Load circuit" gives; a file that cannot be read leaves the circuit empty.
void openCircuitFromCommandLine(Context& ctx, const std::string& path);

}  // namespace tirenka
