#pragma once
// The dialog "Análise CA (freq)" / "AC analysis (freq)": the sweep and gain limits, the
// frequency step, the specific frequency with its calculation, and the results file.
#include <string>

#include "shell/context.h"

namespace tirenka {

// The entry's text of the MessageTable padded with blanks and cut to `width`
// characters, then " : ".
std::string fieldLabel(int entry, int width, Language language);

// The dialog's script for the settings as they are now.
std::string analysisDialogScript(const Settings& settings);

// Runs the dialog until a choice ends it: the editing choices open it again afterwards.
void runAnalysisDialog(Context& ctx);

}  // namespace tirenka
