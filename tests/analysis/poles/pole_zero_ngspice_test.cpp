// The roots against ngspice's .pz on the exported netlist, where its root search is
// reliable. It does not cancel, so a pair we list as cancelled is one of its poles and
// one of its zeros; it prints twelve digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "analysis/ngspice_runner.h"
#include "analysis/poles/pole_zero_analysis.h"
#include "analysis/spice_export.h"
#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

constexpr double Tolerance = 1e-6;

struct SpiceRoots {
    std::vector<Complex> poles;
    std::vector<Complex> zeros;
};

// The node of the first voltage source, which drives each reference circuit.
int sourceNode(const Netlist& netlist) {
    for (const NetEntry& e : netlist.entries)
        if (e.kind == ComponentKind::VoltageSource) return e.node[0];
    return 1;
}

// The deck with ".pz source 0 n 0 vol pz" in place of its sweep.
std::string poleZeroDeck(const Netlist& netlist, int node, const std::string& name) {
    std::string deck = test::withoutControlBlock(exportSpice(netlist, SpiceSweep::decade(1, 10, 1), name));
    const std::string pz = ".pz " + std::to_string(sourceNode(netlist)) + " 0 " + std::to_string(node) + " 0 vol pz";
    deck = std::regex_replace(deck, std::regex("\n\\.ac [^\n]*"), "\n" + pz);
    return std::regex_replace(deck, std::regex("\n\\.end\n"), "\n.control\nset numdgt=12\nrun\nprint all\n.endc\n.end\n");
}

SpiceRoots spiceRoots(const std::string& out) {
    SpiceRoots roots;
    const std::regex line("(pole|zero)\\(\\d+\\) = ([-+.0-9e]+),([-+.0-9e]+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        const Complex r{std::stod((*it)[2]), std::stod((*it)[3])};
        ((*it)[1] == "pole" ? roots.poles : roots.zeros).push_back(r);
    }
    return roots;
}

// Each of ngspice's roots matched to one of ours.
void expectSameRoots(std::vector<Complex> ours, const std::vector<Complex>& spice, const std::string& what) {
    ASSERT_EQ(ours.size(), spice.size()) << what;
    for (Complex s : spice) {
        const auto nearest = std::min_element(ours.begin(), ours.end(), [&](Complex a, Complex b) {
            return std::hypot(a.re - s.re, a.im - s.im) < std::hypot(b.re - s.re, b.im - s.im);
        });
        const double scale = std::max(std::hypot(s.re, s.im), 1.0);
        EXPECT_LE(std::hypot(nearest->re - s.re, nearest->im - s.im), Tolerance * scale)
            << what << ": ngspice " << s.re << " " << s.im << ", ours " << nearest->re << " " << nearest->im;
        ours.erase(nearest);
    }
}

class PoleZeroAgainstNgspice : public testing::TestWithParam<test::ReferenceCircuit> {};

TEST_P(PoleZeroAgainstNgspice, RootsOfTheLastNodeAgree) {
    const Netlist netlist = GetParam().netlist();
    const int node = netlist.nodeCount;
    const test::BatchRun run = test::runNgspiceBatch(poleZeroDeck(netlist, node, GetParam().title), GetParam().title);
    // ngspice ends .pz runs with status 1 ("no simulations run" of the control block's
    // own): what counts is the roots it printed.
    const SpiceRoots spice = spiceRoots(run.out);
    ASSERT_FALSE(spice.poles.empty()) << run.out << run.err;
    const PoleZeroAnalysis a = analysePoleZeros(netlist, {PlotQuantity::voltage, node, 1});
    ASSERT_TRUE(a.result);
    std::vector<Complex> poles = a.result->poles, zeros = a.result->zeros;
    poles.insert(poles.end(), a.result->cancelled.begin(), a.result->cancelled.end());
    zeros.insert(zeros.end(), a.result->cancelled.begin(), a.result->cancelled.end());
    expectSameRoots(poles, spice.poles, std::string(GetParam().title) + " poles");
    expectSameRoots(zeros, spice.zeros, std::string(GetParam().title) + " zeros");
}

// Two are left out. Where the deck has a single root, ngspice prints it unnamed ("all =
// ..."), so the gyrator's node 5 cannot be read; and for windings coupled beyond k = 1 its
// search reports eight poles of a circuit of four inductors (ours hold the identity there).
std::vector<test::ReferenceCircuit> reliableCircuits() {
    std::vector<test::ReferenceCircuit> kept;
    for (const test::ReferenceCircuit& c : test::referenceCircuits())
        if (std::string(c.title) != "GyratorMakesAnInductor" &&
            std::string(c.title) != "TransformersWithoutACouplingCoefficient")
            kept.push_back(c);
    return kept;
}

INSTANTIATE_TEST_SUITE_P(ReferenceCircuits, PoleZeroAgainstNgspice, testing::ValuesIn(reliableCircuits()),
                         [](const testing::TestParamInfo<test::ReferenceCircuit>& info) { return info.param.title; });

}  // namespace
}  // namespace tirenka
