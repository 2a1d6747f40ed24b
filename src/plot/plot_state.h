#pragma once
// Flags of the response plot. Member initialisers are the start values.
namespace tirenka {

struct PlotState {
    bool plotCursorAbsent = true;
    bool sweepComplete = true;
};

}  // namespace tirenka
