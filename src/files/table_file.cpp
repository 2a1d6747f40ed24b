#include "files/table_file.h"

#include "analysis/continuous_phase.h"
#include "files/atomic_file.h"
#include "files/file_text.h"
#include "files/table_lines.h"

namespace tirenka {

TableOutcome writeTable(const ResultsSink& sink, const Netlist& netlist, const Settings& settings,
                        const SweepGrid& grid) {
    TableOutcome outcome;
    const auto line = [&](const std::string& text) {
        outcome.failed = !sink(text + std::string(LineEnd));
        return !outcome.failed;
    };
    if (!line(tableHeaderLine(settings.frequencyUnit))) return outcome;
    // The values as the specific frequency gives them; the delay asks more of a point (a
    // response that is not zero), so it comes from a producer of its own and is left out
    // where it does not exist rather than taking the point's values with it.
    SweepSolver valueSolver, delaySolver;
    const SweepProducer values(valueSolver, netlist, settings, false);
    const SweepProducer delays(delaySolver, netlist, settings, true);
    PhaseFollower follower;
    values.run(grid, [&](const SweepPoint& point) {
        if (point.outcome.singularSystem()) {
            ++outcome.singularPoints;
            return line(tableRow(point.frequency, std::nullopt));
        }
        if (!point.solved()) {
            outcome.analysis = point.outcome;
            return false;
        }
        const TableValues row{point.response, follower.next(point.response.phase), delays.at(point.frequency).delay};
        return line(tableRow(point.frequency, row));
    });
    return outcome;
}

TableOutcome saveTable(const std::string& path, const Netlist& netlist, const Settings& settings,
                       const SweepGrid& grid) {
    AtomicFile file(path);
    const ResultsSink sink = [&file](std::string_view bytes) {
        file.write(bytes);
        return file.ok();
    };
    TableOutcome outcome = writeTable(sink, netlist, settings, grid);
    if (!outcome.failed && !file.commit()) outcome.failed = true;
    return outcome;
}

}  // namespace tirenka
