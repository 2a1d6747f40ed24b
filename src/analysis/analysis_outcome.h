#pragma once
// What became of an analysis at one frequency. The engine shows nothing: the caller
// turns a failure into its message ("Singular system", "No ground", "Invalid Trafo :
// name", "Floating node : name", ...).
#include <string>

namespace tirenka {

enum class AnalysisStatus {
    solved,
    singularSystem,      // zero pivot with no cause in the circuit's connections, or no
                         // result the real type can hold: another frequency may solve
    invalidTransformer,  // (L1 x L2 - M x M) x omega^2 is 0
    invalidParameter,    // a stamp would divide by zero or leave the real type
    noSource,            // no independent source: every node would read 0 V
    // Singular at every frequency, for a reason in how the circuit is connected:
    noGround,       // no element touches ground and some node has no path to it
    floatingNode,   // a node without a path to ground; the element is one on it
    sourceLoop,     // voltage sources in a loop; the element is the one closing it
    shortedSource,  // a voltage source (or op-amp output) with both ends on one node
};

struct AnalysisOutcome {
    AnalysisStatus status = AnalysisStatus::solved;
    std::string elementName;  // the element the message names, else empty

    bool solved() const { return status == AnalysisStatus::solved; }
    // Singular at this frequency only, as far as the connections tell: a sweep may skip
    // the point and go on.
    bool singularSystem() const { return status == AnalysisStatus::singularSystem; }
    // The elimination met a singular system, whatever its cause.
    bool singularMatrix() const {
        using enum AnalysisStatus;
        return status == singularSystem || status == noGround || status == floatingNode || status == sourceLoop ||
               status == shortedSource;
    }

    static AnalysisOutcome singular() { return {AnalysisStatus::singularSystem, {}}; }
};

}  // namespace tirenka
