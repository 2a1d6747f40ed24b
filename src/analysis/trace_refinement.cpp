#include "analysis/trace_refinement.h"

#include <algorithm>
#include <cmath>

namespace tirenka {

namespace {

constexpr double CrossingTolerance = 1e-10;
// The peak is flat: its frequency is settled long before its module is.
constexpr double PeakFrequencyTolerance = 1e-7;
constexpr double PeakModuleTolerance = 1e-13;
constexpr double Collapsed = 1e-15;
constexpr int MostSteps = 200;  // far beyond what either tolerance takes
const double GoldenSection = (3 - std::sqrt(5.0)) / 2;

bool negative(double v) { return v < 0; }

bool narrow(double a, double b, double tolerance) { return b - a <= tolerance * std::max(std::abs(a), std::abs(b)); }

}  // namespace

// Regula falsi with the Illinois halving, and a bisection after any step that did not
// halve the bracket, so the bracket shrinks at least geometrically.
std::optional<TracePoint> refineCrossing(const ResponseTrace& trace, TracePoint a, TracePoint b,
                                         const CrossingValue& value) {
    double va = value(a);
    double vb = value(b);
    int kept = 0;  // -1: a was kept last step, +1: b was
    bool bisect = false;
    for (int step = 0; step < MostSteps && !narrow(a.frequency, b.frequency, CrossingTolerance); ++step) {
        const double width = b.frequency - a.frequency;
        double f = bisect ? a.frequency + width / 2 : (a.frequency * vb - b.frequency * va) / (vb - va);
        if (!(f > a.frequency && f < b.frequency)) f = a.frequency + width / 2;
        const TracePoint& near = f - a.frequency < b.frequency - f ? a : b;
        const std::optional<TracePoint> m = trace.probeNear(f, near);
        if (!m) return std::nullopt;
        const double vm = value(*m);
        if (negative(vm) == negative(vb)) {
            b = *m;
            vb = vm;
            if (kept == -1) va /= 2;
            kept = -1;
        } else {
            a = *m;
            va = vm;
            if (kept == 1) vb /= 2;
            kept = 1;
        }
        bisect = b.frequency - a.frequency > width / 2;
    }
    return std::abs(va) < std::abs(vb) ? a : b;
}

// Golden-section search of the module; a frequency without an answer counts as lowest.
TracePoint refinePeak(const ResponseTrace& trace, std::size_t index) {
    const std::vector<TracePoint>& points = trace.points();
    const TracePoint centre = points[index];
    const bool hasLeft = index > 0 && points[index - 1].solved;
    const bool hasRight = index + 1 < points.size() && points[index + 1].solved;
    double a = hasLeft ? points[index - 1].frequency : centre.frequency;
    double b = hasRight ? points[index + 1].frequency : centre.frequency;
    TracePoint best = centre;
    const auto probe = [&](double f) {
        const std::optional<TracePoint> p = trace.probeNear(f, centre);
        if (p && p->module > best.module) best = *p;
        return p ? p->module : -1.0;
    };
    double x1 = a + GoldenSection * (b - a);
    double x2 = b - GoldenSection * (b - a);
    double m1 = probe(x1);
    double m2 = probe(x2);
    const auto settled = [&] {
        const bool flat = std::abs(m1 - m2) <= PeakModuleTolerance * std::max(m1, m2);
        return narrow(a, b, Collapsed) || (flat && narrow(a, b, PeakFrequencyTolerance));
    };
    for (int step = 0; step < MostSteps && !settled(); ++step) {
        if (m1 < m2) {
            a = x1;
            x1 = x2;
            m1 = m2;
            x2 = b - GoldenSection * (b - a);
            m2 = probe(x2);
        } else {
            b = x2;
            x2 = x1;
            m2 = m1;
            x1 = a + GoldenSection * (b - a);
            m1 = probe(x1);
        }
    }
    return best;
}

}  // namespace tirenka
