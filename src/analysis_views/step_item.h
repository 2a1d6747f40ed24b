#pragma once
// The analysis dialog's item "Passo" / "Step": a component and a list of its values
// ("R2 1k 2k2 4k7", "R2 1k..10k/5"), each drawn as a curve over the live one, up to six.
#include <string>

#include "program/context.h"
#include "toolkit/saved_region.h"

namespace tirenka {

// The script line "code label : R2: 1k 2.2k..", or "none" without a step; without the
// "!" before it.
std::string stepLine(const Context& ctx, int labelWidth);

// The component's name and its values' text, from a field's text "R2 1k 2k2" or
// "R2 = 1k 2k2".
struct StepText {
    std::string name;
    std::string values;
};
StepText splitStepText(const std::string& text);

// Asks for the step until a name and values the circuit takes are typed (an empty text
// takes the step away), or Escape leaves it as it was; the dialog is closed. False when
// `choice` is not the step's item.
bool runStepItem(Context& ctx, int choice, SavedRegion& dialog);

}  // namespace tirenka
