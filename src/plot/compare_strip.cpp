/*
 * Builds and draws the strip of readings above the gain graph. stripParts collects coloured texts:
 * the tuned element with its value and step, then the moving cursor's frequency, gain and phase or
 * delay, then how it differs from the second cursor. drawCompareStrip first solves the second
 * cursor's column if needed, clears the strip with a black bar, and writes the parts left to
 * right, each one placed after the previous text's width plus a two-space gap. ctx.plot.stripShown
 * records whether anything is left on the screen, so an emptied strip is cleared once and then
 * skipped.
 */
#include "plot/compare_strip.h"

#include "analysis/decibels.h"
#include "core/engineering_text.h"
#include "core/number_format.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "core/text_to_real.h"
#include "plot/analyse_point.h"
#include "plot/plot_colours.h"
#include "plot/plot_fonts.h"
#include "plot/plot_readout.h"
#include "plot/shape_drawing.h"

namespace tirenka {

namespace {

constexpr std::string_view Gap = "  ";

// A column as the plot shows it: the gain in the axis's unit, the phase or the delay.
struct Reading {
    double frequency, gain, third;
};

bool delayShown(const Context& ctx) { return ctx.settings.phaseGraph == PhaseGraph::groupDelay; }

Reading readingAt(const Context& ctx, int x) {
    const SweepColumn c = shownColumn(ctx, x);
    // The third value is the delay while the group delay is shown, otherwise the phase.
    return {c.frequency, plottedGain(c.module, ctx.settings.moduleUnit), delayShown(ctx) ? c.delay : c.phase};
}

std::string value(std::string_view name, double v) { return std::string(name) + "=" + formatScientific10(v); }

std::string tunerText(const Context& ctx, const TunerChoice& tuner) {
    // Element numbers start at 1; an out-of-range tuner gives an empty text, but that part is
    // still pushed.
    if (tuner.element < 1 || tuner.element > ctx.circuit.elementCount()) return {};
    const Element& e = ctx.circuit.element(tuner.element);
    // The value is the element's first parameter, read from its text and written in short
    // engineering form.
    return e.name + " = " + shortEngineeringText(textToReal(e.params[0]).value) + "  " +
           std::string(tuneStepName(tuner.step));
}

std::string readingText(const Context& ctx, const Reading& r, std::string_view suffix) {
    const std::string s(suffix);
    // The unit label depends only on whether the frequency unit is hertz.
    const int unit = labelEntry::frequencyUnitLabel(ctx.settings.frequencyUnit == FrequencyUnit::hertz);
    // The module in the gain axis's unit, as the toolbar's pair shows it.
    return value("f" + s, r.frequency) + labelText(unit, ctx.settings.language) + "  " + value("A" + s, r.gain) + "  " +
           value((delayShown(ctx) ? "tg" : "ph") + s, r.third);
}

std::string differenceText(const Context& ctx, const Reading& moving, const Reading& fixed) {
    // For a moving cursor at 2000 and a second cursor at 1000, df is 1000 and f2/f1 is 2; the
    // other differences are also moving minus fixed.
    return value("df", moving.frequency - fixed.frequency) + "  " + value("f2/f1", moving.frequency / fixed.frequency) +
           "  " + value("dA", moving.gain - fixed.gain) + "  " +
           value(delayShown(ctx) ? "dtg" : "dph", moving.third - fixed.third);
}

bool columnRead(const Context& ctx, int x) {
    // The range check comes before the table is indexed. The first column is never read, because
    // the gain axis stands there.
    return SweepColumns::holds(x) && x > SweepColumns::First && ctx.plot.columns[x].valid;
}

}  // namespace

std::vector<StripPart> stripParts(const Context& ctx) {
    const CompareState& c = ctx.plot.compare;
    const int second = ctx.plot.second.column, moving = ctx.plot.cursor.column;
    std::vector<StripPart> parts;
    if (c.tuner) parts.push_back({tunerText(ctx, *c.tuner), plotColour::Tuner});
    // With a tuner but no second cursor, the moving cursor's reading still follows the tuner's
    // part.
    if (!c.tuner && second == 0) return parts;
    if (ctx.plot.plotCursorAbsent || !columnRead(ctx, moving)) return parts;
    const Reading reading = readingAt(ctx, moving);
    // The suffix "2" marks the moving cursor's names only while a second cursor stands.
    parts.push_back({readingText(ctx, reading, second == 0 ? "" : "2"), plotColour::Cursor});
    if (columnRead(ctx, second))
        parts.push_back({differenceText(ctx, reading, readingAt(ctx, second)), plotColour::SecondCursor});
    return parts;
}

// Eleven rows ending 2 rows above the gain graph; for gainTop 40 the strip covers rows 27 to 38.
StripArea stripArea(const PlotLayout& l) { return {l.left + 1, l.gainTop - 13, l.right, l.gainTop - 2}; }

void drawCompareStrip(Context& ctx) {
    const int second = ctx.plot.second.column;
    if (second != 0 && SweepColumns::holds(second) && ctx.state.resultsValid && ctx.plot.sweepComplete)
        obtainColumn(ctx, second);
    const std::vector<StripPart> parts = stripParts(ctx);
    if (parts.empty() && !ctx.plot.stripShown) return;
    const PlotLayout layout = PlotLayout::forPhaseShown(ctx.settings.showPhase);
    const StripArea a = stripArea(layout);
    const PlotFonts fonts = PlotFonts::of(ctx.gfx);
    PlotShapes shapes{PlotBar{a.x1, a.y1, a.x2, a.y2, colour::Black}};
    int x = a.x1;
    for (const StripPart& part : parts) {
        shapes.push_back(PlotText{x, layout.upperLabelRow(), part.text, part.colour, fonts.labels});
        // The next part starts after this text plus the gap, in the label font's measure.
        x += fonts.width(fonts.labels, part.text + std::string(Gap));
    }
    drawShapes(ctx.painter, shapes);
    // Remembered for the next call, which decides from it whether a now empty strip must still be
    // cleared.
    ctx.plot.stripShown = !parts.empty();
}

}  // namespace tirenka
