/*
 * Draws and answers the toolbar controls that change one setting each: five toggle pairs, the wire
 * toggle and the two spinners. Each select function draws its pair with one side down and then
 * stores the matching setting; the unit and axis choices go through the choose functions, which
 * also take the program state. The spinners go through runSpinner, which edits the setting passed
 * to it in place, and only a typed value updates lastConversionOk. showSettingPairs redraws all
 * five pairs from the settings as they stand.
 */
#include "shell/toolbar_controls.h"

#include <string>

#include "shell/context_texts.h"
#include "shell/setting_choices.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"
#include "toolkit/spinner.h"

namespace tirenka {

namespace {

// Draws a pair with A pressed when chooseA.
void drawPair(Context& ctx, int captionA, int captionB, int x, int yA, int yB, bool chooseA) {
    // Captions are fetched in the current language on every draw.
    std::string a = captionText(ctx, captionA), b = captionText(ctx, captionB);
    bool stateA = false, stateB = false;
    drawTogglePair(ctx.gfx, {a, x, yA}, {b, x, yB}, chooseA, stateA, stateB);
}

// A stepped value leaves lastConversionOk as it was; only a typed entry records whether its text
// converted.
void runNodeSpinner(Context& ctx, bool displayOnly) {
    std::string label = captionText(ctx, captionEntry::Node) + " ";
    Spinner spinner{115, 443, label, text(TextTableId::Message, messageEntry::AnalysisNode, ctx.settings.language), 1,
                    static_cast<double>(ctx.circuit.nodeCount), 1};
    SpinnerOutcome outcome = runSpinner(ctx.gfx, spinner, ctx.pointer.x, ctx.settings.analysisNode, displayOnly);
    if (outcome.typed) ctx.state.lastConversionOk = outcome.conversionOk;
}

}  // namespace

void showAnalysisNode(Context& ctx, int mode) {
    // Example: node 3 with mode -1 sets node 1, shows the notice and then draws. When the node is
    // already 1, no notice appears. Both -1 and 0 only draw.
    if (mode < 0 && ctx.settings.analysisNode != 1) {
        ctx.settings.analysisNode = 1;
        int lang = ctx.settings.language;
        // The "01" prefix is part of the message script handed to showMessage.
        std::string script = "01" + std::string(text(TextTableId::Message, messageEntry::NodesChanged, lang));
        showMessage(ctx.gfx, 220, 200, text(TextTableId::Label, labelEntry::Attention, lang), script, true);
    }
    runNodeSpinner(ctx, mode <= 0);
}

void showResolution(Context& ctx, int mode) {
    // Set before the spinner runs, so even a plain redraw or an unchanged value marks the results
    // out of date.
    ctx.state.resultsValid = false;
    std::string label = captionText(ctx, captionEntry::Resolution) + " ";
    Spinner spinner{115, 461, label, text(TextTableId::Label, labelEntry::Resolution, ctx.settings.language), 1, 99, 1};
    // Here mode 1 only draws, while in showAnalysisNode a positive mode answers a click.
    SpinnerOutcome outcome = runSpinner(ctx.gfx, spinner, ctx.pointer.x, ctx.settings.resolution, mode == 1);
    if (outcome.typed) ctx.state.lastConversionOk = outcome.conversionOk;
}

void analysisNodeClicked(Context& ctx) {
    // The node is kept so it can be compared afterwards: the results go out of date only when the
    // value moved. A step past the end of the range that leaves the node unchanged keeps them.
    double before = ctx.settings.analysisNode;
    showAnalysisNode(ctx, 1);
    if (ctx.settings.analysisNode != before) ctx.state.resultsValid = false;
}

// Mode 0 makes the resolution spinner answer the click.
void resolutionClicked(Context& ctx) { showResolution(ctx, 0); }

void selectShift(Context& ctx) {
    drawPair(ctx, captionEntry::Shift, captionEntry::Zoom, 93, 443, 461, true);
    // The pair is drawn before the setting is stored; each select function keeps this order.
    ctx.settings.rangeMode = RangeMode::shift;
}

void selectZoom(Context& ctx) {
    drawPair(ctx, captionEntry::Shift, captionEntry::Zoom, 93, 443, 461, false);
    ctx.settings.rangeMode = RangeMode::zoom;
}

void selectVolt(Context& ctx) {
    drawPair(ctx, captionEntry::Volt, captionEntry::Decibel, 292, 443, 461, true);
    chooseModuleUnit(ctx.settings, ModuleUnit::volt);
}

void selectDecibel(Context& ctx) {
    drawPair(ctx, captionEntry::Volt, captionEntry::Decibel, 292, 443, 461, false);
    chooseModuleUnit(ctx.settings, ModuleUnit::decibel);
}

void selectLogarithmic(Context& ctx) {
    drawPair(ctx, captionEntry::Logarithmic, captionEntry::Linear, 268, 443, 461, true);
    chooseFrequencyAxis(ctx.settings, ctx.state, AxisScale::logarithmic);
}

void selectLinear(Context& ctx) {
    drawPair(ctx, captionEntry::Logarithmic, captionEntry::Linear, 268, 443, 461, false);
    chooseFrequencyAxis(ctx.settings, ctx.state, AxisScale::linear);
}

void selectRadians(Context& ctx) {
    drawPair(ctx, captionEntry::RadiansPerSecond, captionEntry::Hertz, 244, 443, 461, true);
    chooseFrequencyUnit(ctx.settings, ctx.state, FrequencyUnit::radiansPerSecond);
}

void selectHertz(Context& ctx) {
    drawPair(ctx, captionEntry::RadiansPerSecond, captionEntry::Hertz, 244, 443, 461, false);
    chooseFrequencyUnit(ctx.settings, ctx.state, FrequencyUnit::hertz);
}

void selectInclude(Context& ctx) {
    drawPair(ctx, captionEntry::Include, captionEntry::Delete, 523, 443, 461, true);
    ctx.settings.editAction = EditAction::include;
}

void selectDelete(Context& ctx) {
    drawPair(ctx, captionEntry::Include, captionEntry::Delete, 523, 443, 461, false);
    ctx.settings.editAction = EditAction::remove;
}

void toggleWireMode(Context& ctx) {
    // The flag is flipped first, so the button is drawn pressed exactly while wire mode is on.
    ctx.settings.wireMode = !ctx.settings.wireMode;
    drawCaptionButton(ctx.gfx, 370, 443, captionText(ctx, captionEntry::Wire), ctx.settings.wireMode);
}

}  // namespace tirenka

namespace tirenka {

void showSettingPairs(Context& ctx) {
    // A copy is taken because each select call writes ctx.settings, and every pair must be chosen
    // from the values as they stood on entry.
    const Settings s = ctx.settings;
    s.rangeMode == RangeMode::shift ? selectShift(ctx) : selectZoom(ctx);
    s.editAction == EditAction::include ? selectInclude(ctx) : selectDelete(ctx);
    s.frequencyUnit == FrequencyUnit::hertz ? selectHertz(ctx) : selectRadians(ctx);
    s.moduleUnit == ModuleUnit::decibel ? selectDecibel(ctx) : selectVolt(ctx);
    s.frequencyAxis == AxisScale::logarithmic ? selectLogarithmic(ctx) : selectLinear(ctx);
}

}  // namespace tirenka
