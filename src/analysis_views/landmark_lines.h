#pragma once
// The landmarks as the box and the batch tool list them: one line per value, a label
// cut or padded to a common width, " : ", the value in a scientific form or "none".
#include <string>
#include <string_view>
#include <vector>

#include "analysis/landmarks.h"
#include "core/language.h"
#include "core/settings.h"

namespace tirenka {

// How many digits a value shows: the analysis dialog's 13-character form, which keeps a
// line within a dialog row, or the 17-character form of the files.
enum class LandmarkDigits { dialog, file };

// "Marcos Hz : Nó em analise 3" / "Landmarks rad/s : Analysis Node 3", in code page 860:
// the frequencies of the lines are in that unit.
std::string landmarksTitle(int node, FrequencyUnit unit, Language language);

// "Passo R2 = 2.2k" / "Step R2 = 2.2k": the step whose landmarks follow.
std::string stepTitle(std::string_view name, std::string_view value, Language language);

// Code page 860 texts in the language, a line of at most 32 characters with the
// dialog's digits; the module in the quantity's unit.
std::vector<std::string> landmarkLines(const Landmarks& landmarks, PlotQuantity quantity, Language language,
                                       LandmarkDigits digits);

}  // namespace tirenka
