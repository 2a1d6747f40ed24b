/*
 * SweepProducer keeps references to a solver, a netlist and settings, so all three must outlive
 * it. at() solves one frequency with solveChosen. run() asks the grid for point k, solves it and
 * hands it to the consumer. It stops when the grid has no point k or the consumer returns false.
 * Grids are closures that compute each frequency from its index alone, and successive points share
 * the solver's plan.
 */
#include "analysis/sweep_producer.h"

#include <cmath>
#include <limits>

#include "analysis/point_analysis.h"

namespace tirenka {

SweepProducer::SweepProducer(SweepSolver& solver, const Netlist& netlist, const Settings& settings, bool withDelay)
    : solver_(solver), netlist_(netlist), settings_(settings), withDelay_(withDelay) {}

SweepPoint SweepProducer::at(double frequency) const {
    SweepPoint point;
    point.frequency = frequency;
    point.angular = angularFrequency(frequency, settings_.frequencyUnit);
    double delay = 0;
    point.outcome = solveChosen(solver_, netlist_, settings_, frequency, point.response, withDelay_ ? &delay : nullptr);
    // The delay is left unset for a point that did not solve.
    if (withDelay_ && point.solved()) point.delay = delay;
    return point;
}

void SweepProducer::run(const SweepGrid& grid, const SweepConsumer& consumer) const {
    for (std::int64_t k = 0; k < std::numeric_limits<std::int64_t>::max(); ++k) {
        const std::optional<double> f = grid(k);
        if (!f || !consumer(at(*f))) return;
    }
}

SweepGrid steppedGrid(double f1, double f2, double step) {
    return [=](std::int64_t k) -> std::optional<double> {
        // Computed directly from k: for f1 = 10 and step 0.1, k = 3 gives 10.3.
        const double f = f1 + static_cast<double>(k) * step;
        if (f > f2) return std::nullopt;
        return f;
    };
}

SweepGrid spacedGrid(double f1, double f2, std::int64_t count, bool logarithmic) {
    return [=](std::int64_t k) -> std::optional<double> {
        if (k >= count) return std::nullopt;
        // The ends are returned exactly instead of through pow, which could round them off.
        if (k == 0 || count == 1) return f1;
        if (k == count - 1) return f2;
        const double share = static_cast<double>(k) / static_cast<double>(count - 1);
        // For f1 = 10, f2 = 1000 and count 3, k = 1 gives share 0.5 and 10 x 100^0.5 = 100.
        if (logarithmic) return f1 * std::pow(f2 / f1, share);
        return f1 + (f2 - f1) * share;
    };
}

}  // namespace tirenka
