/*
 * Builds the plot without the screen, as a list of shapes, and can turn it into SVG. picturePlot
 * follows the painter's order: frame, pole-zero marks, the overlays under the curve, the sweep
 * column by column, the overlays over it, finish, then legend. plotDocument checks the ranges,
 * gathers the overlays and legend from the context, and converts the shapes in the screen's
 * palette.
 */
#include "plot/plot_picture.h"

#include <memory>
#include <vector>

#include "plot/analyse_point.h"
#include "plot/landmark_marks.h"
#include "plot/overlay_curves.h"
#include "plot/plot_geometry.h"
#include "plot/plot_svg.h"
#include "plot/pole_zero_marks.h"

namespace tirenka {

PlotPicture picturePlot(const Netlist& netlist, const Settings& settings, std::string_view name,
                        const PlotFonts& fonts, const PictureOverlays& overlays) {
    PlotPicture picture;
    SweepSolver solver;
    const std::optional<Landmarks> landmarks = plotLandmarks(solver, netlist, settings);
    PlotGeometry geometry(settings, fonts);
    geometry.frame(name, landmarks, picture.shapes);
    addPoleZeroMarks(picture.shapes, netlist, geometry.layout(), settings);
    geometry.addOverlays(overlays.curves, false, picture.shapes);
    const auto table = std::make_unique<SweepColumns>();
    const std::vector<int> columns = plotSweepColumns(settings);
    std::size_t next = 0;
    plotProducer(solver, netlist, settings).run(plotColumnGrid(settings), [&](const SweepPoint& point) {
        // The i-th point of the sweep goes to the i-th column of plotSweepColumns.
        const int x = columns[next++];
        // A point that cannot be stored keeps its outcome and answers false. That outcome later
        // tells finish the sweep had no answer, so the extremes are left out.
        if (!storePoint((*table)[x], point)) {
            picture.outcome = point.outcome;
            return false;
        }
        geometry.add(x, (*table)[x], picture.shapes);
        return true;
    });
    geometry.addOverlays(overlays.curves, true, picture.shapes);
    geometry.finish(picture.outcome.solved(), *table, landmarks, picture.shapes);
    addLegend(picture.shapes, geometry.layout(), overlays.legend, fonts);
    return picture;
}

std::optional<PlotDocument> plotDocument(Context& ctx, const Netlist& netlist) {
    // This meets picturePlot's precondition; unplottable ranges produce no document and no sweep.
    if (!plottable(PlotRanges::of(ctx.settings), ctx.settings.frequencyAxis == AxisScale::linear)) return std::nullopt;
    const PlotFonts fonts = PlotFonts::of(ctx.gfx);
    const PictureOverlays overlays{prepareOverlays(ctx, netlist), legendRows(ctx)};
    const PlotPicture picture = picturePlot(netlist, ctx.settings, ctx.state.fileName, fonts, overlays);
    return PlotDocument{plotSvg(picture.shapes, paletteOf(ctx.screen), fonts), picture.outcome};
}

}  // namespace tirenka
