#pragma once
// The response of the analysis node sampled densely over a frequency range, with the
// phase followed without turns and extra points wherever the curve moves fast, so that
// every crossing between two neighbouring points can be bracketed and refined.
#include <functional>
#include <optional>
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/solver/solver.h"

namespace tirenka {

// Solves the analysis node at a frequency in the user's unit.
using ResponseProbe = std::function<AnalysisOutcome(double frequency, NodeResponse& response)>;

struct TracePoint {
    double frequency = 0;
    bool solved = false;  // false: the system had no answer at this frequency
    double module = 0;
    double phase = 0;  // continuous, degrees
};

class ResponseTrace {
public:
    explicit ResponseTrace(const ResponseProbe& probe) : probe_(probe) {}

    // Samples F1..F2 (0 <= F1 < F2). A frequency where the system is singular is kept as
    // an unsolved point and sampling goes on; any other failure ends it and is returned.
    AnalysisOutcome sample(double f1, double f2);

    const std::vector<TracePoint>& points() const { return points_; }

    // The response at f with its phase followed from `neighbour` (a solved point near
    // f); nothing when the system has no answer there.
    std::optional<TracePoint> probeNear(double f, const TracePoint& neighbour) const;

    // Puts a solved point of the range among the samples, in frequency order; its index.
    std::size_t insert(const TracePoint& point);

private:
    struct Raw {
        double frequency = 0;
        AnalysisOutcome outcome;
        NodeResponse response;
    };
    Raw solve(double f) const;
    bool extendTo(const Raw& next, int depth);
    const TracePoint* lastSolved() const;

    const ResponseProbe& probe_;
    std::vector<TracePoint> points_;
    AnalysisOutcome failure_;
};

}  // namespace tirenka
