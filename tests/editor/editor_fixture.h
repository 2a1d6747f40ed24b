#pragma once
// Helpers for the editor's tests: elements put straight into the store, the main loop
// run over a script until the script ends, where a dialog will stand, and the script
// steps that drive dialogs.
#include <ostream>
#include <string>
#include <vector>

#include "circuit/element_library.h"
#include "editor/grid_view.h"
#include "editor/properties_dialog.h"
#include "shell/main_loop.h"
#include "support/rig.h"
#include "support/ui/dialog_driver.h"
#include "toolkit/dialog_fixture.h"

namespace tirenka {

inline void PrintTo(const ScreenPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace test {

inline GridPos at(int column, int row) { return makeGridPos(column, row); }

// An element of the type with its defaults on t1, t2 (and t3 for larger types); t4 is
// the corner opposite t1.
inline Element makeElement(ElementKind kind, GridPos t1, GridPos t2, GridPos t3 = 0) {
    Element element = newElement(kind);
    if (elementType(kind).terminalCount == 2)
        element.terminals = {t1, t2, t1, t2};
    else
        element.terminals = {t1, t2, t3, static_cast<GridPos>(t2 + t3 - t1)};
    return element;
}

inline int addElement(Context& ctx, ElementKind kind, GridPos t1, GridPos t2, GridPos t3 = 0) {
    ctx.circuit.append(makeElement(kind, t1, t2, t3));
    return ctx.circuit.elementCount();
}

// The main loop with the real hotspots; the end of the script ends it, and every step
// of the script must have been played by then.
inline void runProgram(Rig& rig) {
    rig.backend.clearCloseRequest();
    Dispatch dispatch = mainDispatch();
    dispatch.closeRequested = [](Context& ctx) { ctx.state.quitRequested = true; };
    runMainLoop(rig.ctx, dispatch);
    EXPECT_TRUE(rig.backend.scriptDone()) << "the program stopped before its script ended";
}

// The screen point of a grid position in the current view.
inline ScreenPoint pixelOf(const Rig& rig, GridPos p) { return gridToPixel(rig.ctx.editor, p); }

// The properties dialog of element i opened by a click at (x, y).
inline DialogBox propertiesBox(Rig& rig, int i, int x, int y) {
    const Context& ctx = rig.ctx;
    return probeDialog(rig, x, y, elementTypeName(ctx.circuit.element(i).type, ctx.settings.language),
                       elementDialogScript(ctx, i));
}

// After a click in the work area that opened a dialog or a message: the editor's and
// the main loop's waits for the release take one poll each.
inline void finishClick(platform::HeadlessBackend& backend) { backend.idle(2); }

// A click outside every dialog the editor opens, once one is open.
inline void clickOutside(Rig& rig) {
    waitForDialog(rig);
    rig.backend.click(630, 470);
}

// Counts pixels of a colour in a rectangle, corners inclusive.
inline int countPixels(const platform::Screen& screen, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += screen.pixel(x, y) == colour;
    return n;
}

}  // namespace test
}  // namespace tirenka
