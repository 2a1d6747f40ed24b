/*
 * Builds the window title from the file name and the changed flag, and hands it to the display's
 * backend.
 */
#include "shell/window_title.h"

namespace tirenka {

std::string windowTitle(const ProgramState& state) {
    std::string title = "Tirenka";
    if (!state.fileName.empty()) title += " - " + state.fileName + ".CIR";
    if (state.circuitChanged) title += " *";
    return title;
}

void pushWindowTitle(Context& ctx) { ctx.gfx.backend().setTitle(windowTitle(ctx.state)); }

}  // namespace tirenka
