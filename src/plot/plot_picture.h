#pragma once
// The plot the analysis button draws, made without the screen: the same landmarks, the
// same sweep of the plot's columns and the same shapes, collected for a picture.
#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis_outcome.h"
#include "analysis/netlist.h"
#include "core/settings.h"
#include "plot/lower_graph.h"
#include "plot/plot_fonts.h"
#include "plot/plot_legend.h"
#include "plot/plot_shapes.h"
#include "program/context.h"

namespace tirenka {

struct PlotPicture {
    PlotShapes shapes;
    AnalysisOutcome outcome;  // solved, or the failure of the point that ended the curves
};

// The curves the screen draws beside the live one, already solved, and their legend.
struct PictureOverlays {
    std::vector<CurveOverlay> curves;
    std::vector<LegendRow> legend;
};

// The plot of the netlist under the circuit's name, with the overlays in the order the
// screen draws them. Precondition: plottable ranges, and the netlist holds the analysis
// node and any reference node.
PlotPicture picturePlot(const Netlist& netlist, const Settings& settings, std::string_view name,
                        const PlotFonts& fonts, const PictureOverlays& overlays = {});

struct PlotDocument {
    std::string svg;
    AnalysisOutcome outcome;
};

// The context's plot as an SVG document in the screen's colours and the program's fonts,
// under the circuit's name, with its held and stepped curves; nothing when the
// settings' ranges give no plot.
std::optional<PlotDocument> plotDocument(Context& ctx, const Netlist& netlist);

}  // namespace tirenka
