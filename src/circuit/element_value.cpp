/*
 * Finds a component's numeric value by name and checks a new value text for it. The text is
 * checked on its own, then against the element's other values through the op-amp rules, and, for
 * stepping, against a resistor or inductor crossing zero.
 */
#include "circuit/element_value.h"

#include "circuit/element_library.h"
#include "circuit/op_amp_rules.h"
#include "core/text_to_real.h"

namespace tirenka {

namespace {

// Fields count from 1, so the value sits at params[0].
constexpr int ValueField = 1;

}  // namespace

bool hasValue(const Element& element) {
    return isComponentType(element.type) && elementType(element.type).paramCount >= ValueField &&
           !isSignalTypeField(element.type, ValueField);
}

std::optional<int> findValuedElement(const Circuit& circuit, std::string_view name) {
    for (int i = 1; i <= circuit.elementCount(); ++i) {
        const Element& element = circuit.element(i);
        // Indices are searched from 1 upwards, so the lowest match is returned.
        if (element.name == name && hasValue(element)) return i;
    }
    return std::nullopt;
}

bool valueAccepted(const Element& element, const std::string& text) {
    if (!hasValue(element) || text.size() > ParamTextMax || !checkParamText(text)) return false;
    // The check runs on a copy holding the new text, so the element itself is unchanged.
    Element changed = element;
    changed.params[ValueField - 1] = text;
    return elementValuesUsable(changed);
}

bool shortChanges(ElementKind kind, double oldValue, double newValue) {
    // A change from 0 to 5 is a short change; a change from 5 to 2 is not.
    return (kind == ElementKind::Resistor || kind == ElementKind::Inductor) && ((oldValue == 0) != (newValue == 0));
}

bool valueSteppable(const Element& element, const std::string& text) {
    return valueAccepted(element, text) &&
           !shortChanges(element.type, textToReal(element.params[ValueField - 1]).value, textToReal(text).value);
}

}  // namespace tirenka
