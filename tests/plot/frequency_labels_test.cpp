/*
 * Tests for the frequency axis labels. Label texts use an engineering suffix and as many digits as
 * the step needs. Labels mark decades on a logarithmic axis and round steps on a linear one, and a
 * label that would crowd another, or F1's and F2's own labels, is dropped. The labels are drawn
 * below the frame.
 */
#include "plot/frequency_labels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_format.h"
#include "plot/plot_axes.h"
#include "plot/plot_colours.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

// The layout with the phase graph shown, used by every test here.
const PlotLayout Layout = PlotLayout::forPhaseShown(true);

TEST(FrequencyLabels, TextsTakeTheEngineersSuffixAndTheDigitsTheStepNeeds) {
    struct Case {
        double f, step;
        const char* text;
    } cases[] = {
        {1, 1, "1"},          {100, 100, "100"},  {1000, 1000, "1k"},     {1e4, 1e4, "10k"},
        {1e6, 1e6, "1M"},     {1e9, 1e9, "1G"},   {0.1, 0.1, "100m"},     {1e-2, 1e-2, "10m"},
        {1e-6, 1e-6, "1u"},   {2500, 500, "2.5k"}, {3000, 500, "3k"},     {10002, 2, "10.002k"},
        {-2e3, 1e3, "-2k"},   {0, 5, "0"},        {1e15, 1e15, "1E+15"},  {1.2, 0.2, "1.2"},
    };
    // The step sets the digits shown: 2500 with a step of 500 needs one decimal, giving "2.5k",
    // while 3000 needs none. 1e15 has no suffix and falls back to the exponent form.
    for (const Case& c : cases) EXPECT_EQ(frequencyText(c.f, c.step), c.text) << c.f;
}

std::vector<double> frequencies(const std::vector<AxisValue>& values) {
    std::vector<double> out;
    for (const AxisValue& v : values) out.push_back(v.frequency);
    return out;
}

TEST(FrequencyLabels, DecadesOnALogarithmicAxisAndRoundValuesOnALinearOne) {
    const std::vector<AxisValue> decades = labelledFrequencies(Layout, {0.1, 1e9, 80, -80}, false);
    // The decades lie 55 columns apart from column 120. The decades at 0.1 and 1e9 themselves are
    // left out.
    ASSERT_EQ(decades.size(), 9u);  // 1 .. 1e8: F1 and F2 have labels of their own
    for (size_t k = 0; k < decades.size(); ++k) {
        EXPECT_DOUBLE_EQ(decades[k].frequency, std::pow(10.0, static_cast<double>(k)));
        EXPECT_EQ(decades[k].column, 120 + 55 * static_cast<int>(k));
    }
    EXPECT_TRUE(labelledFrequencies(Layout, {100, 150, 80, -80}, false).empty());  // no decade inside
    // From 0 to 1e5, the round step is 2e4, and neither end gets a label.
    EXPECT_EQ(frequencies(labelledFrequencies(Layout, {0, 1e5, 80, -80}, true)),
              (std::vector<double>{2e4, 4e4, 6e4, 8e4}));
    const std::vector<AxisValue> narrow = labelledFrequencies(Layout, {1, 2, 80, -80}, true);
    ASSERT_EQ(narrow.size(), 4u);
    // NEAR rather than EQ, because 1.2 has no exact binary form.
    EXPECT_NEAR(narrow[0].frequency, 1.2, 1e-12);
    // Labels are placed with the same mapping that `frequencyColumn` uses.
    EXPECT_EQ(narrow[2].column, frequencyColumn(Layout, narrow[2].frequency, {1, 2, 80, -80}, true));
}

// Five pixels a character, as near the small font as the placing needs.
int fiveAChar(std::string_view text) { return 5 * static_cast<int>(text.size()); }

TEST(FrequencyLabels, LabelsThatWouldRunIntoAnotherAreLeftOut) {
    struct Case {
        PlotRanges ranges;
        bool linear;
        std::vector<std::string> texts;
    } cases[] = {
        {{10, 1e5, 80, -80}, false, {"100", "1k", "10k"}},
        {{9, 1e5, 80, -80}, false, {"100", "1k", "10k"}},       // 10 stands on F1's label
        {{10, 1.1e5, 80, -80}, false, {"100", "1k", "10k"}},    // 100k on F2's
        {{1e-6, 1e12, 80, -80}, false, {}},                     // every other decade at most
        {{0, 1e5, 80, -80}, true, {"20k", "40k", "60k", "80k"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        const std::vector<AxisLabel> labels = frequencyLabels(Layout, c.ranges, c.linear, fiveAChar);
        for (const AxisLabel& label : labels) texts.push_back(label.text);
        // An empty list, as in the 1e-6..1e12 case, means only the spacing is checked.
        if (!c.texts.empty()) EXPECT_EQ(texts, c.texts) << c.ranges.f1 << ".." << c.ranges.f2;
        // No two labels, F1's and F2's among them, come nearer than the gap.
        std::vector<std::pair<int, int>> spans{
            {firstFrequencyLabelX(Layout), firstFrequencyLabelX(Layout) + fiveAChar(formatScientific10(c.ranges.f1))},
            {lastFrequencyLabelX(Layout), lastFrequencyLabelX(Layout) + fiveAChar(formatScientific10(c.ranges.f2))}};
        for (const AxisLabel& label : labels) {
            for (const auto& [from, to] : spans)
                EXPECT_TRUE(label.x + fiveAChar(label.text) + 4 <= from || to + 4 <= label.x) << label.text;
            spans.push_back({label.x, label.x + fiveAChar(label.text)});
        }
        EXPECT_LE(labels.size(), 20u);
    }
}

TEST(FrequencyLabels, DrawnBelowTheFrameCentredOnTheirDecades) {
    test::Rig rig;
    drawPlotAxes(rig.ctx.gfx, Layout, {0.1, 1e9, 80, -80}, false, true);
    const int labelTop = Layout.frequencyLabelRow();
    for (int decade = 1; decade <= 7; ++decade) {
        // For example, the decade 1e3 stands at column 120 + 55·4 = 340. Axis-coloured pixels are
        // counted in a band 21 columns wide and 8 rows tall under it.
        const int column = 120 + 55 * decade;
        int ink = 0;
        for (int y = labelTop; y < labelTop + 8; ++y)
            for (int x = column - 10; x <= column + 10; ++x) ink += rig.screen.pixel(x, y) == plotColour::Axis;
        EXPECT_GT(ink, 4) << column;
    }
}

}  // namespace
}  // namespace tirenka
