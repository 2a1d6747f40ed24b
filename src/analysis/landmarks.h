#pragma once
// The landmarks of the analysis node's response over F1..F2, computed exactly from the
// solver: the peak, the half-power band, the unity-gain crossings with their phase
// margins and the -180 degree crossings with their gain margins. Frequencies are in the
// user's unit; the phase is continuous: at F1 in (-180, 180], then followed without
// turns of 360 degrees.
#include <optional>
#include <vector>

#include "analysis/response_trace.h"
#include "analysis/solver/sweep_solver.h"
#include "core/settings.h"

namespace tirenka {

struct Peak {
    double frequency = 0;
    double module = 0;
    double db = 0;
    double phase = 0;
};

// The crossings of peak / sqrt(2) nearest the peak on either side.
struct HalfPowerBand {
    std::optional<double> low;
    std::optional<double> high;
    std::optional<double> bandwidth;  // high - low; high alone when the peak lies at F1
    std::optional<double> center;     // sqrt(low x high)
    std::optional<double> q;          // center / bandwidth
};

struct UnityGainCrossing {
    double frequency = 0;
    double phase = 0;
    double phaseMargin = 0;  // 180 + phase
};

struct PhaseCrossover {
    double frequency = 0;
    double module = 0;
    double db = 0;
    double gainMargin = 0;  // -db
};

struct Landmarks {
    Peak peak;
    HalfPowerBand halfPower;
    std::vector<UnityGainCrossing> unityGain;  // ascending
    std::vector<PhaseCrossover> phaseCrossover;  // ascending
};

struct LandmarkSearch {
    AnalysisOutcome outcome;  // singular when no frequency of the range had an answer
    std::optional<Landmarks> landmarks;
};

// Precondition: 0 <= F1 < F2, both finite.
LandmarkSearch findLandmarks(const ResponseProbe& probe, double f1, double f2);

// A range the search can walk and the plot can show: 0 <= F1 < F2 with an angular F2
// the real type holds, and F1 > 0 on a logarithmic axis.
bool landmarkRangeUsable(const Settings& settings);

// The analysis node of the netlist over the settings' F1..F2, in their unit.
// Precondition: landmarkRangeUsable(settings).
LandmarkSearch findLandmarks(SweepSolver& solver, const Netlist& netlist, const Settings& settings);

}  // namespace tirenka
