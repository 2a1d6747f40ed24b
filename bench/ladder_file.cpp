// The benchmark ladder as a circuit file on standard output, for the whole-process
// comparison with ngspice: a linear sweep of 551 points, 100 Hz to 55.1 kHz by 100 Hz,
// which the results file and the exported ngspice deck (lin 551) share.
#include <cstdio>
#include <string>

#include "analysis/node_numbering.h"
#include "files/circuit_writer.h"
#include "ladder_circuit.h"

int main() {
    using namespace tirenka;
    Circuit circuit = bench::ladderCircuit();
    if (!numberNodes(circuit) || circuit.nodeCount != bench::LadderNodes) {
        std::fputs("the ladder did not number to its nodes\n", stderr);
        return 1;
    }
    Settings settings;
    settings.frequencyAxis = AxisScale::linear;
    settings.initialFrequency = 100;
    settings.finalFrequency = 55100;
    settings.frequencyStep = 100;
    for (const Element& e : circuit.elements())
        for (size_t k = 0; k < e.terminals.size(); ++k)
            if (e.terminals[k] == bench::ladderNodePlace(bench::LadderNodes)) settings.analysisNode = e.nodes[k];
    std::fputs(circuitFileText(circuit, settings).c_str(), stdout);
    return 0;
}
