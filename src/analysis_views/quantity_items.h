#pragma once
// The analysis dialog's items that choose what the plot shows: the quantity and the
// phase graph's curve (the reference node of a ratio is one of its number fields).
#include <string>

#include "program/context.h"
#include "toolkit/saved_region.h"

namespace tirenka {

namespace quantityItem {
inline constexpr int Quantity = 12;
inline constexpr int PhaseCurve = 14;
}  // namespace quantityItem

// The script lines "code label : choice", without the "!" before them.
std::string quantityLine(const Settings& settings, int labelWidth);
std::string phaseCurveLine(const Settings& settings, int labelWidth);

// The next quantity or curve in turn; the dialog is closed and the results no longer
// match. False when `choice` is neither item.
bool runQuantityItem(Context& ctx, int choice, SavedRegion& dialog);

}  // namespace tirenka
