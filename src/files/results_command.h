#pragma once
#include <string>

#include "program/context.h"

namespace tirenka {

// "Save results": the response over the linear sweep F1..F2 by STEP to a ".RES" file
// named through the file dialog, with the wait box and the progress box; Escape ends
// the sweep early and the file is still completed. Before more than 100,000 data lines
// it asks, with resultsSizeQuestion.
void saveResultsFile(Context& ctx);

// "<count> lines" in the current language, for the data lines of the sweep.
std::string resultsSizeQuestion(const Context& ctx);

}  // namespace tirenka
