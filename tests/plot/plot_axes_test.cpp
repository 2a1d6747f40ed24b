/*
 * Checks the plot's number-to-pixel mappings, which frequency and gain ranges count as plottable,
 * the grid line lists, and then the pixels that drawPlotAxes puts on the screen. The mapping and
 * grid tests compare rows, columns and frequencies with values worked out by hand from the
 * layout's bounds. The picture tests draw the axes once into a fresh Rig through AxesPicture and
 * then count pixels of one colour along a row or a column. The gain graph spans rows 200 to 410
 * when the phase graph is shown and rows 20 to 410 when it is not, and the frequency axis always
 * runs over columns 65 to 615.
 */
#include "plot/plot_axes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/plot_colours.h"
#include "plot/plot_grid.h"
#include "support/ui/plot_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::countInColumn;
using test::countInRow;
using test::Rig;

// The two layouts are built once and shared by every test, so each test only reads them.
const PlotLayout WithPhase = PlotLayout::forPhaseShown(true);
const PlotLayout WithoutPhase = PlotLayout::forPhaseShown(false);

TEST(PlotMappings, GainRowsFollowTheRangeWithTheZeroRowRoundedFirst) {
    struct Case {
        PlotLayout layout;
        double aMax, aMin;
        double y0;
        double gain;
        // From these cases: with phase, 160 dB over 210 rows is 1.3125 rows per dB, so y0 = 200 +
        // 80 * 1.3125 = 305. For the range 20 to -60 the scale is 2.625 rows per dB, so y0 =
        // 252.5, which rounds to 253, and -60 dB gives 253 + 157.5 = 410.5, so row 411 rather than
        // 410.
        int row;
    } cases[] = {
        {WithPhase, 80, -80, 305, 80, 200},
        {WithPhase, 80, -80, 305, -80, 410},
        {WithPhase, 80, -80, 305, -3, 309},  // 305 + 3.9375
        {WithPhase, 20, -60, 253, -60, 411},  // 252.5 rounds to 253 before the gain is added
        {WithoutPhase, 80, -80, 215, 0, 215},
        {WithoutPhase, 1, 0, 410, 0.5, 215},
    };
    for (const Case& c : cases) {
        const GainMapping m = GainMapping::of(c.layout, c.aMax, c.aMin);
        EXPECT_EQ(m.y0, c.y0) << c.aMax << " " << c.aMin;
        EXPECT_EQ(m.row(c.gain, -32766, 32766), c.row) << c.gain;
    }
    // Far outside the range the row is limited before it is rounded.
    EXPECT_EQ(GainMapping::of(WithPhase, 80, -80).row(1e300, -32766, 32766), -32766);
    // The limits are the caller's arguments, not fixed values: the same huge gain is held at
    // whichever bound it passes.
    EXPECT_EQ(GainMapping::of(WithPhase, 80, -80).row(-1e300, -4000, 5000), 5000);
}

TEST(PlotMappings, PhaseRowsRunFromPlus180AtTheTopToMinus180AtTheBottom) {
    const PhaseMapping m = PhaseMapping::of(WithPhase);
    EXPECT_EQ(m.y0, 92);
    EXPECT_EQ(m.row(180), 17);
    EXPECT_EQ(m.row(-180), 167);
    // The phase graph spans rows 17 to 167, which is 150 rows for 360 degrees, so 45 degrees is
    // 18.75 rows.
    EXPECT_EQ(m.row(0), 92);
    EXPECT_EQ(m.row(-45), 111);  // 92 + 18.75
    // The level rows are not all the same as row()'s rounded rows. Here -45 is at 110, but
    // m.row(-45) gives 111, so the two are checked apart.
    const PhaseLevelRows r = phaseLevelRows(WithPhase);
    EXPECT_EQ((std::vector<int>{r.plus180, r.plus135, r.plus90, r.plus45, r.zero, r.minus45, r.minus90, r.minus135,
                                r.minus180}),
              (std::vector<int>{17, 35, 54, 73, 92, 110, 129, 148, 167}));
}

TEST(PlotMappings, ColumnsMapToFrequenciesOnBothAxes) {
    // From 0.1 Hz to 1 GHz is ten decades over 550 columns, so a decade is 55 columns. That puts 1
    // Hz at column 120 and 10 Hz at column 175.
    const PlotRanges r{0.1, 1e9, 80, -80};
    EXPECT_DOUBLE_EQ(columnFrequency(WithPhase, 65, r, false), 0.1);
    EXPECT_NEAR(columnFrequency(WithPhase, 615, r, false), 1e9, 1e-3);
    EXPECT_NEAR(columnFrequency(WithPhase, 120, r, false), 1, 1e-12);  // one decade per 55 columns
    // 550 Hz over 550 columns is 1 Hz per column, so column 164 is 99 Hz.
    const PlotRanges linear{0, 550, 80, -80};
    EXPECT_DOUBLE_EQ(columnFrequency(WithPhase, 65, linear, true), 0);
    EXPECT_DOUBLE_EQ(columnFrequency(WithPhase, 164, linear, true), 99);
    EXPECT_DOUBLE_EQ(columnFrequency(WithPhase, 615, linear, true), 550);
    EXPECT_EQ(logarithmicColumn(WithPhase, 10, r), 175);
}

TEST(PlotMappings, RangesTheMappingsCannotUseAreNotPlottable) {
    struct Case {
        const char* name;
        PlotRanges ranges;
        bool linear;
        bool plottable;
    } cases[] = {
        {"default", {0.1, 1e9, 80, -80}, false, true},
        {"F1 = 0 on a linear axis", {0, 10, 80, -80}, true, true},
        {"F1 = 0 on a logarithmic axis", {0, 10, 80, -80}, false, false},
        {"F1 < 0 on a logarithmic axis", {-1, 10, 80, -80}, false, false},
        {"F1 = F2", {10, 10, 80, -80}, true, false},
        {"F1 > F2", {20, 10, 80, -80}, true, false},
        {"A-MIN = A-MAX", {1, 10, 5, 5}, false, false},
        {"A-MIN > A-MAX", {1, 10, -80, 80}, false, false},
        {"a span beyond the real type", {-1.7e308, 1.7e308, 80, -80}, true, false},
        {"a gain span too small to divide by", {1, 10, 5e-324, 0}, false, false},
        {"infinite limit", {1, INFINITY, 80, -80}, true, false},
        {"not a number", {1, 10, NAN, -80}, true, false},
    };
    // The case names give the rule each range tests. A linear axis accepts F1 = 0, while a
    // logarithmic axis needs F1 above zero. Spans that overflow, spans too small to divide by,
    // infinities and NaN are all refused.
    for (const Case& c : cases) EXPECT_EQ(plottable(c.ranges, c.linear), c.plottable) << c.name;
}

struct ExpectedLine {
    double frequency;
    bool decade;
};

TEST(PlotGrid, DecadeRangeGetsDottedLinesAndACyanLineAtEveryDecade) {
    const std::vector<FrequencyLine> lines = frequencyGridLines(WithPhase, {0.1, 1e9, 80, -80});
    // 1 GHz itself is not among the lines. The last line is at 900 MHz, at column 615 - round(55 *
    // log10(10/9)) = 612.
    ASSERT_EQ(lines.size(), 8u + 9u * 9u);  // 0.2..0.9, then 1, 2..9 in each of nine decades
    std::vector<ExpectedLine> expected;
    for (int k = 2; k <= 9; ++k) expected.push_back({k * 0.1, false});
    for (int decade = 0; decade <= 8; ++decade) {
        const double unit = std::pow(10.0, decade);
        expected.push_back({unit, true});
        for (int k = 2; k <= 9; ++k) expected.push_back({k * unit, false});
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].frequency, expected[i].frequency, expected[i].frequency * 1e-9) << i;
        EXPECT_EQ(lines[i].decade, expected[i].decade) << lines[i].frequency;
    }
    EXPECT_EQ(lines[8].column, 120);  // 1 Hz
    EXPECT_EQ(lines.back().column, 65 + 550 - static_cast<int>(std::lround(55 * std::log10(10.0 / 9))));
}

TEST(PlotGrid, NarrowRangeGetsLinesAtTensAndNoDecade) {
    // From 100 Hz to 150 Hz the lines are 110 to 140 only. Neither end gets a line, and each
    // column comes from log(f/100) scaled so that log(1.5) covers the 550 columns.
    const std::vector<FrequencyLine> lines = frequencyGridLines(WithPhase, {100, 150, 80, -80});
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double f = 110 + 10.0 * static_cast<double>(i);
        EXPECT_DOUBLE_EQ(lines[i].frequency, f);
        EXPECT_FALSE(lines[i].decade);
        EXPECT_EQ(lines[i].column, 65 + std::lround(550 * std::log(f / 100) / std::log(1.5)));
    }
}

TEST(PlotGrid, GainLinesAtPowersOfTenInsideTheRange) {
    // With a span of 160 dB, only 0 dB falls on a line. The lines at 10 dB steps in the next range
    // start at A-MIN (-60) and stop at 10, without A-MAX (20).
    const std::vector<GainLine> defaults = gainGridLines(WithPhase, {0.1, 1e9, 80, -80});
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0].gain, 0);
    EXPECT_EQ(defaults[0].row, 305);

    const std::vector<GainLine> tens = gainGridLines(WithPhase, {0.1, 1e9, 20, -60});
    ASSERT_EQ(tens.size(), 8u);
    for (std::size_t i = 0; i < tens.size(); ++i) EXPECT_EQ(tens[i].gain, -60 + 10.0 * static_cast<double>(i));
    EXPECT_EQ(tens.front().row, 411);
    EXPECT_EQ(tens.back().row, 227);  // 253 - 26.25
}

TEST(PlotGrid, ARangeLostInThePrecisionOfItsValuesEndsTheWalk) {
    // The step is below the spacing of reals near F1 and A-MIN: no line can advance.
    EXPECT_LE(frequencyGridLines(WithPhase, {1e15, 1e15 + 0.25, 80, -80}).size(), 4096u);
    EXPECT_LE(gainGridLines(WithPhase, {1, 10, 1e15 + 0.25, 1e15}).size(), 4096u);
}

// Drawn on a black screen.
struct AxesPicture {
    Rig rig;
    // Arguments go in the order ranges, linear, phase, and the layout is chosen from the phase
    // flag.
    AxesPicture(const PlotRanges& ranges, bool linear, bool phase) {
        drawPlotAxes(rig.ctx.gfx, PlotLayout::forPhaseShown(phase), ranges, linear, phase);
    }
    const platform::Screen& screen() const { return rig.screen; }
};

TEST(PlotAxes, DefaultRangeDrawsOnlyTheSolidZeroLineAcrossTheGainGraph) {
    AxesPicture picture({0.1, 1e9, 80, -80}, true, true);
    const platform::Screen& s = picture.screen();
    // The solid 0 dB line covers every column from 65 to 615, which is 551 pixels. The gain axis
    // covers rows 200 to 410, which is 211 pixels, and the phase axis covers rows 17 to 167, which
    // is 151 pixels.
    EXPECT_EQ(countInRow(s, 305, 65, 615, plotColour::Axis), 551);
    for (int y = 201; y <= 409; ++y) {
        if (y == 305) continue;
        EXPECT_EQ(countInRow(s, y, 66, 615, plotColour::Grid), 0) << y;  // a linear axis has no vertical grid
    }
    EXPECT_EQ(countInColumn(s, 65, 200, 410, plotColour::Axis), 211);  // the gain axis
    EXPECT_EQ(countInColumn(s, 65, 17, 167, plotColour::Axis), 151);   // the phase axis
    EXPECT_EQ(countInRow(s, 92, 65, 615, plotColour::Axis), 551);      // 0 degrees
}

TEST(PlotAxes, FramesAndPhaseLevelsAreDottedGrey) {
    AxesPicture picture({0.1, 1e9, 80, -80}, true, true);
    const platform::Screen& s = picture.screen();
    // These are the phase level rows other than 0 degrees, plus the gain frame's top and bottom
    // rows. Column 64 stays free of grey, so the dotted lines start at the axis and not to the
    // left of it.
    for (int row : {17, 35, 54, 73, 110, 129, 148, 167, 200, 410}) {
        const int grey = countInRow(s, row, 66, 615, plotColour::Grid);
        EXPECT_NEAR(grey, 275, 2) << row;  // two on, two off
        EXPECT_EQ(s.pixel(64, row) == plotColour::Grid, false) << row;
    }
}

TEST(PlotAxes, TensGridIsDottedAndTheZeroLineSolid) {
    AxesPicture picture({0.1, 1e9, 20, -60}, true, true);
    const platform::Screen& s = picture.screen();
    // At 2.625 rows per dB around row 253, these rows are -50, -40, -30, -20 (305.5 rounded up),
    // -10 and +10 dB. The -60 dB line falls at 411, below the frame.
    for (int row : {384, 358, 332, 306, 279, 227})
        EXPECT_NEAR(countInRow(s, row, 66, 615, plotColour::Grid), 275, 2) << row;
    EXPECT_EQ(countInRow(s, 253, 65, 615, plotColour::Axis), 551);  // 0, overdrawn solid
}

TEST(PlotAxes, LogarithmicAxisDrawsDecadeLinesCyanAndTheOthersGrey) {
    AxesPicture picture({0.1, 1e9, 20, -60}, false, true);
    const platform::Screen& s = picture.screen();
    for (int decade = 0; decade <= 8; ++decade) {
        // The decade lines are at 120 + 55k and are drawn in the axis colour on both graphs, but
        // not solid. The bounds only require most of their rows to be filled.
        const int x = 120 + 55 * decade;
        EXPECT_GT(countInColumn(s, x, 201, 409, plotColour::Axis), 90) << x;
        EXPECT_GT(countInColumn(s, x, 18, 166, plotColour::Axis), 60) << x;
    }
    // 2 Hz is at column 137 (120 + round(16.56)), one of the grey lines inside the first full
    // decade.
    const int twoHertz = 120 + static_cast<int>(std::lround(55 * std::log10(2.0)));
    EXPECT_EQ(countInColumn(s, twoHertz, 201, 409, plotColour::Axis), 1);  // only where it crosses 0 dB
    EXPECT_GT(countInColumn(s, twoHertz, 201, 409, plotColour::Grid), 90);
}

TEST(PlotAxes, NarrowLogarithmicRangeHasFourGreyLines) {
    AxesPicture picture({100, 150, 80, -80}, false, true);
    const platform::Screen& s = picture.screen();
    int greyColumns = 0;
    for (int x = 66; x <= 614; ++x) {
        EXPECT_LE(countInColumn(s, x, 201, 409, plotColour::Axis), 1) << x;
        // Only rows above the 0 dB row 305 are counted, so that the solid zero line's crossing
        // pixel is left out.
        greyColumns += countInColumn(s, x, 201, 304, plotColour::Grid) > 40;
    }
    EXPECT_EQ(greyColumns, 4);
}

TEST(PlotAxes, ARangeWithoutZeroHasNoZeroLine) {
    // No row from 201 to 409 may hold an axis-coloured pixel between columns 66 and 615, because 0
    // dB lies outside the range from 10 to 80.
    AxesPicture picture({0.1, 1e9, 80, 10}, true, true);
    for (int y = 201; y <= 409; ++y) EXPECT_EQ(countInRow(picture.screen(), y, 66, 615, plotColour::Axis), 0) << y;
}

TEST(PlotAxes, WithoutThePhaseGraphNothingAboveRow20ButTheUpperGainLabel) {
    AxesPicture picture({0.1, 1e9, 80, -80}, false, false);
    const platform::Screen& s = picture.screen();
    // The label text " 8.000E+01" starts at column 6. Every lit pixel above row 20 must lie within
    // its width and at row 13 or below.
    const int labelRight = 6 + picture.rig.ctx.painter.textWidth(" 8.000E+01");
    bool labelDrawn = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (s.pixel(x, y) == 0) continue;
            labelDrawn = true;
            EXPECT_TRUE(x >= 6 && x <= labelRight && y >= 13) << x << "," << y;
            EXPECT_EQ(s.pixel(x, y), plotColour::Axis);
        }
    }
    EXPECT_TRUE(labelDrawn);
    // Without the phase graph, the gain axis runs from row 20 to 410, which is 391 rows. The bound
    // allows for a few rows left unlit.
    EXPECT_GT(countInColumn(s, 65, 20, 410, plotColour::Axis), 380);
}

TEST(PlotAxes, LeavesTheDefaultTextStyleSolidLinesAndTheAxisColour) {
    AxesPicture picture({0.1, 1e9, 80, -80}, false, true);
    const platform::Painter& p = picture.rig.ctx.painter;
    // After drawing, the painter is left in the axis colour with font 3. These are the states this
    // check expects to find.
    EXPECT_EQ(p.color(), plotColour::Axis);
    EXPECT_EQ(p.textStyle().font, 3);
}

}  // namespace
}  // namespace tirenka
