/*
 * Edits and shows the analysis dialog's step. Its line shows the component name and the values,
 * shortened to the width of the other values. Picking the item opens a text field in a loop.
 * checkStep splits the text, checks the name against the circuit, and checks each value against
 * that component. A refused text reopens the field, unless the text came back unchanged. An
 * accepted text replaces the step, and an empty one removes it. Either way the stored step curves
 * are cleared, so they are computed again.
 */
#include "analysis_views/step_item.h"

#include "analysis_views/analysis_dialog.h"
#include "circuit/element_value.h"
#include "core/engineering_text.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "core/value_list.h"
#include "plot/analysis_messages.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"
#include "toolkit/dialog_script.h"
#include "toolkit/message_box.h"
#include "toolkit/text_field.h"

namespace tirenka {

namespace {

// As long as the other lines' values: a dialog row holds 32 characters. The rest is the
// field's to show.
constexpr std::size_t ShownLength = 13;

// Text past ShownLength is cut to 11 characters plus "..". For example, "R2: 1k 2.2k 4.7k" (17
// characters) becomes "R2: 1k 2.2k..".
std::string shownStep(const SteppedValue& step) {
    std::string shown = step.name + ":";
    for (const TypedValue& v : step.values) shown += " " + shortEngineeringText(v.value);
    if (shown.size() > ShownLength) shown = shown.substr(0, ShownLength - 2) + "..";
    return shown;
}

// Removes spaces at both ends; an empty or all-space text gives an empty string.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

enum class StepCheck { taken, refused, noStep };

// The typed step checked against the circuit; a refusal said in its box.
StepCheck checkStep(Context& ctx, const std::string& typed, SteppedValue& step) {
    const Language language = ctx.settings.language;
    const auto refuse = [&](int message, std::string_view what) {
        showRefusal(ctx.gfx, language, NestedDialogPlace.x, NestedDialogPlace.y, message, what);
        return StepCheck::refused;
    };
    const StepText text = splitStepText(typed);
    // Only an empty or all-space text has no name, so it means the step is taken away rather than
    // refused.
    if (text.name.empty()) return StepCheck::noStep;
    const std::optional<int> element = findValuedElement(ctx.circuit, text.name);
    if (!element) return refuse(messageEntry::InvalidName, text.name);
    // Values are separated by spaces, each at most ParamTextMax characters; the first failing text
    // is the one named in the refusal.
    const ValueList list = readValueList(text.values, ' ', ParamTextMax);
    if (!list.ok()) return refuse(messageEntry::InvalidParameter, list.refused);
    for (const TypedValue& v : list.values)
        if (!valueSteppable(ctx.circuit.element(*element), v.text)) return refuse(messageEntry::InvalidParameter, v.text);
    // An empty list or one longer than StepValueMax gets the invalid-data message rather than a
    // named refusal.
    if (list.values.empty() || list.values.size() > StepValueMax) {
        showInvalidData(ctx.gfx, language, NestedDialogPlace.x, NestedDialogPlace.y, false);
        return StepCheck::refused;
    }
    // The trimmed typed text is kept so the field shows it again on the next edit.
    step = {trimmed(typed), text.name, list.values};
    return StepCheck::taken;
}

void editStep(Context& ctx) {
    CompareState& compare = ctx.plot.compare;
    std::string typed = compare.step ? compare.step->typed : "";
    const std::string_view prompt = text(TextTableId::Message, messageEntry::Step, ctx.settings.language);
    for (;;) {
        // This copy of the text before editing is how a refused text that was returned unchanged
        // is recognised, ending the loop.
        const std::string shown = typed;
        if (!editTextField(ctx.gfx, NestedDialogPlace.x, NestedDialogPlace.y, prompt, typed, 0,
                           static_cast<int>(TypedTextMax), valueChars()))
            return;
        SteppedValue step;
        const StepCheck check = checkStep(ctx, typed, step);
        // Leaving the field unchanged on a refused text gives up, as the dialog's numbers do.
        if (check == StepCheck::refused && typed == shown) return;
        if (check == StepCheck::refused) continue;
        // The curves already computed belong to the old step, so they are cleared whether the step
        // is replaced or removed.
        compare.step = check == StepCheck::taken ? std::optional(step) : std::nullopt;
        compare.steps.clear();
        return;
    }
}

}  // namespace

std::string stepLine(const Context& ctx, int labelWidth) {
    const Language language = ctx.settings.language;
    const auto& step = ctx.plot.compare.step;
    return codeText(analysisItem::Step) + fieldLabel(messageEntry::Step, labelWidth, language) +
           (step ? shownStep(*step) : std::string(text(TextTableId::Message, messageEntry::NoLandmark, language)));
}

StepText splitStepText(const std::string& text) {
    const std::string whole = trimmed(text);
    // The name ends at the first space or "=". For "R2 = 1k 2k2", the rest is "= 1k 2k2", which
    // loses its "=" and spaces to give "1k 2k2". "R2=1k" gives "1k", and a text with neither
    // character is all name with no values.
    const std::size_t end = whole.find_first_of(" =");
    if (end == std::string::npos) return {whole, {}};
    std::string rest = trimmed(whole.substr(end));
    if (!rest.empty() && rest.front() == '=') rest = trimmed(rest.substr(1));
    return {whole.substr(0, end), rest};
}

bool runStepItem(Context& ctx, int choice, SavedRegion& dialog) {
    if (choice != analysisItem::Step) return false;
    editStep(ctx);
    closeDialog(ctx.gfx, dialog);
    return true;
}

}  // namespace tirenka
