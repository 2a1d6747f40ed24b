#pragma once
// Everything the program knows, in one object passed explicitly: the display, the
// settings and state, and the stores.
#include "circuit/circuit.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "platform/backend.h"
#include "platform/fonts.h"
#include "platform/painter.h"
#include "platform/screen.h"
#include "program/analysis_store.h"
#include "program/edit_history_state.h"
#include "program/editor_state.h"
#include "program/plot_state.h"
#include "toolkit/graphics.h"

namespace tirenka {

struct Context {
    // The backend presents the screen memory, so both outlive the context.
    Context(platform::Screen& screenMemory, platform::Backend& backend,
            platform::FontSet fontSet = platform::loadFonts())
        : screen(screenMemory), fonts(std::move(fontSet)), painter(screen, fonts), gfx(painter, backend) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    platform::Screen& screen;
    platform::FontSet fonts;
    platform::Painter painter;
    Graphics gfx;

    Settings settings;
    ProgramState state;
    PointerState pointer;
    EditorState editor;
    PlotState plot;
    Circuit circuit;
    EditHistory history;
    AnalysisStore analysis;
};

}  // namespace tirenka
