#pragma once
// The text of a netlist file: the node count, then one line per component with its
// node numbers and parameter texts.
#include <string>

#include "circuit/circuit.h"

namespace tirenka {

void writeNetlistHeader(std::string& out, int nodeCount);
void writeNetlistLine(std::string& out, const Element& element);  // a numbered component

// The whole file of a numbered Circuit. An empty Circuit gives "0" whatever counts an
// earlier numbering left, since numbering leaves an empty Circuit alone.
std::string netlistFileText(const Circuit& circuit);

}  // namespace tirenka
