#pragma once
// The readout box: frequency, module and phase of one column of the sweep table.
#include <string>

#include "program/context.h"
#include "program/sweep_columns.h"

namespace tirenka {

struct ReadoutText {
    std::string title;   // "f =" (hertz) or "w =" (rad/s) and the frequency with its unit
    std::string script;  // three lines: module in dB, module in its unit, phase or group delay
};

// What the column holds: the module's unit follows the quantity (volts, V/V, ohms), and
// with the group delay chosen the last line is the delay in seconds.
struct ReadoutChoice {
    PlotQuantity quantity = PlotQuantity::voltage;
    bool groupDelay = false;

    static ReadoutChoice of(const Settings& s) { return {s.quantity, s.phaseGraph == PhaseGraph::groupDelay}; }
};

// Column x as the plot shows it: with the continuous phase chosen, its phase followed as
// the curve's is, from the plot's first column through every column computed for the
// settings as they stand.
SweepColumn shownColumn(const Context& ctx, int x);

// Code page 860 texts in the language.
ReadoutText readoutText(const SweepColumn& column, FrequencyUnit unit, Language language,
                        ReadoutChoice choice = {});

// After the buttons are released, shows the box for column x at the pointer, when the
// last poll saw a button and the column holds a computed point.
void showReadout(Context& ctx, int x);

}  // namespace tirenka
