#pragma once
#include "files/circuit_reader.h"
#include "program/context.h"

namespace tirenka {

namespace filesItem {
inline constexpr int Load = 1;
inline constexpr int SaveCircuit = 2;
inline constexpr int SaveNetlist = 3;
inline constexpr int SaveScreen = 4;
}  // namespace filesItem

// Load circuit, save circuit, save netlist, save screen.
void filesMenu(Context& ctx);
// After a load, whatever its outcome: the loaded circuit numbered and marked saved, the
// editor's view and the main screen as after a start, the toolbar showing a loaded
// file's units and axis.
void afterLoad(Context& ctx, LoadOutcome outcome);
// The toolbar's files button, raised, as the main screen draws it.
void drawRaisedFilesButton(Context& ctx);

}  // namespace tirenka
