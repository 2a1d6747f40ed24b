// "measure": the landmarks of the analysis node's response over F1..F2, as a table or
// as JSON.
#include "analysis/landmarks.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/solver/sweep_solver.h"
#include "analysis_views/landmark_lines.h"
#include "cli/commands.h"
#include "cli/landmarks_json.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "core/codepage860.h"
#include "core/text_entries.h"
#include "files/file_text.h"

namespace tirenka::cli {

namespace {

std::string landmarksTable(const Landmarks& landmarks, int node, const Settings& settings) {
    const Language english = Language::English;
    std::string table = cp860ToUtf8(landmarksTitle(node, settings.frequencyUnit, english)) + "\n";
    for (const std::string& line : landmarkLines(landmarks, settings.quantity, english, LandmarkDigits::file))
        table += cp860ToUtf8(line) + "\n";
    return table;
}

}  // namespace

ExitStatus runMeasure(BatchCircuit& batch, const CliArguments& arguments) {
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    if (!netlist) return ExitStatus::analysisFailed;
    const Settings& settings = batch.settings;
    if (!landmarkRangeUsable(settings)) return analysisFailure(messageText(messageEntry::InvalidData));
    SweepSolver solver;
    const LandmarkSearch search = findLandmarks(solver, *netlist, settings);
    if (!search.landmarks) return analysisFailure(analysisMessage(search.outcome));
    const int node = nearestNode(settings.analysisNode);
    writeOutput(arguments.json ? landmarksJson(*search.landmarks, node, settings.quantity, settings.frequencyUnit)
                               : landmarksTable(*search.landmarks, node, settings));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
