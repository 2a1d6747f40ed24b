// "spice": the small-signal circuit as an ngspice netlist, with an AC sweep over the
// file's F1..F2 as dense as the plot's 551 columns.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "analysis/point_analysis.h"
#include "analysis/spice_export.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "cli/standard_output.h"
#include "analysis/analysis_setup.h"
#include "core/text_entries.h"

namespace tirenka::cli {

namespace {

constexpr int PlotSteps = 550;
// Beyond this many points a decade, ngspice is asked for a sweep narrower than useful.
constexpr int MostPointsPerDecade = 10000;

// Straight from the unit: through the angular frequency and back, a large F2 overflowed.
double hertz(double frequency, FrequencyUnit unit) {
    return unit == FrequencyUnit::hertz ? frequency : frequency / angularFrequency(1, FrequencyUnit::hertz);
}

// Nothing for ranges the sweep cannot use: F1 >= F2, a negative F1, F1 = 0 on a
// logarithmic axis, an F2 whose angular frequency is beyond the largest double (ngspice
// works with it, and would compute nothing).
std::optional<SpiceSweep> acSweep(const Settings& settings) {
    const double f1 = hertz(settings.initialFrequency, settings.frequencyUnit);
    const double f2 = hertz(settings.finalFrequency, settings.frequencyUnit);
    if (!(f1 < f2) || f1 < 0) return std::nullopt;
    if (!std::isfinite(angularFrequency(settings.finalFrequency, settings.frequencyUnit))) return std::nullopt;
    if (settings.frequencyAxis == AxisScale::linear) return SpiceSweep::linear(f1, f2, PlotSteps + 1);
    if (f1 == 0) return std::nullopt;
    const double perDecade = std::ceil(PlotSteps / std::log10(f2 / f1));
    return SpiceSweep::decade(f1, f2, static_cast<int>(std::clamp(perDecade, 1.0, double{MostPointsPerDecade})));
}

}  // namespace

ExitStatus runSpice(BatchCircuit& batch, const CliArguments& arguments) {
    const std::optional<Netlist> netlist = numberedNetlist(batch.circuit, batch.state);
    if (!netlist) return analysisFailure(messageText(messageEntry::TooManyNodes));
    const std::optional<SpiceSweep> sweep = acSweep(batch.settings);
    if (!sweep) return analysisFailure(messageText(messageEntry::InvalidData));
    writeOutput(exportSpice(*netlist, *sweep, std::filesystem::path(arguments.circuitPath).stem().string()));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
