#pragma once
// Undo and redo of the circuit's edits. A user action (a click in the editor with what it
// opens, a drag) is one step when it leaves the circuit different.
#include "program/context.h"

namespace tirenka {

inline constexpr size_t EditHistoryDepth = 200;

// A load or a restart: the old circuits mean nothing for the new one.
void clearEditHistory(Context& ctx);

// Keeps `before` as a step when the circuit now differs from it; a new edit drops the
// steps that were undone.
void recordEditStep(Context& ctx, const std::vector<Element>& before);

// Back to the circuit before the last edit, or forward again; a beep when there is
// nothing to go to. The editor redraws; numbering and results go out of date, the analysis
// node follows its place, and the circuit counts as changed.
void undoEdit(Context& ctx);
void redoEdit(Context& ctx);

}  // namespace tirenka
