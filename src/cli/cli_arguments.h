#pragma once
// The batch tool's command line: COMMAND FILE.CIR [FREQ | OUT.png] [--node N] [--plot]
// [--json].
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tirenka::cli {

enum class Command { netlist, results, solve, save, spice, render, measure };

struct CliArguments {
    Command command = Command::netlist;
    std::string circuitPath;
    double frequency = 0;              // solve: in the file's frequency unit
    std::optional<int> analysisNode;  // --node, over the file's setting
    std::string picturePath;           // render: the PNG to write
    bool plot = false;                 // render --plot: after the analysis button
    bool json = false;                 // measure --json: one JSON object
};

// The words after the program's name; nothing when they are no valid command line.
std::optional<CliArguments> parseArguments(std::span<const std::string_view> words);

// Asking for the usage rather than a command.
bool isHelpRequest(std::span<const std::string_view> words);

std::string_view usageText();

}  // namespace tirenka::cli
