#pragma once
// "Export table" and "Export plot" of the analysis dialog: the response on the plot's
// columns as a CSV table, and the plot the analysis button draws as an SVG picture, each
// named through the file dialog and written whole or not at all.
#include "program/context.h"

namespace tirenka {

void exportTable(Context& ctx);
void exportPlot(Context& ctx);

}  // namespace tirenka
