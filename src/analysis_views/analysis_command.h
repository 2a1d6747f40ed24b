#pragma once
// The user's door to the analysis: the analysis button and the analysis dialog's button
// of the toolbar.
#include "program/context.h"

namespace tirenka {

// runSweep: plots the response (the analysis button); otherwise opens the analysis
// dialog (the " CA " / " AC " button).
void analysisCommand(Context& ctx, bool runSweep);

void analysisButtonClicked(Context& ctx);

// The analysis button's plot with nobody at the screen (a picture of it): the same
// drawing, no message shown and no pointer read, so nothing waits for an answer.
void analysisButtonUnattended(Context& ctx);
void analysisDialogClicked(Context& ctx);

}  // namespace tirenka
