// "measure": the landmarks of the analysis node's response over F1..F2, as a table or
// as JSON; with --step, for each of a component's values in turn.
#include <vector>

#include "analysis/landmarks.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/solver/sweep_solver.h"
#include "analysis/stepped_netlist.h"
#include "analysis_views/landmark_lines.h"
#include "circuit/element_value.h"
#include "cli/commands.h"
#include "cli/landmarks_json.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "core/codepage860.h"
#include "core/text_entries.h"
#include "core/value_list.h"
#include "files/file_text.h"

namespace tirenka::cli {

namespace {

// Always in English: a title line, then one line per landmark, each converted from code page 860
// to UTF-8.
std::string landmarksTable(const Landmarks& landmarks, int node, const Settings& settings) {
    const Language english = Language::English;
    std::string table = cp860ToUtf8(landmarksTitle(node, settings.frequencyUnit, english)) + "\n";
    for (const std::string& line : landmarkLines(landmarks, settings.quantity, english, LandmarkDigits::file))
        table += cp860ToUtf8(line) + "\n";
    return table;
}

std::string landmarksText(const Landmarks& landmarks, const Settings& settings, bool json) {
    // The node written is the one nearestNode gives for the setting.
    const int node = nearestNode(settings.analysisNode);
    return json ? landmarksJson(landmarks, node, settings.quantity, settings.frequencyUnit)
                : landmarksTable(landmarks, node, settings);
}

// The values of --step, each one the component can take without its nodes changing;
// nothing after the message that says which is not.
std::optional<std::vector<TypedValue>> stepValues(const Circuit& circuit, const ValueSetting& step) {
    const std::optional<int> element = findValuedElement(circuit, utf8ToCp860(step.name));
    if (!element) {
        printMessage(messageText(messageEntry::InvalidName, step.name));
        return std::nullopt;
    }
    const ValueList list = readValueList(utf8ToCp860(step.value), ',', ParamTextMax);
    // The first refused text is kept: the list's own when reading it failed, else the first value
    // the element cannot be stepped to.
    std::string refused = list.ok() ? "" : cp860ToUtf8(list.refused);
    for (const TypedValue& v : list.values)
        if (refused.empty() && !valueSteppable(circuit.element(*element), v.text)) refused = v.text;
    // An empty list is refused too; with no single refused value, the message quotes the whole of
    // --step's value.
    if (refused.empty() && !list.values.empty()) return list.values;
    printMessage(messageText(messageEntry::InvalidParameter, step.name + "=" + (refused.empty() ? step.value : refused)));
    return std::nullopt;
}

// One table (after its step's title) or one object of an array per value, in order.
ExitStatus measureSteps(const Netlist& netlist, const Settings& settings, const ValueSetting& step,
                        const std::vector<TypedValue>& values, bool json) {
    std::vector<double> numbers;
    for (const TypedValue& v : values) numbers.push_back(v.value);
    // found[i] belongs to values[i], which supplies each step's title.
    const std::vector<LandmarkSearch> found = steppedLandmarks(netlist, settings, utf8ToCp860(step.name), numbers);
    std::string out;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string title = cp860ToUtf8(stepTitle(step.name, values[i].text, Language::English));
        // The first step that cannot be solved stops the command, and nothing is written, since
        // the output is only written at the end.
        if (!found[i].landmarks) return analysisFailure(title + " : " + analysisMessage(found[i].outcome));
        std::string text = landmarksText(*found[i].landmarks, settings, json);
        // Removes the newline landmarksJson ends with.
        if (json) text.pop_back();  // the array is one line
        // JSON: "[" before the first object and ", " between them. Table: each step's title before
        // its table, with a blank line between steps.
        out += json ? (i == 0 ? "[" : ", ") + text : (i == 0 ? "" : "\n") + title + "\n" + text;
    }
    writeOutput(json ? out + "]\n" : out);
    return ExitStatus::done;
}

}  // namespace

ExitStatus runMeasure(BatchCircuit& batch, const CliArguments& arguments) {
    std::optional<std::vector<TypedValue>> steps;
    // The step's values are checked before the netlist is built, and a bad value gives status 2,
    // like an argument error, rather than an analysis failure.
    if (arguments.step && !(steps = stepValues(batch.circuit, *arguments.step))) return ExitStatus::unreadable;
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    // analysisNetlist has already printed why.
    if (!netlist) return ExitStatus::analysisFailed;
    const Settings& settings = batch.settings;
    // The frequency range is checked before anything is solved, for one measurement and for steps
    // alike.
    if (!landmarkRangeUsable(settings)) return analysisFailure(messageText(messageEntry::InvalidData));
    if (steps) return measureSteps(*netlist, settings, *arguments.step, *steps, arguments.json);
    SweepSolver solver;
    const LandmarkSearch search = findLandmarks(solver, *netlist, settings);
    if (!search.landmarks) return analysisFailure(analysisMessage(search.outcome));
    writeOutput(landmarksText(*search.landmarks, settings, arguments.json));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
