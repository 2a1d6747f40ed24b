/*
 * Writes a netlist: the node count on the first line, then a line for each numbered component with
 * its name, node numbers and parameter texts. Unlike a circuit file, it takes each element's nodes
 * rather than its terminals.
 */
#include "files/netlist_writer.h"

#include <algorithm>

#include "circuit/element_library.h"
#include "files/file_text.h"
#include "files/rejected_parameter.h"

namespace tirenka {

void writeNetlistHeader(std::string& out, int nodeCount) {
    out += std::to_string(nodeCount);
    out += LineEnd;
}

void writeNetlistLine(std::string& out, const Element& element) {
    const ElementType& type = elementType(element.type);
    writeField(out, element.name);
    for (int i = 0; i < type.terminalCount; ++i) writeField(out, std::to_string(element.nodes[i]));
    for (int i = 0; i < type.paramCount; ++i) {
        // Parameters marked with the rejected text are left out, so such a line has fewer fields
        // than its type declares.
        if (element.params[i] != RejectedParameterText) writeField(out, element.params[i]);
    }
    out += LineEnd;
}

std::string netlistFileText(const Circuit& circuit) {
    std::string out;
    if (circuit.elementCount() == 0) {
        writeNetlistHeader(out, 0);
        return out;
    }
    writeNetlistHeader(out, circuit.nodeCount);
    // Only elements 1 to componentCount are written, counted from 1, and the count is capped at
    // the element count so the loop stays inside the Circuit.
    const int components = std::min(circuit.componentCount, circuit.elementCount());
    for (int i = 1; i <= components; ++i) writeNetlistLine(out, circuit.element(i));
    return out;
}

}  // namespace tirenka
