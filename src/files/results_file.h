#pragma once
// The results file: the analysis node's response over a linear sweep from F1 in steps
// of STEP up to F2, as a text table for use outside the program. Lines end in CR LF:
// the name, an empty line, the column header, one data line per point, an empty line
// and "Fim"/"End".
//
// What the table holds when the analysis cannot give a point:
// - too many nodes: no data line at all; the table is completed as usual;
// - a singular system at a point: no data line for that point; the sweep goes on;
// - an invalid transformer or a parameter that divides by zero: the sweep stops at that
//   point; the lines before it stay and the table is completed as usual.
// The outcome says which happened, for the caller's message.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/analysis_outcome.h"
#include "circuit/circuit.h"
#include "core/program_state.h"
#include "core/settings.h"

namespace tirenka {

// After each frequency point: how many are done, and the share the progress display
// shows then (never above 99). Returning false stops the sweep before the next point;
// the table is still completed.
struct ResultsProgress {
    std::int64_t pointsDone = 0;
    double percent = 0;
};
using ResultsProgressCallback = std::function<bool(const ResultsProgress&)>;

// Takes the table's bytes in order; false when they could not be written.
using ResultsSink = std::function<bool(std::string_view)>;

enum class ResultsStatus {
    written,  // the sweep reached F2
    stopped,  // the progress callback or an analysis failure ended the sweep early
    failed,   // the bytes could not be written ("Save error"); a file keeps what it held
    refused,  // the settings give no sweep ("Invalid data"); nothing was written
};

struct ResultsOutcome {
    ResultsStatus status = ResultsStatus::written;
    bool tooManyNodes = false;  // no point was analysed
    bool nodesChanged = false;  // the analysis node named no node and is 1 again
    bool referenceMissing = false;  // a ratio to no node of the circuit: no point analysed
    // Solved, or the invalid transformer or parameter, with its element, that stopped it.
    AnalysisOutcome analysis;
    std::int64_t singularPoints = 0;  // points left out for a singular system
    double firstSingularFrequency = 0;
};

// F1 < F2 and STEP > 0; nothing else is needed of a linear sweep.
bool resultsSweepUsable(const Settings& settings);

// The data lines a usable sweep writes at most (points left out for a singular system
// or a stop write fewer); a double, since the settings may ask for more than any integer.
double resultsLineCount(const Settings& settings);

// Writes the table of the Circuit under `name` (code page 860, the name line). Numbers
// the nodes and rebuilds the netlist first, like every analysis; may set the analysis
// node back to 1 (see `nodesChanged`).
ResultsOutcome writeResults(const ResultsSink& sink, std::string_view name, Circuit& circuit, Settings& settings,
                            ProgramState& state, const ResultsProgressCallback& progress = {});

// The same table as the file at `path`, which is replaced only once the table is
// complete.
ResultsOutcome saveResults(const std::string& path, std::string_view name, Circuit& circuit, Settings& settings,
                           ProgramState& state, const ResultsProgressCallback& progress = {});

}  // namespace tirenka
