#pragma once
// The exported table: the chosen quantity at every frequency of a grid, as CSV lines
// (see table_lines.h) ending in CR LF. A consumer of the sweep's points.
#include <cstdint>
#include <string>

#include "analysis/analysis_outcome.h"
#include "analysis/netlist.h"
#include "analysis/sweep_producer.h"
#include "core/settings.h"
#include "files/results_file.h"

namespace tirenka {

struct TableOutcome {
    bool failed = false;      // the bytes could not be written
    AnalysisOutcome analysis;  // solved, or the failure that ended the table at its point
    std::int64_t singularPoints = 0;  // rows left empty
};

// The header and one row per frequency of `grid`. A point singular at its frequency is a
// row with the frequency alone; any other failure ends the table after the rows before it.
TableOutcome writeTable(const ResultsSink& sink, const Netlist& netlist, const Settings& settings,
                        const SweepGrid& grid);

// The same table as the file at `path`, replaced only once the table is complete.
TableOutcome saveTable(const std::string& path, const Netlist& netlist, const Settings& settings,
                       const SweepGrid& grid);

}  // namespace tirenka
