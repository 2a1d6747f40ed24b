#pragma once
// The analysis dialog's items that choose what the plot shows: the quantity, the phase
// graph's curve (the reference node of a ratio is one of its number fields) and the
// marks of the poles and zeros.
#include <string>

#include "program/context.h"
#include "toolkit/saved_region.h"

namespace tirenka {

namespace quantityItem {
inline constexpr int Quantity = 12;
inline constexpr int PhaseCurve = 14;
inline constexpr int PoleZeroMarks = 18;
}  // namespace quantityItem

// The script lines "code label : choice", without the "!" before them.
std::string quantityLine(const Settings& settings, int labelWidth);
std::string phaseCurveLine(const Settings& settings, int labelWidth);
std::string poleZeroMarksLine(const Settings& settings, int labelWidth);

// The next quantity or curve in turn, the results no longer matching, or the pole-zero
// marks on or off; the dialog is closed. False when `choice` is none of the items.
bool runQuantityItem(Context& ctx, int choice, SavedRegion& dialog);

}  // namespace tirenka
