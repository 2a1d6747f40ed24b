/*
 * Places elements on a circuit's grid and builds netlists by hand for the engine's tests. place
 * and placeCell fill an Element's four terminal slots and pass it to a shared helper. The helper
 * names the element, copies its parameters and appends it, then returns a reference to the element
 * just added. NetlistBuilder collects NetEntry records, maps node 0 to GroundNode and raises
 * nodeCount to the highest node seen. Its name-only add takes the component kind from the name's
 * first letter and throws if no type has that letter.
 */
#include "analysis/test_circuits.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "circuit/element_library.h"

namespace tirenka::test {

namespace {

Element& append(Circuit& circuit, Element e, std::vector<std::string> params, std::string name) {
    // An empty name falls back to the one-letter code of the element's type.
    e.name = name.empty() ? std::string(1, elementType(e.type).code) : std::move(name);
    // Parameters beyond the element's slots are dropped, and slots with no parameter given keep
    // the element's own defaults.
    for (size_t k = 0; k < params.size() && k < e.params.size(); ++k) e.params[k] = params[k];
    circuit.append(e);
    // Elements are numbered from 1, so elementCount() is the element just appended.
    return circuit.element(circuit.elementCount());
}

}  // namespace

Element& place(Circuit& circuit, ElementKind kind, GridPos t1, GridPos t2, std::vector<std::string> params,
               std::string name) {
    Element e(kind);
    // A two-terminal element repeats t1 and t2 in its third and fourth slots.
    e.terminals = {t1, t2, t1, t2};
    return append(circuit, e, std::move(params), std::move(name));
}

Element& placeCell(Circuit& circuit, ElementKind kind, GridPos t1, GridPos t2, GridPos t3,
                   std::vector<std::string> params, std::string name) {
    Element e(kind);
    // The fourth terminal, t2 + t3 - t1, is the corner opposite t1, which completes the cell.
    e.terminals = {t1, t2, t3, static_cast<GridPos>(t2 + t3 - t1)};
    return append(circuit, e, std::move(params), std::move(name));
}

std::vector<int> componentNodes(const Circuit& circuit, int i) {
    const Element& e = circuit.element(i);
    return {e.nodes.begin(), e.nodes.begin() + elementType(e.type).terminalCount};
}

NetlistBuilder& NetlistBuilder::add(ComponentKind kind, std::string name, std::initializer_list<int> nodes,
                                    std::initializer_list<double> values) {
    NetEntry entry;
    entry.kind = kind;
    entry.name = std::move(name);
    size_t k = 0;
    for (int n : nodes) {
        // Node 0 becomes GroundNode, and max keeps it from ever raising nodeCount.
        entry.node[k++] = n == 0 ? GroundNode : static_cast<int16_t>(n);
        netlist_.nodeCount = std::max(netlist_.nodeCount, n);
    }
    // The given values fill the front of entry.value, and the slots after them keep their
    // defaults.
    std::copy(values.begin(), values.end(), entry.value.begin());
    netlist_.entries.push_back(entry);
    return *this;
}

NetlistBuilder& NetlistBuilder::add(std::string name, std::initializer_list<int> nodes,
                                    std::initializer_list<double> values) {
    // An empty name finds no type, so it reaches the throw below.
    const std::optional<ElementKind> type = name.empty() ? std::nullopt : findTypeByCode(name.front());
    const std::optional<ComponentKind> kind = type ? componentKind(*type) : std::nullopt;
    if (!kind) throw std::invalid_argument("no component type has the code letter of \"" + name + "\"");
    return add(*kind, std::move(name), nodes, values);
}

}  // namespace tirenka::test
