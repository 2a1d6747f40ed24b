#pragma once
// The response plot's state: its flags, the computed points, the cursor lines and what
// the live curve is compared with.
// Member initialisers are the start values.
#include <optional>
#include <string>

#include "analysis/landmarks.h"
#include "platform/painter.h"
#include "program/compare_state.h"
#include "program/pole_zero_state.h"
#include "program/sweep_columns.h"

namespace tirenka {

// The screen under one stretch of the cursor line, put back when the cursor moves.
struct SavedColumn {
    int x = 0;
    int y = 0;  // top row
    platform::SavedImage image;
};

struct PlotCursor {
    int column = 0;  // cx: the column the cursor was last drawn at; 0 before the first
    SavedColumn gain;
    SavedColumn phase;  // empty when the phase graph was not shown
};

struct PlotState {
    bool plotCursorAbsent = true;
    bool sweepComplete = true;  // the last sweep that reached its end was not stopped by the user
    SweepColumns columns;
    PlotCursor cursor;
    PlotCursor second;  // the fixed cursor; column 0 while there is none
    bool stripShown = false;  // the line of the tuner and the cursors' differences is on the screen
    std::optional<Landmarks> landmarks;  // of the last plot, for its redraws from the table
    std::string title;                   // the circuit's name as the plot shows it
    PoleZeroViewState poleZero;          // shown in the work area instead of the plot
    CompareState compare;
};

}  // namespace tirenka
