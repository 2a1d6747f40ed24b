/*
 * Changes the frequency or gain range for the four caption buttons and plots the response again.
 * The Buttons table maps each control to its change function and direction. pressRangeButton
 * clicks the control, then applies the change. Each change alters the settings, marks the results
 * out of date and runs the analysis command, in that order.
 */
#include "analysis_views/range_buttons.h"

#include "analysis_views/analysis_command.h"

namespace tirenka {

namespace {

constexpr double HighestFrequency = 1e10;
constexpr double LowestLogarithmicFrequency = 1e-6;
constexpr double GainLimit = 1e6;

struct RangeButton {
    Control id;
    void (*change)(Context&, bool);
    bool towards;  // down for the frequency range, up for the gain range
};

// The direction flag means down for the frequency entries and up for the gain entries, so Up and
// Down pass different flags.
constexpr RangeButton Buttons[] = {
    {Control::FrequencyDown, changeFrequencyRange, true},
    {Control::FrequencyUp, changeFrequencyRange, false},
    {Control::GainUp, changeGainRange, true},
    {Control::GainDown, changeGainRange, false},
};

}  // namespace

void moveFrequencyRange(Settings& s, bool down) {
    const double oldF1 = s.initialFrequency, oldF2 = s.finalFrequency;
    const double sign = down ? -1 : 1;
    // With F1 = 100, down gives 100 - 50 = 50 and up gives 150. When zooming, F2 = 1000 moves the
    // opposite way: down gives 1500, up gives 500.
    double f1 = oldF1 + sign * oldF1 / 2;
    double f2 = s.rangeMode == RangeMode::shift ? oldF2 + sign * oldF2 / 2 : oldF2 - sign * oldF2 / 2;
    const double lowest = s.frequencyAxis == AxisScale::linear ? 0 : LowestLogarithmicFrequency;
    if (f1 < lowest) f1 = lowest;
    if (f2 > HighestFrequency) f2 = HighestFrequency;
    // F1 = F2 would leave nothing to plot, just as F1 > F2.
    if (f1 >= f2) return;
    s.initialFrequency = f1;
    s.finalFrequency = f2;
}

void moveGainRange(Settings& s, bool up) {
    // With A-MIN = -20 and A-MAX = 20, d is 10. Shifting up gives -10..30; zooming up gives
    // -10..10, and zooming down gives -30..30.
    const double d = (s.upperGain - s.lowerGain) * (up ? 1 : -1) / 4;
    s.lowerGain += d;
    s.upperGain += s.rangeMode == RangeMode::shift ? d : -d;
    if (s.upperGain > GainLimit) s.upperGain = GainLimit;
    if (s.lowerGain < -GainLimit) s.lowerGain = -GainLimit;
}

void changeFrequencyRange(Context& ctx, bool down) {
    moveFrequencyRange(ctx.settings, down);
    ctx.state.resultsValid = false;
    analysisCommand(ctx, true);
}

void changeGainRange(Context& ctx, bool up) {
    moveGainRange(ctx.settings, up);
    ctx.state.resultsValid = false;
    analysisCommand(ctx, true);
}

void pressRangeButton(Context& ctx, Control button) {
    // The loop does not stop at a match; the table holds each control once, so at most one change
    // runs.
    for (const RangeButton& b : Buttons) {
        if (b.id != button) continue;
        clickCaptionControl(ctx, b.id);
        b.change(ctx, b.towards);
    }
}

}  // namespace tirenka
