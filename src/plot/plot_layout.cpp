/*
 * Maps plot values to pixels and back. plottable screens the ranges before any mapping uses them.
 * GainMapping and PhaseMapping turn gains and degrees into rows, with the zero row rounded to a
 * whole pixel. The column functions convert between frequency and column, linearly or
 * logarithmically. Every pixel result is clamped before it becomes an int.
 */
#include "plot/plot_layout.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"

namespace tirenka {

namespace {

// Far beyond the screen, yet safe to hold in an int.
constexpr double PixelLimit = 1e9;

int roundedPixel(double value) {
    // Converting a double outside int's range to int is undefined behaviour, so the value is
    // limited first.
    return static_cast<int>(roundHalfAway(std::clamp(value, -PixelLimit, PixelLimit)));
}

bool finite(double value) { return std::isfinite(value); }

}  // namespace

bool plottable(const PlotRanges& r, bool linearAxis) {
    const bool frequencies = finite(r.f1) && finite(r.f2) && r.f1 < r.f2 && finite(r.f2 - r.f1);
    // A linear axis needs no ratio; a logarithmic one needs F2/F1 finite and above 1.
    const bool logarithmic = linearAxis || (r.f1 > 0 && r.f2 / r.f1 > 1 && finite(r.f2 / r.f1));
    const bool gains = finite(r.aMin) && finite(r.aMax) && r.aMin < r.aMax &&
                       finite(r.aMax - r.aMin) && finite(1 / (r.aMax - r.aMin));
    return frequencies && logarithmic && gains;
}

GainMapping GainMapping::of(const PlotLayout& layout, double aMax, double aMin) {
    GainMapping m;
    // s is negative. With the default layout and ±80, s=210/−160=−1.3125 and
    // y0=round(200+105)=305, so gain 80 maps to row 200.
    m.s = (layout.gainBottom - layout.gainTop) / (aMin - aMax);
    m.y0 = static_cast<double>(roundedPixel(layout.gainTop - aMax * m.s));
    return m;
}

int GainMapping::row(double gain, double low, double high) const {
    return roundedPixel(std::clamp(exactRow(gain), low, high));
}

PhaseMapping PhaseMapping::of(const PlotLayout& layout) {
    PhaseMapping m;
    // With the default layout, p=150/−360≈−0.4167 and 0° falls on row round(17+75)=92.
    m.p = (layout.phaseBottom - layout.phaseTop) / -360.0;
    m.y0 = static_cast<double>(roundedPixel(layout.phaseTop - 180 * m.p));
    return m;
}

int PhaseMapping::row(double degrees) const { return roundedPixel(y0 + p * degrees); }

double columnFrequency(const PlotLayout& layout, int x, const PlotRanges& r, bool linearAxis) {
    const double fraction = static_cast<double>(x - layout.left);
    if (linearAxis) return r.f1 + fraction * (r.f2 - r.f1) / layout.width();
    // Geometric interpolation. With F1=10 and F2=1000, column 340, midway between 65 and 615,
    // gives 10·100^0.5=100.
    return r.f1 * std::pow(r.f2 / r.f1, fraction / layout.width());
}

int logarithmicColumn(const PlotLayout& layout, double f, const PlotRanges& r) {
    // The inverse of the logarithmic branch of columnFrequency.
    return layout.left + roundedPixel(layout.width() * std::log(f / r.f1) / std::log(r.f2 / r.f1));
}

int frequencyColumn(const PlotLayout& layout, double f, const PlotRanges& r, bool linearAxis) {
    if (!linearAxis) return logarithmicColumn(layout, f, r);
    return layout.left + roundedPixel(layout.width() * (f - r.f1) / (r.f2 - r.f1));
}

}  // namespace tirenka
