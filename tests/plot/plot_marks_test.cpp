// Labels of the plot that can be read: none prints over another or over a line.
#include "plot/plot_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "analysis/decibels.h"
#include "analysis_views/analysis_command.h"
#include "plot/label_rows.h"
#include "plot/plot_colours.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using test::countInRow;
using test::rcLowPass;
using test::Rig;

constexpr int Height = 5;  // the small font's digits and capitals
constexpr int Apart = Height + 1;  // a blank row between two labels

TEST(LabelRows, ALabelThatWouldOverlapMovesToTheNearestFreeRow) {
    LabelRows rows(0, 100, Height);
    EXPECT_EQ(rows.place(50), 50);
    EXPECT_EQ(rows.place(52), 56);  // 56 is nearer than 44
    EXPECT_EQ(rows.place(47), 44);  // 44 is nearer than 62
    EXPECT_EQ(rows.place(53), 62);  // 38 and 62 as near: the lower one
    EXPECT_EQ(rows.place(20), 20);  // free rows stay where they are wanted
    EXPECT_EQ(rows.place(26), 26);  // exactly one blank row between
}

TEST(LabelRows, RowsStayInsideTheStripAndBelowTheHighestAllowed) {
    LabelRows rows(10, 40, Height);
    EXPECT_EQ(rows.place(-500), 10);
    EXPECT_EQ(rows.place(5000), 40);
    EXPECT_EQ(rows.place(12, 30), 30);  // not above row 30: 30 is free of 40 (ten rows)
    EXPECT_EQ(rows.place(30, 20), 24);  // 25 to 35 lie too near 30, 35 to 40 too near 40
    EXPECT_EQ(rows.below(20), 26);
}

TEST(LabelRows, AFullStripStillAnswersARowInsideIt) {
    LabelRows rows(0, 10, Height);
    rows.place(0);
    rows.place(6);
    const int row = rows.place(3);
    EXPECT_GE(row, 0);
    EXPECT_LE(row, 10);
}

std::vector<int> placed(const PlotLayout& l, const MarkRows& m) {
    std::vector<int> rows{l.upperLabelRow(), l.lowerLabelRow()};
    for (const std::optional<int>& r : {m.maximum, m.minimum, m.halfPowerLabel})
        if (r) rows.push_back(*r);
    return rows;
}

TEST(MarkRows, EachMarkNearItsValueAndNoneOverAnother) {
    struct Case {
        const char* name;
        bool phase;
        ModuleUnit unit;
        PlotRanges ranges;
        Extremes extremes;
    } cases[] = {
        {"low-pass in decibels", true, ModuleUnit::decibel, {0.1, 1e9, 80, -80}, {-70, 0}},
        {"flat in volts", true, ModuleUnit::volt, {0.1, 1e9, 1, 0}, {0.499, 0.5}},
        {"flat in decibels", false, ModuleUnit::decibel, {0.1, 1e9, 20, -20}, {-6.03, -6.02}},
        {"extremes at the range ends", true, ModuleUnit::volt, {0.1, 1e9, 1.2, 0}, {0.001, 1.199}},
        {"maximum near A-MIN", true, ModuleUnit::decibel, {0.1, 1e9, 0, -100}, {-99.9, -95}},
        {"maximum near A-MAX", false, ModuleUnit::volt, {0.1, 1e9, 2, 0}, {0.1, 1.999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotLayout l = PlotLayout::forPhaseShown(c.phase);
        const MarkRows m = markRows(l, c.ranges, c.unit, c.extremes, Height);
        ASSERT_TRUE(m.maximum && m.minimum);
        EXPECT_GE(*m.minimum, *m.maximum + Apart);  // the minimum's label below the maximum's
        const std::vector<int> rows = placed(l, m);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_GE(rows[i], l.upperLabelRow());
            EXPECT_LE(rows[i], plot_area::Y2 - Height + 1);
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                EXPECT_GE(std::abs(rows[i] - rows[j]), Apart) << rows[i] << " " << rows[j];
        }
    }
}

TEST(MarkRows, FreeLabelsStandWhereTheirValuesPutThem) {
    const PlotLayout l = PlotLayout::forPhaseShown(true);
    const MarkRows m = markRows(l, {0.1, 1e9, 80, -80}, ModuleUnit::decibel, {-40, 20}, Height);
    // 20 dB at row 279 (305 - 26.25), -40 dB at 358; the half-power line at 17 dB.
    EXPECT_EQ(m.maximum, 283);
    EXPECT_EQ(m.minimum, 344);
    EXPECT_EQ(m.halfPowerLine, 287);
    EXPECT_EQ(m.halfPowerLabel, 289);  // under the maximum's label
}

TEST(MarkRows, MarksOutsideTheRangeHaveNoLabel) {
    const PlotLayout l = PlotLayout::forPhaseShown(true);
    const MarkRows m = markRows(l, {0.1, 1e9, 10, -10}, ModuleUnit::decibel, {-20, 20}, Height);
    EXPECT_FALSE(m.maximum || m.minimum || m.halfPowerLine || m.halfPowerLabel);
}

// Rows of the gain label strip (left of the axis) that hold any pixel, grouped into
// runs of adjacent rows: one run per label when no two touch.
std::vector<std::pair<int, int>> labelRuns(const platform::Screen& s, int top, int bottom) {
    std::vector<std::pair<int, int>> runs;
    for (int y = top; y <= bottom; ++y) {
        if (countInRow(s, y, 0, 60, 0) == 61) continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

TEST(PlotLabels, EveryGainLabelOnTheScreenStandsApart) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> set;
        std::size_t labels;
    } cases[] = {
        {"decibels: A-MAX, maximum, half-power, A-MIN", [](Settings&) {}, 4},
        {"volts, a flat stretch: maximum and minimum", [](Settings& s) {
             s.moduleUnit = ModuleUnit::volt, s.upperGain = 1.2, s.lowerGain = 0.9, s.finalFrequency = 20;
         }, 4},
        {"decibels, a flat stretch", [](Settings& s) { s.upperGain = 1, s.lowerGain = -2, s.finalFrequency = 20; }, 4},
        {"decibels, all five", [](Settings& s) { s.upperGain = 1, s.lowerGain = -5, s.finalFrequency = 200; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rcLowPass(rig.ctx);
        c.set(rig.ctx.settings);
        analysisCommand(rig.ctx, true);
        const auto runs = labelRuns(rig.screen, 186, 433);
        EXPECT_EQ(runs.size(), c.labels);
        for (const auto& [first, last] : runs) EXPECT_LE(last - first + 1, Height) << first;
    }
}

TEST(PlotLabels, TheFrequencyLabelsStandBelowTheFrameWithABlankRowBetween) {
    for (bool phase : {true, false}) {
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.settings.showPhase = phase;
        analysisCommand(rig.ctx, true);
        const platform::Screen& s = rig.screen;
        EXPECT_EQ(countInRow(s, 411, 5, 635, 0), 631);  // nothing between the frame and the labels
        EXPECT_GT(countInRow(s, 412, 60, 110, plotColour::Axis), 5);   // F1
        EXPECT_GT(countInRow(s, 412, 555, 615, plotColour::Axis), 5);  // F2
        // The frame row carries the frame, the axis and the grid lines' ends only.
        for (int x = 66; x <= 110; ++x) EXPECT_NE(s.pixel(x, 410), plotColour::Axis) << x;
    }
}

// A series RLC band-pass read across R (Q about 32, peak 0 dB at 5.03 kHz): at
// resolution 10 no computed column comes near the peak.
void bandPass(Context& ctx) {
    using namespace test;
    place(ctx.circuit, VoltageSource, {at(2, 5), at(2, 3)}, {"1", "AC"}, "V1");
    place(ctx.circuit, Inductor, {at(2, 5), at(4, 5)}, {"0.01"}, "L1");
    place(ctx.circuit, Capacitor, {at(4, 5), at(6, 5)}, {"1E-7"}, "C1");
    place(ctx.circuit, Resistor, {at(6, 5), at(6, 3)}, {"10"}, "R1");
    ground(ctx.circuit, at(2, 3));
    ground(ctx.circuit, at(6, 3));
    ctx.settings.resolution = 10;
}

// The screen's pixels of the mark colour in the label strip left of the gain graph.
std::vector<uint8_t> markLabels(const platform::Screen& s, const PlotLayout& l) {
    std::vector<uint8_t> pixels;
    for (int y = l.gainTop; y <= plot_area::Y2; ++y)
        for (int x = l.gainLabelX(); x < l.left - 1; ++x) pixels.push_back(s.pixel(x, y) == plotColour::Mark);
    return pixels;
}

// The maximum's label gives the exact peak the landmarks found, not the best column.
TEST(PlotLabels, TheMaximumIsTheExactPeakWhereItLiesInThePlottedRange) {
    for (int node = 1; node <= 3; ++node) {
        Rig rig;
        bandPass(rig.ctx);
        rig.ctx.settings.analysisNode = node;
        analysisCommand(rig.ctx, true);
        ASSERT_TRUE(rig.ctx.plot.landmarks);
        const Peak& peak = rig.ctx.plot.landmarks->peak;
        if (std::abs(peak.module - 1) > 1e-9) continue;  // not the node across R
        double bestColumn = -1000;
        for (int x : test::validColumns(rig.ctx))
            bestColumn = std::max(bestColumn, moduleDecibels(rig.ctx.plot.columns[x].module));
        ASSERT_LT(bestColumn, -1) << "a column came near the peak";

        // The same marks drawn from the extremes the plot should have found.
        const PlotLayout l = PlotLayout::forPhaseShown(rig.ctx.settings.showPhase);
        const PlotRanges ranges = PlotRanges::of(rig.ctx.settings);
        Rig expected;
        expected.ctx.painter.setFillStyle(1, colour::Black);
        expected.ctx.painter.bar(0, 0, 639, 479);
        double lowest = 1000;
        for (int x : test::validColumns(rig.ctx))
            lowest = std::min(lowest, moduleDecibels(rig.ctx.plot.columns[x].module));
        drawMarks(expected.ctx.gfx, l, ranges, ModuleUnit::decibel, {lowest, peak.db});
        EXPECT_TRUE(markLabels(rig.screen, l) == markLabels(expected.screen, l));
        return;
    }
    FAIL() << "no node of the band-pass peaks at 0 dB";
}

}  // namespace
}  // namespace tirenka
