#include "plot/plot_axes.h"

#include <array>
#include <string_view>

#include "core/number_format.h"
#include "plot/frequency_labels.h"
#include "plot/plot_grid.h"
#include "toolkit/panels.h"
#include "plot/plot_colours.h"
#include "toolkit/pen_scope.h"

namespace tirenka {

namespace {

using platform::LineStyle;

struct PhaseLabel {
    std::string_view text;
    int row;
};

void horizontalLine(platform::Painter& p, int x1, int x2, int y) { p.line(x1, y, x2, y); }

void drawValueLabels(platform::Painter& p, const PlotLayout& l, const PlotRanges& r, bool linearAxis) {
    p.outTextXY(l.gainLabelX(), l.upperLabelRow(), formatScientific10(r.aMax));
    p.outTextXY(l.gainLabelX(), l.lowerLabelRow(), formatScientific10(r.aMin));
    p.outTextXY(firstFrequencyLabelX(l), l.frequencyLabelRow(), formatScientific10(r.f1));
    p.outTextXY(lastFrequencyLabelX(l), l.frequencyLabelRow(), formatScientific10(r.f2));
    const TextWidth width = [&p](std::string_view text) { return p.textWidth(text); };
    for (const AxisLabel& label : frequencyLabels(l, r, linearAxis, width))
        p.outTextXY(label.x, l.frequencyLabelRow(), label.text);
}

// Labels in the current colour, then the dotted level lines (not at 0 degrees) in grey.
void drawPhaseLevels(platform::Painter& p, const PlotLayout& l) {
    const PhaseLevelRows rows = phaseLevelRows(l);
    const std::array<PhaseLabel, 9> labels{{{"   0", rows.zero},
                                            {"+180", rows.plus180},
                                            {"-180", rows.minus180},
                                            {"+135", rows.plus135},
                                            {"-135", rows.minus135},
                                            {" +90", rows.plus90},
                                            {" -90", rows.minus90},
                                            {" +45", rows.plus45},
                                            {" -45", rows.minus45}}};
    for (const PhaseLabel& label : labels) p.outTextXY(l.left - 25, label.row - 5, label.text);
    p.setColor(plotColour::Grid);
    for (int row : {rows.plus180, rows.minus180, rows.plus135, rows.minus135, rows.plus90, rows.minus90,
                    rows.plus45, rows.minus45})
        horizontalLine(p, l.left + 1, l.right, row);
}

void drawFrequencyGrid(platform::Painter& p, const PlotLayout& l, const PlotRanges& r, bool phaseShown) {
    for (const FrequencyLine& line : frequencyGridLines(l, r)) {
        p.setColor(line.decade ? plotColour::Axis : plotColour::Grid);
        p.line(line.column, l.gainTop, line.column, l.gainBottom);
        if (phaseShown) p.line(line.column, l.phaseTop, line.column, l.phaseBottom);
    }
    p.setColor(plotColour::Grid);
}

void drawAxesAndZeroLines(platform::Painter& p, const PlotLayout& l, const PlotRanges& r, bool phaseShown,
                          bool phaseLevels) {
    p.setLineStyle(LineStyle::Solid, 0, 1);
    p.setColor(plotColour::Axis);
    p.line(l.left, l.gainTop, l.left, l.gainBottom);
    const double y0 = GainMapping::of(l, r.aMax, r.aMin).y0;
    if (l.gainTop < y0 && y0 < l.gainBottom) horizontalLine(p, l.left, l.right, static_cast<int>(y0));
    if (!phaseShown) return;
    p.line(l.left, l.phaseTop, l.left, l.phaseBottom);
    if (phaseLevels) horizontalLine(p, l.left, l.right, static_cast<int>(PhaseMapping::of(l).y0));
}

}  // namespace

void drawPlotAxes(Graphics& g, const PlotLayout& l, const PlotRanges& r, bool linearAxis, bool phaseShown,
                  bool phaseLevels) {
    platform::Painter& p = g.painter();
    {
        const PenScope pen(g, platform::TextDirection::Horizontal);
        p.setColor(plotColour::Axis);
        drawValueLabels(p, l, r, linearAxis);
        p.setLineStyle(LineStyle::Dotted, 0, 1);
        if (phaseShown && phaseLevels) drawPhaseLevels(p, l);
    }
    p.setColor(plotColour::Grid);
    horizontalLine(p, l.left + 1, l.right, l.gainTop);
    horizontalLine(p, l.left + 1, l.right, l.gainBottom);
    if (!linearAxis) drawFrequencyGrid(p, l, r, phaseShown);
    for (const GainLine& line : gainGridLines(l, r)) horizontalLine(p, l.left, l.right, line.row);

    drawAxesAndZeroLines(p, l, r, phaseShown, phaseLevels);
}

}  // namespace tirenka
