/*
 * Writes the results table through a sink. writeResults emits the name, an empty line and the
 * header, then has startSweep number the circuit; sweepPoints solves each grid point and emits its
 * data line, and an empty line and the end line close the table. One TableWriter takes every line
 * and latches the first failed write. saveResults points the sink at an AtomicFile and commits
 * only a table that was written or stopped.
 */
#include "files/results_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/analysis_setup.h"
#include "analysis/continuous_phase.h"
#include "analysis/point_analysis.h"
#include "analysis/sweep_producer.h"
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
        // Once a write fails every later line is dropped, so nothing is written after a gap in the
        // file.
        failed_ = !sink_(bytes);
        return !failed_;
    }
    bool failed() const { return failed_; }

private:
    const ResultsSink& sink_;
    bool failed_ = false;
};

void noteSingularPoint(ResultsOutcome& outcome, double frequency) {
    // Post-increment: only the first singular point, met while the count is zero, records its
    // frequency; later ones are only counted.
    if (outcome.singularPoints++ == 0) outcome.firstSingularFrequency = frequency;
}

// The points F1 + k x STEP not above F2, each solved and written as it comes.
void sweepPoints(TableWriter& out, const Netlist& netlist, const Settings& settings, ProgramState& state,
                 const ResultsProgressCallback& progress, ResultsOutcome& outcome) {
    const double f1 = settings.initialFrequency, f2 = settings.finalFrequency, step = settings.frequencyStep;
    // Counts steps, not points: F1 = 0, F2 = 10, STEP = 1 gives 10 while 11 points come, and the
    // cap at 99 absorbs the overshoot.
    const double total = (f2 - f1) / step;
    SweepSolver solver;
    const bool withDelay = settings.phaseGraph == PhaseGraph::groupDelay;
    const bool continuous = settings.phaseGraph == PhaseGraph::continuousPhase;
    PhaseFollower follower;
    std::int64_t done = 0;
    const SweepProducer producer(solver, netlist, settings, withDelay);
    producer.run(steppedGrid(f1, f2, step), [&](const SweepPoint& point) {
        // Set at every point, so after the sweep it tells whether the last point handled was
        // singular.
        state.singularSystem = point.outcome.singularSystem();
        if (point.outcome.singularSystem()) {
            noteSingularPoint(outcome, point.frequency);
        } else if (!point.solved()) {
            outcome.analysis = point.outcome;
            outcome.status = ResultsStatus::stopped;
            return false;
        } else {
            NodeResponse response = point.response;
            if (continuous) response.phase = follower.next(response.phase);
            // A failed write ends the sweep; writeResults then sees the writer's failure and sets
            // the status.
            if (!out.line(resultsDataLine(point.frequency, response, point.delay))) return false;
        }
        // Singular points advance the progress too, since done grows for every point that does not
        // stop the sweep.
        const double percent = std::min(99.0, static_cast<double>(++done) / total * 100);
        if (progress && !progress({done, percent})) {
            outcome.status = ResultsStatus::stopped;
            return false;
        }
        return true;
    });
}

}  // namespace

bool resultsSweepUsable(const Settings& settings) {
    return settings.initialFrequency < settings.finalFrequency && settings.frequencyStep > 0;
}

double resultsLineCount(const Settings& settings) {
    // An unusable sweep counts no lines; otherwise F1 = 0, F2 = 10, STEP = 3 gives floor(3.33) + 1
    // = 4 lines, at 0, 3, 6 and 9.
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
    // When the opening lines already failed, no sweep is started and the circuit is not numbered.
    if (!out.failed()) {
        const SweepStart start = startSweep(circuit, settings, state);
        outcome.tooManyNodes = start.tooManyNodes();
        outcome.nodesChanged = start.nodesChanged;
        // A ratio to a node the circuit lacks has no point at all: the table stays
        // empty and the caller says "Invalid data".
        outcome.referenceMissing = start.referenceMissing;
        if (start.usable()) sweepPoints(out, *start.netlist, settings, state, progress, outcome);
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
    // A refused or failed outcome is never committed, so the file at path keeps what it held.
    const bool complete = outcome.status == ResultsStatus::written || outcome.status == ResultsStatus::stopped;
    if (complete && !file.commit()) outcome.status = ResultsStatus::failed;
    return outcome;
}

}  // namespace tirenka
