#pragma once
// A sweep as values: the producer solves each frequency of a grid into a point (the
// frequency, the chosen quantity, the group delay when asked, the outcome) and hands it
// to a consumer, which draws it, writes it or keeps it. Nothing here draws.
#include <cstdint>
#include <functional>
#include <optional>

#include "analysis/analysis_outcome.h"
#include "analysis/netlist.h"
#include "analysis/solver/solver.h"
#include "analysis/solver/sweep_solver.h"
#include "core/settings.h"

namespace tirenka {

struct SweepPoint {
    double frequency = 0;  // in the settings' unit
    double angular = 0;    // rad/s: what was solved
    AnalysisOutcome outcome;
    NodeResponse response;        // when the outcome is solved
    std::optional<double> delay;  // seconds, when asked for and solved

    bool solved() const { return outcome.solved(); }
};

// The frequency of point k of a grid, in the settings' unit; nothing past its end.
using SweepGrid = std::function<std::optional<double>(std::int64_t k)>;

// Takes each point in grid order; false stops the sweep before the next one.
using SweepConsumer = std::function<bool(const SweepPoint&)>;

class SweepProducer {
public:
    // The quantity the settings choose; the group delay too when `withDelay`.
    SweepProducer(SweepSolver& solver, const Netlist& netlist, const Settings& settings, bool withDelay);

    SweepPoint at(double frequency) const;

    // The points of the grid, in order, each handed over as soon as it is solved.
    void run(const SweepGrid& grid, const SweepConsumer& consumer) const;

private:
    SweepSolver& solver_;
    const Netlist& netlist_;
    const Settings& settings_;
    const bool withDelay_;
};

// F1 + k x STEP while not above F2: computed from k each time, since a running sum would
// drift off the steps and could lose the last point.
SweepGrid steppedGrid(double f1, double f2, double step);

// `count` points from F1 to F2 inclusive, evenly spaced on a logarithmic or linear axis
// (a single point stands at F1). A logarithmic grid needs F1 > 0.
SweepGrid spacedGrid(double f1, double f2, std::int64_t count, bool logarithmic);

}  // namespace tirenka
