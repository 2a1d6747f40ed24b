/*
 * Turns the batch tool's words into CliArguments. The first word must name a command from the
 * table. Each later word is either an option, accepted only for the commands it applies to (some
 * take the next word as their value), or an operand. Operands must number exactly one plus the
 * command's count; the first is the circuit path, and the second becomes a frequency or a picture
 * path. Any malformed word, missing option value or option that does not fit the command rejects
 * the whole line.
 */
#include "cli/cli_arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "core/text_to_real.h"

namespace tirenka::cli {

namespace {

// operands counts the words after FILE.CIR: 1 for solve and delay (a frequency) and for render and
// plot (a picture path).
struct CommandWord {
    std::string_view word;
    Command command;
    int operands;  // after FILE.CIR
};

// Looked up by word, so the order is free, but the size 11 must match the number of entries.
constexpr std::array<CommandWord, 11> Commands{{
    {"netlist", Command::netlist, 0},
    {"results", Command::results, 0},
    {"solve", Command::solve, 1},
    {"save", Command::save, 0},
    {"spice", Command::spice, 0},
    {"render", Command::render, 1},
    {"measure", Command::measure, 0},
    {"delay", Command::delay, 1},
    {"table", Command::table, 0},
    {"plot", Command::plot, 1},
    {"pz", Command::poleZero, 0},
}};

constexpr std::string_view NodeOption = "--node";
constexpr std::string_view PlotOption = "--plot";
constexpr std::string_view JsonOption = "--json";
constexpr std::string_view RefOption = "--ref";
constexpr std::string_view ImpedanceOption = "--impedance";
constexpr std::string_view PointsOption = "--points";
constexpr std::string_view LinearOption = "--lin";
constexpr std::string_view SetOption = "--set";
constexpr std::string_view StepOption = "--step";

// The commands that analyse the chosen quantity, and the SPICE deck that checks it; the
// delay is of a voltage or a ratio.
bool takesRef(Command c) {
    // Every command except netlist and save.
    return c == Command::solve || c == Command::results || c == Command::render || c == Command::measure ||
           c == Command::spice || c == Command::delay || c == Command::table || c == Command::plot ||
           c == Command::poleZero;
}
// delay is left out because the group delay is of a voltage or a ratio only.
bool takesImpedance(Command c) { return takesRef(c) && c != Command::delay; }

// A node number or a count of points: plain decimal digits, from 1.
std::optional<int> nodeNumber(std::string_view text) {
    // from_chars reads decimal digits only and rejects a leading "+".
    int node = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, node);
    // Rejects an empty word, trailing characters ("3x"), values that overflow int, and anything
    // below 1 ("0", "-2"); "12" gives 12.
    if (error != std::errc() || rest != end || node < 1) return std::nullopt;
    return node;
}

// NAME=VALUE with a name and a value.
std::optional<ValueSetting> valueSetting(std::string_view text) {
    const std::size_t equals = text.find('=');
    // Rejects "=5" (no name), "R1" (no "=") and "R1=" (no value); the split is at the first "=",
    // so "A=B=C" gives name "A" and value "B=C".
    if (equals == 0 || equals == std::string_view::npos || equals + 1 == text.size()) return std::nullopt;
    return ValueSetting{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

}  // namespace

std::optional<CliArguments> parseArguments(std::span<const std::string_view> words) {
    if (words.empty()) return std::nullopt;
    // The command must be the first word; options before it are not allowed.
    const auto command = std::find_if(Commands.begin(), Commands.end(),
                                      [&](const CommandWord& c) { return c.word == words[0]; });
    if (command == Commands.end()) return std::nullopt;
    CliArguments arguments;
    arguments.command = command->command;
    std::vector<std::string_view> operands;
    // Options that take a value advance i past it; ++i reaching words.size() means the option was
    // the last word.
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == NodeOption) {
            // --node fits every command; the parsed value is stored and tested in one step, and a
            // later --node replaces an earlier one.
            if (++i == words.size() || !(arguments.analysisNode = nodeNumber(words[i]))) return std::nullopt;
        } else if (words[i] == RefOption && takesRef(arguments.command)) {
            if (++i == words.size() || !(arguments.referenceNode = nodeNumber(words[i]))) return std::nullopt;
        } else if (words[i] == ImpedanceOption && takesImpedance(arguments.command)) {
            arguments.impedance = true;
        } else if (words[i] == PlotOption && arguments.command == Command::render) {
            arguments.plot = true;
        } else if (words[i] == PointsOption && arguments.command == Command::table) {
            if (++i == words.size() || !(arguments.points = nodeNumber(words[i]))) return std::nullopt;
        } else if (words[i] == LinearOption && arguments.command == Command::table) {
            arguments.linear = true;
        } else if (words[i] == JsonOption &&
                   (arguments.command == Command::measure || arguments.command == Command::poleZero)) {
            arguments.json = true;
        } else if (words[i] == SetOption) {
            // --set fits every command and may be repeated; the settings are kept in the order
            // given.
            std::optional<ValueSetting> set;
            if (++i == words.size() || !(set = valueSetting(words[i]))) return std::nullopt;
            arguments.sets.push_back(std::move(*set));
        } else if (words[i] == StepOption && arguments.command == Command::measure && !arguments.step) {
            if (++i == words.size() || !(arguments.step = valueSetting(words[i]))) return std::nullopt;
        } else if (words[i].starts_with("--")) {
            return std::nullopt;
        } else {
            operands.push_back(words[i]);
        }
    }
    // Too few or too many operands rejects the line, e.g. "solve FILE.CIR" without FREQ.
    if (operands.size() != static_cast<size_t>(1 + command->operands)) return std::nullopt;
    // One quantity at a time: a ratio is no impedance.
    if (arguments.referenceNode && arguments.impedance) return std::nullopt;
    arguments.circuitPath = std::string(operands[0]);
    if (arguments.command == Command::solve || arguments.command == Command::delay) {
        // Any text textToReal accepts is taken as the frequency; a text it refuses rejects the
        // whole line.
        const RealConversion frequency = textToReal(operands[1]);
        if (!frequency.ok) return std::nullopt;
        arguments.frequency = frequency.value;
    }
    if (arguments.command == Command::render || arguments.command == Command::plot)
        arguments.picturePath = std::string(operands[1]);
    return arguments;
}

// parseArguments never lets --ref and --impedance come together, so at most one of these applies;
// with neither, the file's choice stays.
void applyQuantityOptions(const CliArguments& arguments, Settings& settings) {
    if (arguments.referenceNode) {
        settings.quantity = PlotQuantity::ratio;
        settings.referenceNode = *arguments.referenceNode;
    }
    if (arguments.impedance) settings.quantity = PlotQuantity::impedance;
}

// Only as the sole word; "--help" next to other words reaches parseArguments, which rejects it as
// an unknown option.
bool isHelpRequest(std::span<const std::string_view> words) {
    return words.size() == 1 && (words[0] == "--help" || words[0] == "-h");
}

std::string_view usageText() {
    // Must be kept in step with the Commands table and the options handled by parseArguments.
    return "usage: tirenka-cli COMMAND FILE.CIR [options]\n"
           "\n"
           "commands (the circuit and its settings come from FILE.CIR; output on standard output):\n"
           "  netlist FILE.CIR        the netlist file (.NET)\n"
           "  results FILE.CIR        the results file (.RES) of the sweep F1..F2 by STEP\n"
           "  solve FILE.CIR FREQ     one results line at FREQ, in the file's frequency unit\n"
           "  save FILE.CIR           the circuit file (.CIR) as saving the circuit writes it\n"
           "  spice FILE.CIR          an ngspice netlist of the circuit with an .ac sweep of F1..F2\n"
           "  render FILE.CIR OUT.png the program's screen after loading the file, as a picture\n"
           "  measure FILE.CIR        the landmarks of the response over F1..F2: peak, half-power\n"
           "                          band, unity gain and phase margin, phase crossover and gain margin\n"
           "  delay FILE.CIR FREQ     the group delay in seconds at FREQ, in the file's frequency unit\n"
           "  table FILE.CIR          a CSV table of the response over F1..F2, on the plot's columns\n"
           "  plot FILE.CIR OUT.svg   the plot the analysis button draws, as an SVG picture\n"
           "  pz FILE.CIR             the poles and zeros of the response, its gain K and the pairs that cancel\n"
           "\n"
           "options:\n"
           "  --node N                analyse node N (a whole number from 1)\n"
           "  --plot                  render: the screen after the analysis button\n"
           "  --json                  measure, pz: one JSON object instead of the table\n"
           "  --ref N                 solve, results, render, measure, delay, table, plot, pz: the ratio\n"
           "                          V(node)/V(N)\n"
           "  --impedance             solve, results, render, measure, table, plot, pz: the impedance\n"
           "                          seen at the node\n"
           "  --points N              table: N points from F1 to F2, evenly spaced on a logarithmic axis\n"
           "  --lin                   table: the N points evenly spaced on a linear axis\n"
           "  --set NAME=VALUE        the value of the component NAME (its first parameter) over the file's,\n"
           "                          typed as in a value field (10k, 4k7, 2.2n); repeatable\n"
           "  --step NAME=V1,V2,...   measure: the landmarks for each value of NAME in turn (with --json, an\n"
           "                          array); a value may be a range A..B/N, N values in logarithmic steps\n"
           "\n"
           "exit status: 0 done, 1 the output could not be written, 2 the file cannot be read or\n"
           "the arguments are wrong, 3 the analysis cannot be done.\n";
}

}  // namespace tirenka::cli
