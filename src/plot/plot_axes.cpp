/*
 * Turns the plot's layout and ranges into the shapes of its axes. AxesShapes holds the output
 * list, the layout and the fonts, and appends texts and lines to the list. addPlotAxes calls its
 * parts in drawing order, so labels and dotted grid come first and the solid axes and zero lines
 * last, over them. drawPlotAxes collects the same shapes, draws them with the screen's painter and
 * leaves the axis colour set.
 */
#include "plot/plot_axes.h"

#include <array>
#include <string_view>

#include "core/number_format.h"
#include "plot/frequency_labels.h"
#include "plot/plot_colours.h"
#include "plot/plot_grid.h"
#include "plot/shape_drawing.h"

namespace tirenka {

namespace {

// Names the last argument of horizontal and vertical; !Dotted gives a solid line.
constexpr bool Dotted = true;

struct PhaseLabel {
    std::string_view text;
    int row;
};

struct AxesShapes {
    PlotShapes& out;
    const PlotLayout& l;
    const PlotFonts& fonts;

    void text(int x, int y, std::string_view s, int colour) const {
        out.push_back(PlotText{x, y, std::string(s), colour, fonts.labels});
    }
    void horizontal(int x1, int x2, int y, int colour, bool dotted) const {
        out.push_back(PlotLine{x1, y, x2, y, colour, dotted});
    }
    void vertical(int x, int y1, int y2, int colour, bool dotted) const {
        out.push_back(PlotLine{x, y1, x, y2, colour, dotted});
    }

    void valueLabels(const PlotRanges& r, bool linearAxis) const {
        text(l.gainLabelX(), l.upperLabelRow(), formatScientific10(r.aMax), plotColour::Axis);
        text(l.gainLabelX(), l.lowerLabelRow(), formatScientific10(r.aMin), plotColour::Axis);
        text(firstFrequencyLabelX(l), l.frequencyLabelRow(), formatScientific10(r.f1), plotColour::Axis);
        text(lastFrequencyLabelX(l), l.frequencyLabelRow(), formatScientific10(r.f2), plotColour::Axis);
        // Frequency labels are placed by their measured width in the label style, so the same
        // positions come out on and off the screen.
        const TextWidth width = [this](std::string_view s) { return fonts.width(fonts.labels, s); };
        for (const AxisLabel& label : frequencyLabels(l, r, linearAxis, width))
            text(label.x, l.frequencyLabelRow(), label.text, plotColour::Axis);
    }

    // The labels, then the dotted level lines (not at 0 degrees).
    void phaseLevels() const {
        const PhaseLevelRows rows = phaseLevelRows(l);
        // Zero is labelled here but gets no dotted line below; its solid line is drawn by
        // axesAndZeroLines.
        const std::array<PhaseLabel, 9> labels{{{"   0", rows.zero},
                                                {"+180", rows.plus180},
                                                {"-180", rows.minus180},
                                                {"+135", rows.plus135},
                                                {"-135", rows.minus135},
                                                {" +90", rows.plus90},
                                                {" -90", rows.minus90},
                                                {" +45", rows.plus45},
                                                {" -45", rows.minus45}}};
        // Each label starts 25 pixels left of the frame and 5 rows above its level's row.
        for (const PhaseLabel& label : labels) text(l.left - 25, label.row - 5, label.text, plotColour::Axis);
        for (int row : {rows.plus180, rows.minus180, rows.plus135, rows.minus135, rows.plus90, rows.minus90,
                        rows.plus45, rows.minus45})
            horizontal(l.left + 1, l.right, row, plotColour::Grid, Dotted);
    }

    void frequencyGrid(const PlotRanges& r, bool phaseShown) const {
        for (const FrequencyLine& line : frequencyGridLines(l, r)) {
            // Decade lines take the axis colour and the others the grid colour; with the phase
            // graph shown, each line is repeated there.
            const int colour = line.decade ? plotColour::Axis : plotColour::Grid;
            vertical(line.column, l.gainTop, l.gainBottom, colour, Dotted);
            if (phaseShown) vertical(line.column, l.phaseTop, l.phaseBottom, colour, Dotted);
        }
    }

    void axesAndZeroLines(const PlotRanges& r, bool phaseShown, bool withPhaseLevels) const {
        vertical(l.left, l.gainTop, l.gainBottom, plotColour::Axis, !Dotted);
        // The gain zero line is drawn only when its row falls strictly inside the graph, not on or
        // beyond the frame.
        const double y0 = GainMapping::of(l, r.aMax, r.aMin).y0;
        if (l.gainTop < y0 && y0 < l.gainBottom)
            horizontal(l.left, l.right, static_cast<int>(y0), plotColour::Axis, !Dotted);
        if (!phaseShown) return;
        vertical(l.left, l.phaseTop, l.phaseBottom, plotColour::Axis, !Dotted);
        // Without phase levels the phase zero line is left to the lower graph's own scale.
        if (withPhaseLevels)
            horizontal(l.left, l.right, static_cast<int>(PhaseMapping::of(l).y0), plotColour::Axis, !Dotted);
    }
};

}  // namespace

void addPlotAxes(PlotShapes& out, const PlotLayout& l, const PlotRanges& r, bool linearAxis, bool phaseShown,
                 bool phaseLevels, const PlotFonts& fonts) {
    const AxesShapes axes{out, l, fonts};
    axes.valueLabels(r, linearAxis);
    // Phase levels are drawn only when the phase graph is shown and its scale is fixed.
    if (phaseShown && phaseLevels) axes.phaseLevels();
    axes.horizontal(l.left + 1, l.right, l.gainTop, plotColour::Grid, Dotted);
    axes.horizontal(l.left + 1, l.right, l.gainBottom, plotColour::Grid, Dotted);
    // A linear axis gets no vertical frequency grid.
    if (!linearAxis) axes.frequencyGrid(r, phaseShown);
    for (const GainLine& line : gainGridLines(l, r))
        axes.horizontal(l.left, l.right, line.row, plotColour::Grid, Dotted);
    axes.axesAndZeroLines(r, phaseShown, phaseLevels);
}

void drawPlotAxes(Graphics& g, const PlotLayout& l, const PlotRanges& r, bool linearAxis, bool phaseShown,
                  bool phaseLevels) {
    PlotShapes shapes;
    addPlotAxes(shapes, l, r, linearAxis, phaseShown, phaseLevels, PlotFonts::of(g));
    drawShapes(g.painter(), shapes);
    // The painter is left in the axis colour for callers who write beside the axes.
    g.painter().setColor(plotColour::Axis);
}

}  // namespace tirenka
