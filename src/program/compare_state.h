#pragma once
// What the plot compares the live curve with: curves held as references, the curves of
// a stepped value, and the tuner's choice while it runs. Member initialisers are the
// start values.
#include <optional>
#include <string>
#include <vector>

#include "analysis/netlist.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/solver/sweep_solver.h"
#include "circuit/element.h"
#include "core/e_series.h"
#include "core/typed_value.h"
#include "program/sweep_columns.h"

namespace tirenka {

inline constexpr std::size_t HeldCurveMax = 3;
inline constexpr std::size_t StepValueMax = 6;

// What a curve's points answer besides their frequency; another choice makes them
// answers to another question.
struct SolvedFor {
    QuantityChoice choice;
    bool delay = false;

    static SolvedFor of(const Settings& s) { return {QuantityChoice::of(s), s.phaseGraph == PhaseGraph::groupDelay}; }
    bool operator==(const SolvedFor&) const = default;
};

// A curve of a netlist of its own, solved on the plot's columns as the live curve's
// table is: a column is solved again only when its frequency is new.
struct OverlayCurve {
    Netlist netlist;
    SweepSolver solver;
    SweepColumns columns;
    std::optional<SolvedFor> solvedFor;  // of the points in `columns`
};

struct HeldCurve {
    std::vector<Element> elements;  // the circuit as it was held, which the legend compares
    OverlayCurve curve;
};

// The analysis dialog's "Step": a component's value through a list of values.
struct SteppedValue {
    std::string typed;  // the field's text, offered again when it opens
    std::string name;   // the component's
    std::vector<TypedValue> values;  // at most StepValueMax
};

struct TunerChoice {
    int element = 0;  // the index of the component tuned
    TuneStep step = FirstTuneStep;
};

struct CompareState {
    std::vector<HeldCurve> held;  // at most HeldCurveMax, in the order held
    std::optional<SteppedValue> step;
    std::vector<OverlayCurve> steps;  // one per value of `step` once a plot made them
    std::optional<TunerChoice> tuner;  // while the tuner runs
};

}  // namespace tirenka
