#pragma once
// The readout box: frequency, module and phase of one column of the sweep table.
#include <string>

#include "plot/sweep_columns.h"
#include "shell/context.h"

namespace tirenka {

struct ReadoutText {
    std::string title;   // "w =" and the frequency with its unit
    std::string script;  // three lines: module in dB, module in volts, phase
};

// Code page 860 texts in the language.
ReadoutText readoutText(const SweepColumn& column, FrequencyUnit unit, Language language);

// After the buttons are released, shows the box for column x at the pointer, when the
// last poll saw a button and the column holds a computed point.
void showReadout(Context& ctx, int x);

}  // namespace tirenka
