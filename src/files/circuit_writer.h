#pragma once
// The text of a circuit file: one line per element, then the fifteen settings lines.
#include <string>

#include "circuit/circuit.h"
#include "core/settings.h"

namespace tirenka {

void writeElementLine(std::string& out, const Element& element);
void writeSettingsBlock(std::string& out, const Settings& settings);

// The whole file, elements in the Circuit's order (saving numbers the Circuit first,
// which sorts it by type).
std::string circuitFileText(const Circuit& circuit, const Settings& settings);

}  // namespace tirenka
