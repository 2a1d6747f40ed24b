#include "analysis/poles/pole_zero_analysis.h"

#include <cmath>

#include "analysis/poles/circuit_pencil.h"
#include "analysis/poles/finite_eigenvalues.h"
#include "analysis/poles/pencil_balance.h"
#include "analysis/poles/root_list.h"
#include "analysis/poles/root_polish.h"
#include "analysis/poles/transfer_gain.h"
#include "analysis/singular_cause.h"
#include "analysis/test_current.h"

namespace tirenka {

namespace {

using Eigen::MatrixXd;
using Status = FiniteEigenvalues::Status;

struct Roots {
    Status status = Status::found;
    std::vector<std::complex<double>> values;  // rad/s, as the QZ step gives them
    double frequency = 1;                      // the pencil's characteristic frequency, rad/s

    // With rounding taken off, and with scattered multiple roots gathered when asked.
    std::vector<Complex> cleaned(bool gather) const {
        std::vector<Complex> out;
        for (std::complex<double> v : gather ? gatherMultipleRoots(values, frequency) : values)
            out.push_back(cleanRoot(v, frequency));
        return out;
    }
};

Roots pencilRoots(const MatrixXd& g, const MatrixXd& c) {
    const BalancedPencil balanced = balancePencil(g, c);
    FiniteEigenvalues found = finiteEigenvalues(balanced.g, balanced.c);
    polishRoots(balanced.g, balanced.c, found.values);
    Roots roots{found.status, {}, balanced.frequency};
    for (std::complex<double> v : found.values) roots.values.push_back(v * balanced.frequency);
    return roots;
}

// The pencil with the input column and the row that reads unknown `output` around it:
// its determinant is det(G + s C) times the output's H, up to sign.
Roots borderedRoots(const CircuitPencil& p, int output) {
    const Eigen::Index n = p.size();
    MatrixXd g = MatrixXd::Zero(n + 1, n + 1), c = MatrixXd::Zero(n + 1, n + 1);
    g.topLeftCorner(n, n) = p.g;
    g.topRightCorner(n, 1) = p.input;
    g(n, output - 1) = 1;
    c.topLeftCorner(n, n) = p.c;
    return pencilRoots(g, c);
}

PoleZeros fittedRoots(const Netlist& netlist, const QuantityChoice& choice, const Roots& denominator,
                      const Roots& numerator, bool gather) {
    Cancellation c = cancelCommonRoots(denominator.cleaned(gather), numerator.cleaned(gather));
    PoleZeros out{PoleZeroStatus::exact, std::move(c.poles), std::move(c.zeros), std::move(c.cancelled), {}};
    const GainFit fit = fitGain(netlist, choice, {out.poles, out.zeros, out.cancelled}, denominator.frequency);
    out.gain = fit.gain;
    if (!fit.agrees || denominator.status != Status::found || numerator.status != Status::found)
        out.status = PoleZeroStatus::inexact;
    return out;
}

// Multiple roots gathered where the solver agrees, else as found: roots that lie close
// without being one are left apart.
PoleZeros rootsWithGain(const Netlist& netlist, const QuantityChoice& choice, const Roots& denominator,
                        const Roots& numerator) {
    PoleZeros gathered = fittedRoots(netlist, choice, denominator, numerator, true);
    if (gathered.status == PoleZeroStatus::exact) return gathered;
    PoleZeros plain = fittedRoots(netlist, choice, denominator, numerator, false);
    return plain.status == PoleZeroStatus::exact ? plain : gathered;
}

}  // namespace

PoleZeroAnalysis analysePoleZeros(const Netlist& netlist, const QuantityChoice& choice) {
    const bool impedance = choice.quantity == PlotQuantity::impedance;
    if (!impedance && !hasIndependentSource(netlist)) return {{AnalysisStatus::noSource, {}}, {}};
    if (choice.node < 1 || choice.node > netlist.nodeCount || !referenceUsable(choice, netlist.nodeCount))
        return {AnalysisOutcome::singular(), {}};
    CircuitPencil pencil;
    const AnalysisOutcome built = buildPencil(impedance ? testCurrentNetlist(netlist, choice.node) : netlist, pencil);
    if (!built.solved()) return {built, {}};
    const Roots circuit = pencilRoots(pencil.g, pencil.c);
    if (circuit.status == Status::singularPencil) return {singularCause(netlist), {}};
    const Roots numerator = borderedRoots(pencil, choice.node);
    if (numerator.status == Status::singularPencil) return {{}, PoleZeros{PoleZeroStatus::identicallyZero, {}, {}, {}, {}}};
    if (choice.quantity != PlotQuantity::ratio) return {{}, rootsWithGain(netlist, choice, circuit, numerator)};
    // No gain can be read from a reference node that stands still at every frequency.
    const Roots reference = borderedRoots(pencil, choice.reference);
    if (reference.status == Status::singularPencil) return {AnalysisOutcome::singular(), {}};
    return {{}, rootsWithGain(netlist, choice, reference, numerator)};
}

double naturalFrequency(Complex root) { return std::hypot(root.re, root.im); }

std::optional<double> qualityFactor(Complex root) {
    if (root.im == 0) return std::nullopt;
    if (root.re == 0) return HUGE_VAL;  // not -inf from -0
    return naturalFrequency(root) / (-2 * root.re);
}

}  // namespace tirenka
