// The engine's side of the whole-process comparison with ngspice: builds the ladder,
// sweeps its 551 points and prints the last one. With --spice it prints the ngspice
// netlist of the same circuit and points instead.
#include <cstdio>
#include <string_view>

#include "analysis/point_analysis.h"
#include "analysis/spice_export.h"
#include "ladder_circuit.h"

int main(int argc, char** argv) {
    using namespace tirenka;
    using namespace tirenka::bench;
    const Netlist netlist = ladderNetlist();
    if (argc > 1 && std::string_view(argv[1]) == "--spice") {
        const int perDecade = (SweepPoints - 1) / 5;
        std::fputs(exportSpice(netlist, SpiceSweep::decade(SweepStart, SweepStop, perDecade), "ladder").c_str(), stdout);
        return 0;
    }
    ComplexMatrix matrix;
    NodeResponse response;
    for (double f : sweepFrequencies()) {
        if (!solvePoint(matrix, netlist, LadderNodes, f, FrequencyUnit::hertz, response).solved()) {
            std::fprintf(stderr, "Singular system at %g Hz\n", f);
            return 3;
        }
    }
    std::printf("node %d at %g Hz: module %.10e phase %.10f\n", LadderNodes, SweepStop, response.module,
                response.phase);
    return 0;
}
