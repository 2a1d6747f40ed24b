#pragma once
// The user's door to the analysis: the analysis button, the analysis dialog's button and
// the four range buttons of the toolbar.
#include "shell/context.h"

namespace tirenka {

// runSweep: plots the response (the analysis button); otherwise opens the analysis
// dialog (the " CA " / " AC " button).
void analysisCommand(Context& ctx, bool runSweep);

// Hotspots 6 to 11.
void analysisButtonClicked(Context& ctx);
void frequencyRangeDownClicked(Context& ctx);
void frequencyRangeUpClicked(Context& ctx);
void gainRangeUpClicked(Context& ctx);
void gainRangeDownClicked(Context& ctx);
void analysisDialogClicked(Context& ctx);

}  // namespace tirenka
