#pragma once
// What the solve of one netlist does at every frequency, worked out once: the cells the
// stamps write, the fill, and the elimination along the row exchanges one solve made.
// Values live in numbered slots; rows keep their equation numbers (an exchange only
// renames which row serves as which step's pivot) and columns are numbered as the
// elimination sees them, the analysis node in column 1.
#include <optional>
#include <vector>

#include "analysis/element_stamps.h"
#include "analysis/netlist.h"
#include "analysis/solver/quantity_solve.h"

namespace tirenka {

// One step k of the elimination, k = n .. 1.
struct PlanStep {
    int diagonal = -1;    // slot of the cell in column k of the row standing at k; -1 none
    int others = 0;       // candidates for pivot: rows above k with a cell in column k,
    int otherCount = 0;   //   ascending, as slots into PlanSteps::candidates
    int winner = -1;      // index into those of the planned pivot; -1 the row at k
    int pivot = 0;        // slot of the pivot
    int pivotRow = 0;     // its equation row
    int sources = 0;      // the pivot row's cells left of column k, ascending: into
    int sourceCount = 0;  //   SolvePlan::sources
    int targets = 0;      // the rows eliminated: into SolvePlan::targets
    int targetCount = 0;
};

struct PlanTarget {
    int row = 0;           // equation row
    int multiplier = 0;    // slot of its cell in column k
    int destinations = 0;  // its cells in the pivot row's columns, aligned with them
};

// Row i of the final triangle: the equation row that came to stand there, its cells in
// columns 1..i-1 and its diagonal.
struct PlanRow {
    int row = 0;
    int diagonal = 0;
    int rightHandSide = -1;  // -1 when the row has no cell in column 0
    int cells = 0;           // into SolvePlan::rowCells / rowColumns
    int cellCount = 0;
};

// An entry with terms that vary with omega, and where each of them goes.
struct PlannedEntry {
    size_t entry = 0;
    int terms = 0;  // into SolvePlan::terms
    int termCount = 0;
};

struct PlannedTerm {
    bool placed = false;  // nonzero when planned, so its cells are known
    int cells = 0;        // into SolvePlan::termCells
    int cellCount = 0;
};

struct TermCell {
    int slot = 0;
    int sign = 1;
};

struct SolvePlan {
    QuantityChoice choice;
    // The netlist it was made for, as far as it can be told apart cheaply: another one in
    // the same place must come with SweepSolver::forget.
    const Netlist* netlist = nullptr;
    const NetEntry* entries = nullptr;
    size_t entryCount = 0;
    int nodeCount = 0;
    int unknownCount = 0;

    std::vector<StampCell> stamps;    // as recordStampCells gave them, with slots
    int slotCount = 0;
    std::vector<Complex> constantValues;  // every term that is the same at every omega
    std::vector<PlannedEntry> varying;    // the terms computed at each point
    std::vector<PlannedTerm> terms;
    std::vector<TermCell> termCells;
    std::vector<int> rightHandSide;   // the slots of column 0
    int testCurrent = -1;             // slot of (node, 0), for an impedance
    std::vector<PlanStep> steps;      // k = n first
    std::vector<int> candidates;
    std::vector<int> sources;         // slots
    std::vector<int> sourceColumns;   // their columns
    std::vector<PlanTarget> targets;
    std::vector<int> destinations;
    std::vector<PlanRow> rows;        // i = 1 .. n at index i - 1
    std::vector<int> rowCells;
    std::vector<int> rowColumns;

    bool fits(const Netlist& n, const QuantityChoice& c) const;
};

// The plan of the solve that assembled `netlist` at omega and eliminated it with the row
// exchanges `pivots` (solver.h). Nothing at omega = 0, where the reactive terms vanish
// and would hide cells that every other frequency writes; nothing either when a cell
// would take both constant and varying terms in one part, whose sum must keep its order.
std::optional<SolvePlan> makeSolvePlan(const Netlist& netlist, const QuantityChoice& choice, double omega,
                                       const std::vector<int>& pivots);

}  // namespace tirenka
