#pragma once
// The toolbar buttons that decide how new elements are placed ("Ver", "Hor", "Inv",
// "Ref", the wire mode) and the editor button that gives the work area back to the editor.
#include "program/context.h"

namespace tirenka {

// "Ver", "Hor" and "Inv" do nothing while the current type has two terminals.
void selectVerticalPlacement(Context& ctx);
void selectHorizontalPlacement(Context& ctx);
void toggleInvertPlacement(Context& ctx);
void toggleReflectPlacement(Context& ctx);

// The button pressed and released, editor mode, the schematic redrawn.
void editorButtonClicked(Context& ctx);

// Wire mode on or off; its button stays raised either way.
void toggleWireMode(Context& ctx);

}  // namespace tirenka
