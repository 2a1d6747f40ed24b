#include "analysis_views/analysis_dialog.h"

#include <array>
#include <optional>

#include "analysis/analysis_setup.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis_views/landmarks_box.h"
#include "analysis_views/pole_zero_command.h"
#include "analysis_views/quantity_items.h"
#include "analysis_views/step_item.h"
#include "analysis_views/sweep_value_edit.h"
#include "core/number_format.h"
#include "core/sweep_value_checks.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "files/export_commands.h"
#include "files/results_command.h"
#include "plot/analyse_point.h"
#include "plot/analysis_messages.h"
#include "plot/plot_readout.h"
#include "program/analysis_preparation.h"
#include "program/node_following.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

constexpr int LabelWidth = 16;

struct Field {
    int choice;          // the dialog's item code
    SweepSetting setting;
    int label;           // a messageEntry
    bool clearsResults;  // the plot's ranges change with it
};

// In the dialog's order, each a line "code label : value".
constexpr std::array<Field, 7> Fields{{
    {analysisItem::InitialFrequency, SweepSetting::initialFrequency, messageEntry::InitialFrequency, true},
    {analysisItem::FinalFrequency, SweepSetting::finalFrequency, messageEntry::FinalFrequency, true},
    {analysisItem::UpperGain, SweepSetting::upperGain, messageEntry::UpperGain, true},
    {analysisItem::LowerGain, SweepSetting::lowerGain, messageEntry::LowerGain, true},
    {analysisItem::FrequencyStep, SweepSetting::frequencyStep, messageEntry::FrequencyStep, false},
    {analysisItem::SpecificFrequency, SweepSetting::specificFrequency, messageEntry::SpecificFrequency, false},
    {analysisItem::ReferenceNode, SweepSetting::referenceNode, messageEntry::ReferenceNode, true},
}};

// The items that write a file of the response, each with its command.
struct FileItem {
    int choice;
    void (*save)(Context&);
};

constexpr std::array<FileItem, 3> FileItems{{
    {analysisItem::SaveResults, saveResultsFile},
    {analysisItem::ExportTable, exportTable},
    {analysisItem::ExportPlot, exportPlot},
}};

std::optional<FileItem> fileItemOf(int choice) {
    for (const FileItem& f : FileItems)
        if (f.choice == choice) return f;
    return std::nullopt;
}

std::optional<Field> fieldOf(int choice) {
    for (const Field& f : Fields)
        if (f.choice == choice) return f;
    return std::nullopt;
}

// A node number reads as one; anything else a file brought, as every other value.
std::string valueText(const Field& f, const Settings& s) {
    const double value = settingValue(s, f.setting);
    if (f.setting == SweepSetting::referenceNode && nodeNumberAccepted(value)) return formatFixed(value, 0, 0);
    return formatScientific13(value);
}

// "!", the item's code and its text of the MessageTable.
std::string messageItem(int code, int entry, Language language) {
    return "!" + codeText(code) + std::string(text(TextTableId::Message, entry, language));
}

std::string fieldLine(const Field& f, const Settings& s) {
    return codeText(f.choice) + fieldLabel(f.label, LabelWidth, s.language) + valueText(f, s);
}

// Edits the setting until a value passes its check. Escape, or leaving the field without
// a change to a text that does not pass, ends the edit with the setting as it was: a
// loaded file may bring a limit that no value can pass against.
void editField(Context& ctx, const Field& f, SavedRegion& dialog) {
    const Language language = ctx.settings.language;
    double& value = settingValue(ctx.settings, f.setting);
    const double before = value;
    std::string typed = formatScientific13(value);
    const std::string_view prompt = text(TextTableId::Message, f.label, language);
    for (;;) {
        const std::string shown = typed;
        const SweepEdit edit = editSweepValue(ctx, value, typed, prompt);
        if (edit == SweepEdit::number && sweepValueAccepted(f.setting, ctx.settings)) break;
        if (edit == SweepEdit::escaped) {
            value = before;
            break;
        }
        if (ctx.state.lastConversionOk)
            showInvalidData(ctx.gfx, language, NestedDialogPlace.x, NestedDialogPlace.y, false);
        else
            showInvalidParameter(ctx.gfx, language, NestedDialogPlace.x, NestedDialogPlace.y, typed);
        if (typed == shown) {
            value = before;
            break;
        }
    }
    closeDialog(ctx.gfx, dialog);
    if (f.clearsResults) ctx.state.resultsValid = false;
}

// Numbers the nodes and builds the netlist; false, with the dialog closed, after "Too
// many nodes", or after "Invalid data" for a ratio to a node the circuit lacks.
bool analysisReady(Context& ctx, SavedRegion& dialog) {
    showAnalysisNodeChange(ctx, renumberNodes(ctx).node);
    if (ctx.state.tooManyNodes) {
        closeDialog(ctx.gfx, dialog);
        showTooManyNodes(ctx.gfx, ctx.settings.language);
        return false;
    }
    showAnalysisNodeChange(ctx, prepareNetlist(ctx));
    if (referenceUsable(QuantityChoice::of(ctx.settings), ctx.analysis.netlist.nodeCount)) return true;
    closeDialog(ctx.gfx, dialog);
    showInvalidData(ctx.gfx, ctx.settings.language, MainDialogPlace.x, MainDialogPlace.y, true);
    return false;
}

// The specific frequency analysed into column 64, and its readout where "Calculate"
// was chosen: the dialog polled the pointer itself, so the main loop's reading is old.
void calculate(Context& ctx, SavedRegion& dialog) {
    ctx.pointer.x = ctx.gfx.lastPointer().x;
    ctx.pointer.y = ctx.gfx.lastPointer().y;
    if (ctx.circuit.elementCount() == 0) {
        closeDialog(ctx.gfx, dialog);
        return;
    }
    if (!analysisReady(ctx, dialog)) return;
    const bool solved = analysePoint(ctx, SweepColumns::First, ctx.settings.specificFrequency);
    closeDialog(ctx.gfx, dialog);
    if (solved) showReadout(ctx, SweepColumns::First);
}

// The landmarks or the poles and zeros of the circuit as it is now.
void examine(Context& ctx, SavedRegion& dialog, void (*show)(Context&)) {
    if (ctx.circuit.elementCount() > 0 && !analysisReady(ctx, dialog)) return;
    closeDialog(ctx.gfx, dialog);
    if (ctx.circuit.elementCount() > 0) show(ctx);
}

}  // namespace

std::string fieldLabel(int entry, int width, Language language) {
    std::string label(text(TextTableId::Message, entry, language));
    label.resize(static_cast<std::size_t>(width), ' ');
    return label + " : ";
}

std::string analysisDialogScript(const Settings& s) {
    std::string script;
    for (std::size_t i = 0; i < 4; ++i) script += (i == 0 ? "" : "!") + fieldLine(Fields[i], s);
    script += "!--!" + codeText(analysisItem::SaveResults) + std::string(text(TextTableId::Message, messageEntry::SaveResults, s.language));
    script += "!" + fieldLine(Fields[4], s);
    script += "!--!" + codeText(analysisItem::Calculate) + std::string(text(TextTableId::Label, labelEntry::Calculate, s.language));
    script += "!" + fieldLine(Fields[5], s);
    script += "!--!" + codeText(analysisItem::Landmarks) + std::string(text(TextTableId::Message, messageEntry::Landmarks, s.language));
    script += messageItem(analysisItem::ExportTable, messageEntry::ExportTable, s.language);
    script += messageItem(analysisItem::ExportPlot, messageEntry::ExportPlot, s.language);
    script += messageItem(analysisItem::PolesAndZeros, messageEntry::PolesAndZeros, s.language);
    script += "!--!" + quantityLine(s, LabelWidth);
    if (s.quantity == PlotQuantity::ratio) script += "!" + fieldLine(Fields[6], s);
    return script + "!" + phaseCurveLine(s, LabelWidth) + "!" + poleZeroMarksLine(s, LabelWidth);
}

std::string analysisDialogScript(const Context& ctx) {
    return analysisDialogScript(ctx.settings) + "!" + stepLine(ctx, LabelWidth);
}

void runAnalysisDialog(Context& ctx) {
    for (;;) {
        SavedRegion dialog;
        const std::string_view title = text(TextTableId::Message, messageEntry::AcAnalysis, ctx.settings.language);
        const std::string script = analysisDialogScript(ctx);
        const int choice = runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, title, script, dialog, false);
        if (const std::optional<Field> field = fieldOf(choice)) {
            editField(ctx, *field, dialog);
        } else if (runQuantityItem(ctx, choice, dialog) || runStepItem(ctx, choice, dialog)) {
            // the dialog opens again with the new choice
        } else if (const std::optional<FileItem> file = fileItemOf(choice)) {
            closeDialog(ctx.gfx, dialog);
            if (ctx.circuit.elementCount() > 0) file->save(ctx);
            // A close asked for during a long save (SIGTERM comes as one) waits for the
            // file to be complete, then goes to the main loop, which ends the program.
            if (ctx.gfx.backend().closeRequested()) return;
        } else if (choice == analysisItem::Calculate) {
            calculate(ctx, dialog);
            return;
        } else if (choice == analysisItem::Landmarks) {
            examine(ctx, dialog, showLandmarks);
            return;
        } else if (choice == analysisItem::PolesAndZeros) {
            examine(ctx, dialog, showPoleZeros);
            return;
        } else {
            closeDialog(ctx.gfx, dialog);
            return;
        }
    }
}

}  // namespace tirenka
