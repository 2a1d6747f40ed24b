#pragma once
// The landmarks as the box and the batch tool list them: one line per value, a label
// cut or padded to a common width, " : ", the value in the 17-character form or "none".
#include <string>
#include <vector>

#include "analysis/landmarks.h"
#include "core/language.h"
#include "core/settings.h"

namespace tirenka {

// "Marcos : Nó em analise 3" / "Landmarks : Analysis Node 3", in code page 860.
std::string landmarksTitle(int node, Language language);

// Code page 860 texts in the language; frequencies labelled with the unit.
std::vector<std::string> landmarkLines(const Landmarks& landmarks, FrequencyUnit unit, Language language);

}  // namespace tirenka
