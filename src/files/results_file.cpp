#include "files/results_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/analysis_setup.h"
#include "analysis/continuous_phase.h"
#include "analysis/point_analysis.h"
#include "analysis/solver/quantity_solve.h"
#include "files/atomic_file.h"
#include "files/file_text.h"
#include "files/results_lines.h"

namespace tirenka {

namespace {

// Lines to the sink, each with its line end; after a failed write nothing more goes.
class TableWriter {
public:
    explicit TableWriter(const ResultsSink& sink) : sink_(sink) {}

    bool line(std::string_view text) {
        if (failed_) return false;
        std::string bytes(text);
        bytes += LineEnd;
        failed_ = !sink_(bytes);
        return !failed_;
    }
    bool failed() const { return failed_; }

private:
    const ResultsSink& sink_;
    bool failed_ = false;
};

void noteSingularPoint(ResultsOutcome& outcome, double frequency) {
    if (outcome.singularPoints++ == 0) outcome.firstSingularFrequency = frequency;
}

// The points F1 + k x STEP not above F2, each solved and written in turn.
void sweepPoints(TableWriter& out, const Netlist& netlist, const Settings& settings, ProgramState& state,
                 const ResultsProgressCallback& progress, ResultsOutcome& outcome) {
    const double f1 = settings.initialFrequency, f2 = settings.finalFrequency, step = settings.frequencyStep;
    const double total = (f2 - f1) / step;
    SweepSolver solver;
    NodeResponse response;
    const bool withDelay = settings.phaseGraph == PhaseGraph::groupDelay;
    const bool continuous = settings.phaseGraph == PhaseGraph::continuousPhase;
    PhaseFollower follower;
    double delay = 0;
    for (std::int64_t k = 0; k < std::numeric_limits<std::int64_t>::max(); ++k) {
        // Computed from k each time: a running sum would drift off the steps and could
        // lose the last point.
        const double f = f1 + static_cast<double>(k) * step;
        if (f > f2) return;
        const AnalysisOutcome point = solveChosen(solver, netlist, settings, f, response, withDelay ? &delay : nullptr);
        state.singularSystem = point.singularSystem();
        if (point.singularSystem()) {
            noteSingularPoint(outcome, f);
        } else if (!point.solved()) {
            outcome.analysis = point;
            outcome.status = ResultsStatus::stopped;
            return;
        } else {
            if (continuous) response.phase = follower.next(response.phase);
            if (!out.line(resultsDataLine(f, response, withDelay ? std::optional(delay) : std::nullopt))) return;
        }
        const double percent = std::min(99.0, static_cast<double>(k + 1) / total * 100);
        if (progress && !progress({k + 1, percent})) {
            outcome.status = ResultsStatus::stopped;
            return;
        }
    }
}

}  // namespace

bool resultsSweepUsable(const Settings& settings) {
    return settings.initialFrequency < settings.finalFrequency && settings.frequencyStep > 0;
}

double resultsLineCount(const Settings& settings) {
    if (!resultsSweepUsable(settings)) return 0;
    return std::floor((settings.finalFrequency - settings.initialFrequency) / settings.frequencyStep) + 1;
}

ResultsOutcome writeResults(const ResultsSink& sink, std::string_view name, Circuit& circuit, Settings& settings,
                            ProgramState& state, const ResultsProgressCallback& progress) {
    ResultsOutcome outcome;
    if (!resultsSweepUsable(settings)) {
        outcome.status = ResultsStatus::refused;
        return outcome;
    }
    TableWriter out(sink);
    out.line(name);
    out.line("");
    out.line(resultsHeaderLine(settings));
    if (!out.failed()) {
        const std::optional<Netlist> netlist = numberedNetlist(circuit, state);
        outcome.tooManyNodes = !netlist;
        if (netlist) {
            outcome.nodesChanged = resetAnalysisNodeIfGone(settings, netlist->nodeCount);
            // A ratio to a node the circuit lacks has no point at all: the table stays
            // empty and the caller says "Invalid data".
            outcome.referenceMissing = !referenceUsable(QuantityChoice::of(settings), netlist->nodeCount);
            if (!outcome.referenceMissing) sweepPoints(out, *netlist, settings, state, progress, outcome);
        }
        out.line("");
        out.line(resultsEndLine(settings.language));
    }
    if (out.failed()) outcome.status = ResultsStatus::failed;
    return outcome;
}

ResultsOutcome saveResults(const std::string& path, std::string_view name, Circuit& circuit, Settings& settings,
                           ProgramState& state, const ResultsProgressCallback& progress) {
    AtomicFile file(path);
    const ResultsSink sink = [&file](std::string_view bytes) {
        file.write(bytes);
        return file.ok();
    };
    ResultsOutcome outcome = writeResults(sink, name, circuit, settings, state, progress);
    const bool complete = outcome.status == ResultsStatus::written || outcome.status == ResultsStatus::stopped;
    if (complete && !file.commit()) outcome.status = ResultsStatus::failed;
    return outcome;
}

}  // namespace tirenka
