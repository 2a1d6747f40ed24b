#pragma once
// Small circuits drawn on the grid for the plot's tests, and helpers that read the plot
// off screen memory.
#include <string>
#include <vector>

#include "circuit/circuit.h"
#include "support/rig.h"

namespace tirenka::test {

using enum ElementKind;  // the kinds by name, as the tests place them

inline GridPos at(int column, int row) { return makeGridPos(column, row); }

// Appends an element of `kind` with terminals t (the rest repeat the last one given).
void place(Circuit& circuit, ElementKind kind, std::vector<GridPos> t, std::vector<std::string> params,
           std::string name = {});
// A ground element whose terminal 2 is at p.
void ground(Circuit& circuit, GridPos p);

// A 1 V source into R (node 1 to node 2) and C from node 2 to ground, analysis node 2.
void rcLowPass(Context& ctx, const std::string& r = "1e3", const std::string& c = "1e-6");

// The first value of the component named so, as an edit leaves it: the results out of
// date. Numbering sorts the circuit, so a component is found by its name.
void setValue(Context& ctx, const std::string& name, const std::string& value);

// n resistors in a chain with a source at its start: n + 1 nodes.
void resistorChain(Context& ctx, int n);

// Pixels of `colour` in column x, rows y1..y2, or in row y, columns x1..x2.
int countInColumn(const platform::Screen& s, int x, int y1, int y2, int colour);
int countInRow(const platform::Screen& s, int y, int x1, int x2, int colour);
// Rows of column x (between y1 and y2) holding `colour`.
std::vector<int> rowsInColumn(const platform::Screen& s, int x, int y1, int y2, int colour);

// The columns of the sweep table that hold a computed point, 65..615.
std::vector<int> validColumns(const Context& ctx);

}  // namespace tirenka::test
