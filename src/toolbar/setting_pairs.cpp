/*
 * Describes the five setting pairs in one table: the two controls, the start side, how the setting
 * is read and written, an optional step run before a change, and whether a change redraws the
 * plot. Presses, start values and drawing all find a pair by either of its controls and act only
 * through these function pointers. Only drawSettingPair and showSettingPairs draw anything.
 */
#include "toolbar/setting_pairs.h"

#include <algorithm>
#include <iterator>

#include "program/gain_range_units.h"
#include "program/setting_choices.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

// first and second are the two controls, and start is the side chooseStartSides picks. firstChosen
// reports whether the setting currently matches first, and choose writes the side given.
struct SettingPair {
    Control first, second;
    Control start;
    bool (*firstChosen)(const Settings&);
    void (*choose)(Settings&, bool first);
    // A press that changes the setting: what it does first (or nothing), and whether a
    // plot on the screen is drawn again in the new setting.
    void (*carry)(Settings&, bool first);
    bool redraws;
};

// It runs before choose, so carryGainRange still sees the old unit in the settings.
void carryGains(Settings& s, bool volt) { carryGainRange(s, volt ? ModuleUnit::volt : ModuleUnit::decibel); }

// For example, the Volt/Decibel row starts on Decibel, carries gains and redraws. The Shift/Zoom
// and Include/Delete rows do neither.
constexpr SettingPair Pairs[] = {
    {Control::Shift, Control::Zoom, Control::Zoom,
     [](const Settings& s) { return s.rangeMode == RangeMode::shift; },
     [](Settings& s, bool first) { s.rangeMode = first ? RangeMode::shift : RangeMode::zoom; }, nullptr, false},
    {Control::Include, Control::Delete, Control::Include,
     [](const Settings& s) { return s.editAction == EditAction::include; },
     [](Settings& s, bool first) { s.editAction = first ? EditAction::include : EditAction::remove; }, nullptr,
     false},
    {Control::Radians, Control::Hertz, Control::Hertz,
     [](const Settings& s) { return s.frequencyUnit == FrequencyUnit::radiansPerSecond; },
     [](Settings& s, bool first) {
         chooseFrequencyUnit(s, first ? FrequencyUnit::radiansPerSecond : FrequencyUnit::hertz);
     },
     nullptr, true},
    {Control::Volt, Control::Decibel, Control::Decibel,
     [](const Settings& s) { return s.moduleUnit == ModuleUnit::volt; },
     [](Settings& s, bool first) { chooseModuleUnit(s, first ? ModuleUnit::volt : ModuleUnit::decibel); },
     carryGains, true},
    {Control::Logarithmic, Control::Linear, Control::Logarithmic,
     [](const Settings& s) { return s.frequencyAxis == AxisScale::logarithmic; },
     [](Settings& s, bool first) { chooseFrequencyAxis(s, first ? AxisScale::logarithmic : AxisScale::linear); },
     nullptr, true},
};

const SettingPair& pairOf(Control side) {
    // Precondition: side must be one of the ten pair controls.
    return *std::find_if(std::begin(Pairs), std::end(Pairs),
                         [side](const SettingPair& p) { return p.first == side || p.second == side; });
}

// The toggle is placed at the control's top-left corner.
ToggleButton toggle(const ToolbarControl& c, const std::string& caption) { return {caption, c.area.x1, c.area.y1}; }

}  // namespace

PairChoice pressSettingPair(Settings& settings, Control side) {
    const SettingPair& pair = pairOf(side);
    const bool first = side == pair.first;
    // Example: with dB set, a press on Volt gives changed true, so carryGains runs, then
    // chooseModuleUnit, and the result is {true, true}. A second press on Volt still runs choose
    // but returns {false, false}.
    const bool changed = pair.firstChosen(settings) != first;
    if (changed && pair.carry) pair.carry(settings, first);
    pair.choose(settings, first);
    return {changed, changed && pair.redraws};
}

void chooseSide(Settings& settings, Control side) {
    const SettingPair& pair = pairOf(side);
    // No carry and no change report, so a file's keyword sets the value as it is written.
    pair.choose(settings, side == pair.first);
}

void chooseStartSides(Settings& settings) {
    // Pairs are set in table order, each on its start side.
    for (const SettingPair& pair : Pairs) chooseSide(settings, pair.start);
}

void drawSettingPair(Context& ctx, Control side) {
    const SettingPair& pair = pairOf(side);
    const std::string a = controlCaption(ctx, pair.first), b = controlCaption(ctx, pair.second);
    drawTogglePair(ctx.gfx, toggle(toolbarControl(pair.first), a), toggle(toolbarControl(pair.second), b),
                   side == pair.first);
}

void showSettingPairs(Context& ctx) {
    // Each pair is drawn with the side the settings currently hold.
    for (const SettingPair& pair : Pairs) drawSettingPair(ctx, pair.firstChosen(ctx.settings) ? pair.first : pair.second);
}

}  // namespace tirenka
