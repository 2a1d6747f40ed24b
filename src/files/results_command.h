#pragma once
#include "shell/context.h"

namespace tirenka {

// "Save results": the response over the linear sweep F1..F2 by STEP to a ".RES" file
// named through the file dialog, with the wait box and the progress box; Escape ends
// the sweep early and the file is still completed.
void saveResultsFile(Context& ctx);

}  // namespace tirenka
