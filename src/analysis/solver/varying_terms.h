#pragma once
// The terms of an entry's stamp that change with omega, apart from the rest: a sweep
// plans everything else once (sweep_solver.h) and recomputes only these at each point.
// Whether an entry has such terms, and how many, is the same at every omega but 0.
#include <array>
#include <cstdint>

#include "analysis/analysis_outcome.h"
#include "analysis/complex.h"
#include "analysis/netlist.h"

namespace tirenka {

struct VaryingTerm {
    Complex value;
    Complex rate;  // d(value)/d(omega)
    // Written as a transadmittance: a current value x (V(c) - V(d)) out of terminal a into
    // terminal b; terminal 0 is ground.
    std::array<int8_t, 4> terminals;
    // With s = j omega the term is c s (power 1, a capacitor) or c / s (power -1), c real.
    int8_t power = 1;
};

struct VaryingTerms {
    AnalysisStatus status = AnalysisStatus::solved;  // else the entry cannot be stamped at omega
    int count = 0;
    std::array<VaryingTerm, 4> term;  // the first `count` are written
};

// Into `terms`, which may be reused from entry to entry: it runs at every point.
void varyingTerms(const NetEntry& entry, double omega, VaryingTerms& terms);

}  // namespace tirenka
