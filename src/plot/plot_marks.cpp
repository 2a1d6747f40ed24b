/*
 * Places and draws the labels of a sweep's maximum, minimum and half-power value left of the gain
 * graph. markRows first reserves the A-MAX and A-MIN rows in a LabelRows, so later labels avoid
 * them. It then places the maximum, the half-power label and the minimum, in that order. addMarks
 * turns the rows into text and the half-power line. drawMarks paints them.
 */
#include "plot/plot_marks.h"

#include <algorithm>

#include "core/number_format.h"
#include "plot/label_rows.h"
#include "plot/plot_colours.h"
#include "plot/shape_drawing.h"

namespace tirenka {

namespace {

constexpr double RowLimit = 32766;

// The row is clamped before conversion so that a huge or infinite gain cannot overflow the int.
int roundedRow(double row) { return static_cast<int>(roundHalfAway(std::clamp(row, -RowLimit, RowLimit))); }

// The test is strict, so an extreme equal to A-MIN or A-MAX gets no label.
bool insideRange(const PlotRanges& r, double g) { return r.aMin < g && g < r.aMax; }

// 0.707 of the maximum in volts (its row at 0.7), or 3 dB below it.
double halfPowerValue(ModuleUnit unit, double maximum) {
    // In decibels a maximum of 12 gives 9.
    return unit == ModuleUnit::volt ? maximum * 0.707 : maximum - 3;
}

std::optional<int> halfPowerRow(const PlotLayout& l, const GainMapping& gain, ModuleUnit unit, double maximum) {
    const double exact = unit == ModuleUnit::volt ? gain.y0 + gain.s * maximum * 0.7 + 4
                                                   : gain.exactRow(maximum - 3) + 4;
    // A row outside 0..1024 becomes 1024, which lies below gainBottom and is rejected on the next
    // line.
    const int row = exact > 0 && exact < 1024 ? roundedRow(exact) : 1024;
    if (row <= l.gainTop || row >= l.gainBottom) return std::nullopt;
    return row;
}

}  // namespace

MarkRows markRows(const PlotLayout& l, const PlotRanges& r, ModuleUnit unit, Extremes e, int textHeight) {
    const GainMapping gain = GainMapping::of(l, r.aMax, r.aMin);
    LabelRows labels(l.upperLabelRow(), plot_area::Y2 - textHeight + 1, textHeight);
    // These two rows are taken first, so no mark label can cover A-MAX or A-MIN.
    labels.place(l.upperLabelRow());
    labels.place(l.lowerLabelRow());
    MarkRows rows;
    if (insideRange(r, e.maximum)) rows.maximum = labels.place(roundedRow(gain.exactRow(e.maximum) + 4));
    rows.halfPowerLine = halfPowerRow(l, gain, unit, e.maximum);
    if (rows.halfPowerLine) rows.halfPowerLabel = labels.place(*rows.halfPowerLine);
    if (insideRange(r, e.minimum)) {
        const int wanted = roundedRow(gain.exactRow(e.minimum) - 14);
        // When the maximum has a label, the minimum's row is bounded by the row below it.
        rows.minimum = rows.maximum ? labels.place(wanted, labels.below(*rows.maximum)) : labels.place(wanted);
    }
    return rows;
}

void addMarks(PlotShapes& out, const PlotLayout& l, const PlotRanges& r, ModuleUnit unit, Extremes e,
              const PlotFonts& fonts) {
    const MarkRows rows = markRows(l, r, unit, e, fonts.height(fonts.labels));
    const auto label = [&](int row, double value) {
        out.push_back(PlotText{l.gainLabelX(), row, formatScientific10(value), plotColour::Mark, fonts.labels});
    };
    if (rows.minimum) label(*rows.minimum, e.minimum);
    if (rows.maximum) label(*rows.maximum, e.maximum);
    // halfPowerLabel is set only together with halfPowerLine, so dereferencing it below is valid.
    if (!rows.halfPowerLine) return;
    label(*rows.halfPowerLabel, halfPowerValue(unit, e.maximum));
    out.push_back(PlotLine{l.left + 1, *rows.halfPowerLine, l.right, *rows.halfPowerLine, plotColour::HalfPower});
}

void drawMarks(Graphics& g, const PlotLayout& l, const PlotRanges& r, ModuleUnit unit, Extremes e) {
    PlotShapes shapes;
    addMarks(shapes, l, r, unit, e, PlotFonts::of(g));
    drawShapes(g.painter(), shapes);
}

}  // namespace tirenka
