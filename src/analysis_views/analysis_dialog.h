#pragma once
// The dialog "Análise CA (freq)" / "AC analysis (freq)": the sweep and gain limits, the
// frequency step, the specific frequency with its calculation, the results file, the
// landmarks of the response, its poles and zeros, the exported table and plot, and the
// stepped value.
#include <string>

#include "program/context.h"

namespace tirenka {

// The dialog's item codes.
namespace analysisItem {
inline constexpr int Calculate = 2;
inline constexpr int SpecificFrequency = 4;
inline constexpr int InitialFrequency = 5;
inline constexpr int FinalFrequency = 6;
inline constexpr int FrequencyStep = 7;
inline constexpr int UpperGain = 8;
inline constexpr int LowerGain = 9;
inline constexpr int SaveResults = 10;
inline constexpr int Landmarks = 11;
inline constexpr int ReferenceNode = 13;  // between the quantity items (quantity_items.h)
inline constexpr int ExportTable = 15;
inline constexpr int ExportPlot = 16;
inline constexpr int PolesAndZeros = 17;
inline constexpr int Step = 19;  // a component's value through a list: its own dialog line (step_item.h)
}  // namespace analysisItem

// The entry's text of the MessageTable padded with blanks and cut to `width`
// characters, then " : ".
std::string fieldLabel(int entry, int width, Language language);

// The dialog's script for the settings as they are now.
std::string analysisDialogScript(const Settings& settings);
// The same with the stepped value's line at its end.
std::string analysisDialogScript(const Context& ctx);

// Runs the dialog until a choice ends it: the editing choices open it again afterwards.
void runAnalysisDialog(Context& ctx);

}  // namespace tirenka
