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

// `name` keeps the files of parallel tests apart. Every node voltage is read from a raw
// file at full precision, so the deck's own control block, which prints a rounded table
// and quits before a raw file is written, is left out.
SpiceRun runNgspice(const std::string& deck, const std::string& name);

// "ngspice -b" on the deck as it is: its exit status and standard output, standard
// error apart.
struct BatchRun {
    int status = -1;
    std::string out;
    std::string err;
};
BatchRun runNgspiceBatch(const std::string& deck, const std::string& name);

// The deck without its ".control" ... ".endc" lines.
std::string withoutControlBlock(const std::string& deck);

}  // namespace tirenka::test
