#pragma once
// The toolbar buttons that decide how new elements are placed ("Ver", "Hor", "Inv",
// "Ref") and the editor button that gives the work area back to the editor.
#include "shell/context.h"

namespace tirenka {

// "Ver", "Hor" and "Inv" do nothing while the current type has two terminals.
void selectVerticalPlacement(Context& ctx);    // hotspot 21
void selectHorizontalPlacement(Context& ctx);  // hotspot 22
void toggleInvertPlacement(Context& ctx);      // hotspot 20
void toggleReflectPlacement(Context& ctx);     // hotspot 19

// Hotspot 26: the button pressed and released, editor mode, the schematic redrawn.
void editorButtonClicked(Context& ctx);

}  // namespace tirenka
