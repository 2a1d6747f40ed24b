/*
 * Builds small test circuits by appending elements straight to a Circuit, and reads plot results
 * back from screen pixels or from the sweep table. Every builder goes through place: ground,
 * rcLowPass and resistorChain call it with fixed grid positions. setValue changes an element after
 * it has been built and marks the results invalid, as an edit does.
 */
#include "support/ui/plot_fixture.h"

#include "circuit/element_library.h"
#include "circuit/element_value.h"

namespace tirenka::test {

void place(Circuit& circuit, ElementKind kind, std::vector<GridPos> t, std::vector<std::string> params,
           std::string name) {
    Element e = newElement(kind);
    // Terminals past those given repeat the last one: with two positions and three terminals, the
    // third gets t[1]. An empty t would make t.size() - 1 wrap, so callers pass at least one
    // position.
    for (std::size_t k = 0; k < e.terminals.size(); ++k) e.terminals[k] = t[std::min(k, t.size() - 1)];
    // Parameters overwrite the defaults from newElement in order, so params must not outnumber
    // e.params.
    for (std::size_t k = 0; k < params.size(); ++k) e.params[k] = params[k];
    if (!name.empty()) e.name = name;
    circuit.append(e);
}

void ground(Circuit& circuit, GridPos p) { place(circuit, Ground, {static_cast<GridPos>(p - 256), p}, {}); }

void rcLowPass(Context& ctx, const std::string& r, const std::string& c) {
    Circuit& circuit = ctx.circuit;
    place(circuit, VoltageSource, {at(2, 5), at(2, 3)}, {"1", "AC"}, "V1");
    place(circuit, Resistor, {at(2, 5), at(4, 5)}, {r}, "R1");
    place(circuit, Capacitor, {at(4, 5), at(4, 3)}, {c}, "C1");
    ground(circuit, at(2, 3));
    ground(circuit, at(4, 3));
    ctx.settings.analysisNode = 2;
    ctx.state.fileName = "RCLOW";
}

void setValue(Context& ctx, const std::string& name, const std::string& value) {
    // Calling value() on an empty result throws, so a name that no element has fails the test
    // instead of editing some other element.
    ctx.circuit.element(findValuedElement(ctx.circuit, name).value()).params[0] = value;
    ctx.state.resultsValid = false;
}

void resistorChain(Context& ctx, int n) {
    place(ctx.circuit, VoltageSource, {at(1, 5), at(1, 3)}, {"1", "AC"});
    ground(ctx.circuit, at(1, 3));
    // Resistor k joins column k to column k + 1 on row 5, so neighbours share a terminal: n = 3
    // fills columns 1 to 4, and the source stands at column 1.
    for (int k = 1; k <= n; ++k) place(ctx.circuit, Resistor, {at(k, 5), at(k + 1, 5)}, {"1"});
}

int countInColumn(const platform::Screen& s, int x, int y1, int y2, int colour) {
    int count = 0;
    // Both ends are included, so y1 == y2 checks a single pixel, and each match adds 1 through the
    // bool.
    for (int y = y1; y <= y2; ++y) count += s.pixel(x, y) == colour;
    return count;
}

int countInRow(const platform::Screen& s, int y, int x1, int x2, int colour) {
    int count = 0;
    for (int x = x1; x <= x2; ++x) count += s.pixel(x, y) == colour;
    return count;
}

std::vector<int> rowsInColumn(const platform::Screen& s, int x, int y1, int y2, int colour) {
    std::vector<int> rows;
    for (int y = y1; y <= y2; ++y)
        if (s.pixel(x, y) == colour) rows.push_back(y);
    return rows;
}

std::vector<int> validColumns(const Context& ctx) {
    std::vector<int> columns;
    // Columns 65 to 615 inclusive are scanned, so ctx.plot.columns must reach index 615.
    for (int x = 65; x <= 615; ++x)
        if (ctx.plot.columns[x].valid) columns.push_back(x);
    return columns;
}

}  // namespace tirenka::test
