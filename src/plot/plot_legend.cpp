/*
 * Builds and places the legend below the plot. legendRows makes at most two rows. The first holds
 * the stepped values, when a step is set and steps exist. The second holds one label per held
 * curve. Each item takes its colour from its index. heldCurveLabel names a held curve by its only
 * differing value, or by its number. addLegend measures each row in the labels' font, right-aligns
 * it at the plot's right edge, and moves down RowStep per row.
 */
#include "plot/plot_legend.h"

#include "circuit/element_library.h"
#include "circuit/value_differences.h"
#include "core/engineering_text.h"
#include "core/text_to_real.h"
#include "plot/plot_colours.h"

namespace tirenka {

namespace {

constexpr int FirstRow = plot_area::NameY - 1;
constexpr int RowStep = 7;
constexpr std::string_view Gap = "  ";

// "R2" for the value, "A1.Rout" for another parameter.
std::string parameterName(const ValueDifference& d, const std::vector<Element>& held) {
    // Parameter 1 is the component's value, named by the component alone.
    if (d.parameter == 1) return d.name;
    for (const Element& e : held) {
        if (e.name != d.name) continue;
        std::string field = parseTemplateField(e.type, d.parameter).name;
        // Trailing spaces of the template's field name are trimmed. A name of spaces only becomes
        // empty, since find_last_not_of then gives npos and npos+1 wraps to 0.
        field.erase(field.find_last_not_of(' ') + 1);
        return d.name + "." + field;
    }
    // No held element carries the name, so the component's name stands alone.
    return d.name;
}

std::string valueText(const std::string& text) {
    const RealConversion value = textToReal(text);
    // Text that does not convert to a number is shown as it was typed.
    return value.ok ? shortEngineeringText(value.value) : text;
}

}  // namespace

std::string heldCurveLabel(const std::vector<Element>& held, const std::vector<Element>& live, int number) {
    const std::vector<ValueDifference> differences = valueDifferences(held, live);
    // Zero or several differences, or one with no text, fall back to the curve's number.
    if (differences.size() != 1 || differences.front().text.empty()) return std::to_string(number);
    return parameterName(differences.front(), held) + "=" + valueText(differences.front().text);
}

std::vector<LegendRow> legendRows(const Context& ctx) {
    const CompareState& c = ctx.plot.compare;
    std::vector<LegendRow> rows;
    if (c.step && !c.steps.empty()) {
        LegendRow& row = rows.emplace_back();
        row.push_back({c.step->name + ":", plotColour::Mark});
        // At most StepValueMax values are shown, each in the step colour of its index.
        for (std::size_t i = 0; i < std::min(c.step->values.size(), StepValueMax); ++i)
            row.push_back({shortEngineeringText(c.step->values[i].value), plotColour::Steps[i]});
    }
    if (!c.held.empty()) {
        LegendRow& row = rows.emplace_back();
        for (std::size_t i = 0; i < std::min(c.held.size(), HeldCurveMax); ++i)
            row.push_back({heldCurveLabel(c.held[i].elements, ctx.circuit.elements(), static_cast<int>(i) + 1),
                           plotColour::Held[i]});
    }
    return rows;
}

void addLegend(PlotShapes& out, const PlotLayout& layout, const std::vector<LegendRow>& rows, const PlotFonts& fonts) {
    const int gap = fonts.width(fonts.labels, Gap);
    int y = FirstRow;
    for (const LegendRow& row : rows) {
        int width = 0;
        // The gap is counted only between items. Widths 30 and 20 with an 8-pixel gap give 58, so
        // the row starts at right−58.
        for (const LegendItem& item : row) width += (width ? gap : 0) + fonts.width(fonts.labels, item.text);
        int x = layout.right - width;
        for (const LegendItem& item : row) {
            out.push_back(PlotText{x, y, item.text, item.colour, fonts.labels});
            // Each item advances x by its width plus the gap, matching the measured total so the
            // row ends at the right edge.
            x += fonts.width(fonts.labels, item.text) + gap;
        }
        y += RowStep;
    }
}

}  // namespace tirenka
