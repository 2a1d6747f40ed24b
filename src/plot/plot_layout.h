#pragma once
// Where the response plot stands on the screen, and the mappings from gain, phase and
// frequency to its rows and columns.
#include "core/settings.h"

namespace tirenka {

struct PlotLayout {
    int phaseTop = 17;      // +180 degrees
    int phaseBottom = 167;  // -180 degrees
    int gainTop = 200;      // A-MAX; 20 when the phase graph is not shown
    int gainBottom = 410;   // A-MIN
    int left = 65;          // F1
    int right = 615;        // F2

    static PlotLayout forPhaseShown(bool phaseShown) {
        PlotLayout layout;
        if (!phaseShown) layout.gainTop = 20;
        return layout;
    }
    int width() const { return right - left; }

    // The value labels. A-MAX, A-MIN and the marks of a sweep share one strip left of
    // the gain axis; F1 and F2 stand below the frame with a blank row between, so that
    // no line runs through them.
    int gainLabelX() const { return left - 59; }
    int upperLabelRow() const { return gainTop - 7; }
    int lowerLabelRow() const { return gainBottom - 7; }
    int frequencyLabelRow() const { return gainBottom + 2; }
};

namespace plot_area {
// Cleared before a plot; the editor's work area.
inline constexpr int X1 = 5, Y1 = 5, X2 = 635, Y2 = 433;
// The raised bar between the phase graph and the gain graph.
inline constexpr int SeparatorX1 = 10, SeparatorY1 = 180, SeparatorX2 = 630, SeparatorY2 = 185;
inline constexpr int NameX = 300, NameY = 420;
}  // namespace plot_area

// The four limits of the plot, as the settings hold them.
struct PlotRanges {
    double f1 = 0.1;  // initialFrequency
    double f2 = 1e9;  // finalFrequency
    double aMax = 80;  // upperGain
    double aMin = -80;  // lowerGain

    static PlotRanges of(const Settings& s) {
        return {s.initialFrequency, s.finalFrequency, s.upperGain, s.lowerGain};
    }
};

// F1 < F2, F1 > 0 on a logarithmic axis, A-MIN < A-MAX, and every span and ratio the
// mappings take a finite real: only such ranges reach the mappings below.
bool plottable(const PlotRanges& ranges, bool linearAxis);

// Rows of the gain graph: s pixels per gain unit (negative), y0 the row of gain 0.
struct GainMapping {
    double s = 0;
    double y0 = 0;  // already rounded

    static GainMapping of(const PlotLayout& layout, double aMax, double aMin);
    double exactRow(double gain) const { return y0 + s * gain; }
    // The row, limited to low..high before rounding.
    int row(double gain, double low, double high) const;
};

// Rows of the phase graph: p pixels per degree, y0 the row of 0 degrees.
struct PhaseMapping {
    double p = 0;
    double y0 = 0;  // already rounded

    static PhaseMapping of(const PlotLayout& layout);
    int row(double degrees) const;
};

// The frequency of a plot column, F1 at left and F2 at right.
double columnFrequency(const PlotLayout& layout, int x, const PlotRanges& ranges, bool linearAxis);

// The column of a frequency on the logarithmic axis.
int logarithmicColumn(const PlotLayout& layout, double f, const PlotRanges& ranges);

// The column of a frequency of F1..F2 on either axis.
int frequencyColumn(const PlotLayout& layout, double f, const PlotRanges& ranges, bool linearAxis);

}  // namespace tirenka
