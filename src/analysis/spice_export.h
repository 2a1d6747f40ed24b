#pragma once
// The small-signal circuit as an ngspice netlist, so that ngspice's AC analysis gives
// the node voltages this engine computes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/netlist.h"
#include "analysis/solver/quantity_solve.h"

namespace tirenka {

// Frequencies in Hz.
struct SpiceSweep {
    enum class Kind { decade, linear, list };
    Kind kind = Kind::decade;
    double start = 0;
    double stop = 0;
    int points = 0;                   // per decade, or in all for a linear sweep
    std::vector<double> frequencies;  // for a list: one single-point sweep each

    static SpiceSweep decade(double start, double stop, int pointsPerDecade) {
        return {Kind::decade, start, stop, pointsPerDecade, {}};
    }
    static SpiceSweep linear(double start, double stop, int points) { return {Kind::linear, start, stop, points, {}}; }
    static SpiceSweep list(std::vector<double> frequencies) { return {Kind::list, 0, 0, 0, std::move(frequencies)}; }
};

// Nodes keep their numbers (0 is ground); nodes added by the element models are named
// with a leading letter and the entry's index. A control block after the sweep prints
// the quantity's table when ngspice runs the deck in batch mode. Lines end in LF.
std::string exportSpice(const Netlist& netlist, const SpiceSweep& sweep, std::string_view title);

// The deck for what the plot shows. The voltage: as above. The ratio: the two node
// voltages it divides are saved, and a comment says which. The impedance: every
// independent source set to zero and a 1 A test current into the node, whose voltage
// then reads in ohms. The voltage and the impedance print as v(n), the ratio as
// "ratio". Precondition: the choice's nodes are nodes of the netlist.
std::string exportSpice(const Netlist& netlist, const SpiceSweep& sweep, std::string_view title,
                        const QuantityChoice& choice);

}  // namespace tirenka
