#pragma once
// A component's value: its first parameter (R, L, C, an op-amp's GB, a transistor's hfe,
// a source's amplitude...), found by the component's name. The batch tool's --set and
// --step, a stepped value and the tuner change it.
#include <optional>
#include <string>
#include <string_view>

#include "circuit/circuit.h"

namespace tirenka {

// A component whose first parameter is a number: it has a value to set, step or tune.
bool hasValue(const Element& element);

// The first component named `name` (letter case counts) whose first parameter is a
// number; its index.
std::optional<int> findValuedElement(const Circuit& circuit, std::string_view name);

// The element takes `text` as its value: a parameter text a file holds, in the field's
// length, that its other values allow (an op-amp with Rout above 0 needs a GB).
bool valueAccepted(const Element& element, const std::string& text);

// A resistor or inductor whose value passes between zero and non-zero: a zero one joins
// its terminals into one node, so its nodes change.
bool shortChanges(ElementKind kind, double oldValue, double newValue);

// The element takes the value without its nodes changing, as a value that is only
// swept through a netlist must.
bool valueSteppable(const Element& element, const std::string& text);

}  // namespace tirenka
