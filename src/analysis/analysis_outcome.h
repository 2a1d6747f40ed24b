#pragma once
// What became of an analysis at one frequency. The engine shows nothing: the caller
// turns a failure into its message ("Singular system", "Invalid Trafo : name",
// "Invalid parameter : name").
#include <string>

namespace tirenka {

enum class AnalysisStatus {
    solved,
    singularSystem,      // zero pivot, no ground, or no result the real type can hold
    invalidTransformer,  // (L1 x L2 - M x M) x omega^2 is 0
    invalidParameter,    // a stamp would divide by zero or leave the real type
};

struct AnalysisOutcome {
    AnalysisStatus status = AnalysisStatus::solved;
    std::string elementName;  // the element that stopped the assembly, else empty

    bool solved() const { return status == AnalysisStatus::solved; }
    bool singularSystem() const { return status == AnalysisStatus::singularSystem; }

    static AnalysisOutcome singular() { return {AnalysisStatus::singularSystem, {}}; }
};

}  // namespace tirenka
