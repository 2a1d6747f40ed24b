#pragma once
// The batch tool's command line: COMMAND FILE.CIR [FREQ | OUT.png | OUT.svg] [--node N] [--plot]
// [--json] [--ref N] [--impedance] [--points N] [--lin] [--set NAME=VALUE]... [--step NAME=V1,V2,...].
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

namespace tirenka::cli {

// NAME=VALUE as given, split at the first "=": a component's name and the text of its
// value (or of its values, for --step), read where they are used.
struct ValueSetting {
    std::string name;
    std::string value;
};

enum class Command { netlist, results, solve, save, spice, render, measure, delay, table, plot, poleZero };

struct CliArguments {
    Command command = Command::netlist;
    std::string circuitPath;
    double frequency = 0;              // solve, delay: in the file's frequency unit
    std::optional<int> analysisNode;  // --node, over the file's setting
    std::optional<int> referenceNode;  // --ref: the ratio to this node, over the file's choice
    bool impedance = false;            // --impedance: the impedance, over the file's choice
    std::string picturePath;           // render: the PNG to write; plot: the SVG
    bool plot = false;                 // render --plot: after the analysis button
    bool json = false;                 // measure, pz --json: one JSON object
    std::optional<int> points;         // table --points: this many points in place of the plot's columns
    bool linear = false;               // table --lin: the points evenly spaced on a linear axis
    std::vector<ValueSetting> sets;    // --set, in the order given: values over the file's
    std::optional<ValueSetting> step;  // measure --step: the landmarks for each of the values
};

// The words after the program's name; nothing when they are no valid command line.
std::optional<CliArguments> parseArguments(std::span<const std::string_view> words);

// The quantity options over the file's choice of what is plotted.
void applyQuantityOptions(const CliArguments& arguments, Settings& settings);

// Asking for the usage rather than a command.
bool isHelpRequest(std::span<const std::string_view> words);

std::string_view usageText();

}  // namespace tirenka::cli
