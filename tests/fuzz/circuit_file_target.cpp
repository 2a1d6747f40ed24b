// Bytes as a circuit file, through what the batch tool does with one: the reader, node
// numbering, the netlist, the circuit, netlist and SPICE texts, solves and results lines,
// poles and zeros. A saved circuit must read back as the same circuit and save again to
// the same bytes; poles and zeros said to be exact must give the solved response.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "analysis/analysis_setup.h"
#include "analysis/point_analysis.h"
#include "analysis/poles/pole_zero_analysis.h"
#include "analysis/poles/transfer_gain.h"
#include "analysis/solver/complex_matrix.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/spice_sweep.h"
#include "files/circuit_file_save.h"
#include "files/circuit_reader.h"
#include "files/results_lines.h"
#include "fuzz_check.h"

namespace tirenka {
namespace {

using fuzz::require;

// Invalid data is answered as the batch tool answers it, without the warning.
class QuietReadHost : public SettingsReadHost {
public:
    using SettingsReadHost::SettingsReadHost;
    InvalidDataChoice onInvalidData(const InvalidDataReport&) override { return InvalidDataChoice::continueReading; }
};

struct Loaded {
    Circuit circuit;
    Settings settings;
    ProgramState state;
    LoadResult result;
};

void read(const std::string& bytes, Loaded& loaded) {
    const FileBytes file{bytes};
    QuietReadHost host(loaded.settings, loaded.state);
    loaded.result = CircuitReader(file, loaded.circuit, loaded.settings, loaded.state, host).read();
}

// A number ngspice cannot use, past each line's first word (an element's name, which a
// file may spell as it likes); comment lines are left out.
bool mentionsNonFinite(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '*') continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        while (words >> word)
            if (word.find("inf") != std::string::npos || word.find("nan") != std::string::npos) return true;
    }
    return false;
}

void checkSpice(const Netlist& netlist, const Settings& settings) {
    const std::optional<SpiceSweep> sweep = plotSpiceSweep(settings);
    if (!sweep) return;
    const std::string spice = exportSpice(netlist, *sweep, "FUZZ");
    require(!mentionsNonFinite(spice), "the SPICE netlist holds only finite numbers", spice);
    // The deck of the file's own quantity, where its nodes are nodes of the circuit.
    const QuantityChoice choice = QuantityChoice::of(settings);
    if (choice.node < 1 || choice.node > netlist.nodeCount || !referenceUsable(choice, netlist.nodeCount)) return;
    const std::string chosen = exportSpice(netlist, *sweep, "FUZZ", choice);
    require(!mentionsNonFinite(chosen), "the SPICE netlist of the quantity holds only finite numbers", chosen);
}

void solveAndTabulate(const Netlist& netlist, const Settings& settings) {
    const double frequencies[] = {settings.initialFrequency, settings.finalFrequency,
                                  (settings.initialFrequency + settings.finalFrequency) / 2,
                                  settings.specificFrequency, 0, 1};
    SweepSolver solver;
    std::string table = resultsHeaderLine(settings);
    int lines = 0;
    for (double f : frequencies) {
        NodeResponse response;
        double delay = 0;
        const AnalysisOutcome outcome = solveChosen(solver, netlist, settings, f, response, &delay);
        if (outcome.solved() && lines++ < 4) table += resultsDataLine(f, response, delay);
    }
    table += resultsEndLine(settings.language);
}

// Between the frequencies the analysis checked itself at, away from every root, K prod /
// prod is the solved H wherever the answer was exact and K a double. Loosely: on a
// degenerate circuit (a transformer winding shorted, at a fraction of a rad/s) the solver
// itself strays by 1e-4 from a response the roots give exactly, while roots that are
// wrong miss by far more.
void checkPoleZero(const Netlist& netlist, const Settings& settings) {
    const QuantityChoice choice = QuantityChoice::of(settings);
    if (choice.node < 1 || choice.node > netlist.nodeCount || !referenceUsable(choice, netlist.nodeCount)) return;
    const PoleZeroAnalysis a = analysePoleZeros(netlist, choice);
    if (!a.result || a.result->status != PoleZeroStatus::exact || !a.result->gain) return;
    const TransferRoots roots{a.result->poles, a.result->zeros, a.result->cancelled};
    ComplexMatrix matrix;
    for (double checked : gainCheckFrequencies(roots, 1)) {
        const double omega = checked * 1.19;
        const auto near = [&](const std::vector<Complex>& list) {
            return std::any_of(list.begin(), list.end(),
                               [&](Complex r) { return std::hypot(r.re, omega - r.im) < 0.05 * omega; });
        };
        if (near(roots.poles) || near(roots.zeros) || near(roots.avoided)) continue;
        NodeResponse h;
        if (!solveQuantity(matrix, netlist, choice, omega, h).solved()) continue;
        require(transferMismatch(roots, *a.result->gain, {0, omega}, {h.re, h.im}) <= 1e-3,
                "exact poles and zeros give the solved response", std::to_string(omega));
    }
}

void checkRoundTrip(Loaded& first, const std::string& saved) {
    Loaded second;
    read(saved, second);
    require(second.result.stop == LoadStop::none, "a saved circuit reads to its end", saved);
    const std::optional<std::string> savedAgain =
        savedFileText(SavedFile::circuit, second.circuit, second.settings, second.state);
    require(savedAgain == saved, "saving a saved circuit again gives the same bytes",
            saved + "\n--- saved again ---\n" + savedAgain.value_or(""));
    require(second.circuit.elements() == first.circuit.elements(), "a saved circuit reads back as the same circuit",
            saved);
}

}  // namespace
}  // namespace tirenka

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tirenka;
    Loaded first;
    read(std::string(reinterpret_cast<const char*>(data), size), first);
    if (first.result.stop != LoadStop::none) return 0;  // the batch tool stops there too
    const std::optional<std::string> saved =
        savedFileText(SavedFile::circuit, first.circuit, first.settings, first.state);
    require(saved.has_value(), "a circuit file is always written");
    savedFileText(SavedFile::netlist, first.circuit, first.settings, first.state);
    if (const std::optional<Netlist> netlist = numberedNetlist(first.circuit, first.state)) {
        checkSpice(*netlist, first.settings);
        solveAndTabulate(*netlist, first.settings);
        checkPoleZero(*netlist, first.settings);
    }
    checkRoundTrip(first, *saved);
    return 0;
}
