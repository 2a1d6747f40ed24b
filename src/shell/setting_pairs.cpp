/*
 * Describes the five toolbar pairs in one table and turns a press on either side into drawing plus
 * a setting change. pairOf finds the entry a side belongs to. chooseSide draws the pair and sets
 * the value whether or not anything changed. pressPairSide adds the pre-change carry and the plot
 * redraw, but only when the press picks the side not already chosen. showSettingPairs draws the
 * pairs from the settings, and startSettingPairs draws them from each pair's start side.
 */
#include "shell/setting_pairs.h"

#include <algorithm>
#include <iterator>

#include "plot/sweep_and_plot.h"
#include "shell/gain_range_units.h"
#include "shell/setting_choices.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

struct SettingPair {
    Control first, second;
    // The side startSettingPairs chooses.
    Control start;
    // True when the settings now stand at the first side. pressPairSide compares this with the
    // pressed side to detect a change.
    bool (*firstChosen)(const Settings&);
    // Writes the value of the pressed side; first is true for the first side.
    void (*choose)(Context&, bool first);
    // A press that changes the setting: what it does first (or nothing), and whether a
    // plot on the screen is drawn again in the new setting.
    void (*carry)(Settings&, bool first);
    bool redraws;
};

// Passes the unit being switched to: a press on volt carries the gain range into volts, and a
// press on decibel carries it into decibels.
void carryGains(Settings& s, bool volt) { carryGainRange(s, volt ? ModuleUnit::volt : ModuleUnit::decibel); }

constexpr SettingPair Pairs[] = {
    {Control::Shift, Control::Zoom, Control::Zoom,
     [](const Settings& s) { return s.rangeMode == RangeMode::shift; },
     [](Context& ctx, bool first) { ctx.settings.rangeMode = first ? RangeMode::shift : RangeMode::zoom; }, nullptr,
     false},
    {Control::Include, Control::Delete, Control::Include,
     [](const Settings& s) { return s.editAction == EditAction::include; },
     [](Context& ctx, bool first) { ctx.settings.editAction = first ? EditAction::include : EditAction::remove; },
     nullptr, false},
    {Control::Radians, Control::Hertz, Control::Hertz,
     [](const Settings& s) { return s.frequencyUnit == FrequencyUnit::radiansPerSecond; },
     [](Context& ctx, bool first) {
         chooseFrequencyUnit(ctx.settings, first ? FrequencyUnit::radiansPerSecond : FrequencyUnit::hertz);
     },
     nullptr, true},
    {Control::Volt, Control::Decibel, Control::Decibel,
     [](const Settings& s) { return s.moduleUnit == ModuleUnit::volt; },
     [](Context& ctx, bool first) { chooseModuleUnit(ctx.settings, first ? ModuleUnit::volt : ModuleUnit::decibel); },
     carryGains, true},
    {Control::Logarithmic, Control::Linear, Control::Logarithmic,
     [](const Settings& s) { return s.frequencyAxis == AxisScale::logarithmic; },
     [](Context& ctx, bool first) {
         chooseFrequencyAxis(ctx.settings, first ? AxisScale::logarithmic : AxisScale::linear);
     },
     nullptr, true},
};

// side must be one of the pairs' sides. Each side appears in exactly one entry.
const SettingPair& pairOf(Control side) {
    return *std::find_if(std::begin(Pairs), std::end(Pairs),
                         [side](const SettingPair& p) { return p.first == side || p.second == side; });
}

ToggleButton toggle(const ToolbarControl& c, const std::string& caption) { return {caption, c.area.x1, c.area.y1}; }

// Draws both sides at their toolbar places with their current captions, with the first side down
// when firstDown is true and the second otherwise.
void drawPair(Context& ctx, const SettingPair& pair, bool firstDown) {
    const std::string a = controlCaption(ctx, pair.first), b = controlCaption(ctx, pair.second);
    bool stateA = false, stateB = false;
    drawTogglePair(ctx.gfx, toggle(toolbarControl(pair.first), a), toggle(toolbarControl(pair.second), b), firstDown,
                   stateA, stateB);
}

}  // namespace

void chooseSide(Context& ctx, Control side) {
    const SettingPair& pair = pairOf(side);
    const bool first = side == pair.first;
    // Drawing comes before the value is set, in the same order whether or not the value changes.
    drawPair(ctx, pair, first);
    pair.choose(ctx, first);
}

void pressPairSide(Context& ctx, Control side) {
    const SettingPair& pair = pairOf(side);
    const bool first = side == pair.first;
    // With range mode zoom, firstChosen is false. A press on Shift (first = true) is then a
    // change; a press on Zoom is not.
    const bool changes = pair.firstChosen(ctx.settings) != first;
    // The carry runs before the new value is set, so it still sees the old unit. Only the
    // volt/decibel pair has a carry.
    if (changes && pair.carry) pair.carry(ctx.settings, first);
    chooseSide(ctx, side);
    // A press on the side already down redraws no plot.
    if (changes && pair.redraws) redrawShownPlot(ctx);
}

void showSettingPairs(Context& ctx) {
    // A copy of the settings, so every pair is drawn from the values as they stood before any
    // chooseSide call in the loop.
    const Settings s = ctx.settings;
    for (const SettingPair& pair : Pairs) chooseSide(ctx, pair.firstChosen(s) ? pair.first : pair.second);
}

void startSettingPairs(Context& ctx) {
    // Unlike a press, this runs no carry and redraws no plot, so the gain range is not converted
    // when the module unit returns to decibels.
    for (const SettingPair& pair : Pairs) chooseSide(ctx, pair.start);
}

}  // namespace tirenka
