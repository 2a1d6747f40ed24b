/*
 * Builds the script lines of three analysis-dialog items, each as the item's code, a label padded
 * to the given width, and the current choice's text. It also handles a pick of one of those items.
 * The quantity and the phase curve advance to their next value and mark the results out of date.
 * The pole-zero marks are switched on or off without touching the results.
 */
#include "analysis_views/quantity_items.h"

#include "analysis_views/analysis_dialog.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_script.h"

namespace tirenka {

namespace {

// The switch runs through to the final return for voltage, so any value outside the three listed
// also shows the Voltage text.
int quantityEntry(PlotQuantity q) {
    switch (q) {
        case PlotQuantity::voltage: break;
        case PlotQuantity::ratio: return messageEntry::Ratio;
        case PlotQuantity::impedance: return messageEntry::Impedance;
    }
    return messageEntry::Voltage;
}

// As in quantityEntry, phase and any unlisted value fall through to the PlainPhase text.
int curveEntry(PhaseGraph g) {
    switch (g) {
        case PhaseGraph::phase: break;
        case PhaseGraph::continuousPhase: return messageEntry::ContinuousPhase;
        case PhaseGraph::groupDelay: return messageEntry::GroupDelay;
    }
    return messageEntry::PlainPhase;
}

std::string line(int code, int label, int width, int choice, Language language) {
    return codeText(code) + fieldLabel(label, width, language) + std::string(text(TextTableId::Message, choice, language));
}

// Wraps through count values in turn: with count 3, value 2 becomes 0. The enum's values must run
// from 0 to count - 1.
template <typename E>
E nextOf(E value, int count) {
    return static_cast<E>((static_cast<int>(value) + 1) % count);
}

}  // namespace

std::string quantityLine(const Settings& s, int width) {
    return line(quantityItem::Quantity, messageEntry::Quantity, width, quantityEntry(s.quantity), s.language);
}

std::string phaseCurveLine(const Settings& s, int width) {
    return line(quantityItem::PhaseCurve, messageEntry::PhaseCurve, width, curveEntry(s.phaseGraph), s.language);
}

std::string poleZeroMarksLine(const Settings& s, int width) {
    return codeText(quantityItem::PoleZeroMarks) + fieldLabel(messageEntry::PoleZeroMarks, width, s.language) +
           labelText(s.poleZeroMarks ? labelEntry::Yes : labelEntry::No, s.language);
}

bool runQuantityItem(Context& ctx, int choice, SavedRegion& dialog) {
    Settings& s = ctx.settings;
    if (choice == quantityItem::PoleZeroMarks) {
        // Marks go with the next plot; the computed points still hold.
        s.poleZeroMarks = !s.poleZeroMarks;
        closeDialog(ctx.gfx, dialog);
        return true;
    }
    // The count 3 matches the three values each mapping function lists.
    if (choice == quantityItem::Quantity)
        s.quantity = nextOf(s.quantity, 3);
    else if (choice == quantityItem::PhaseCurve)
        s.phaseGraph = nextOf(s.phaseGraph, 3);
    else
        return false;
    closeDialog(ctx.gfx, dialog);
    // A new quantity or curve makes the old results wrong, unlike the marks, which only change how
    // the next plot is drawn.
    ctx.state.resultsValid = false;
    return true;
}

}  // namespace tirenka
