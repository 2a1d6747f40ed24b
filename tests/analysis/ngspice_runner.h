#pragma once
// Runs ngspice in batch mode on a netlist and reads back the node voltages of every
// AC analysis it made.
#include <map>
#include <string>
#include <vector>

#include "analysis/complex.h"

namespace tirenka::test {

struct SpicePoint {
    double frequency = 0;                   // Hz
    std::map<std::string, Complex> values;  // by vector name, e.g. "v(3)"
};

struct SpiceRun {
    bool ok = false;
    std::string log;  // ngspice's output, or why the run failed
    std::vector<SpicePoint> points;
};

// `name` keeps the files of parallel tests apart.
SpiceRun runNgspice(const std::string& deck, const std::string& name);

}  // namespace tirenka::test
