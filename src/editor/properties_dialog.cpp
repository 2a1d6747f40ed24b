/*
 * Builds the script for an element's dialog and runs it in a loop until a choice ends it. Items
 * are separated by "!", each a code followed by its text, and "--" draws a separator. Each round,
 * editElement runs the dialog, edits a name or value line in place, closes the dialog, then
 * applies the choice. Move and Extend carry from the click that opened the dialog. Copy and Tune
 * only record the element in the editor state for later.
 */
#include "editor/properties_dialog.h"

#include "circuit/element_library.h"
#include "circuit/element_value.h"
#include "circuit/op_amp_rules.h"
#include "core/text_entries.h"
#include "editor/edit_operations.h"
#include "editor/editor_drag.h"
#include "editor/editor_input.h"
#include "editor/grid_view.h"
#include "editor/schematic_drawing.h"
#include "program/context_texts.h"
#include "toolkit/dialog.h"

namespace tirenka {

namespace {

std::string action(const Context& ctx, int code, int entry) {
    // Gives "!" plus the code, a dash and the label; callers drop the "!" from the first item.
    return "!" + std::to_string(code) + "- " + labelText(ctx, entry);
}

// The GB line of an ideal op-amp says that its value is not used.
std::string valueNote(const Context& ctx, const Element& element, int j) {
    // Only the first parameter line of an element that shownIdealOpAmp accepts gets the note.
    if (j != 1 || !shownIdealOpAmp(element)) return "";
    return "  (" + messageText(ctx, messageEntry::IdealOpAmp) + ")";
}

std::string componentLines(const Context& ctx, const Element& element) {
    // The name is padded and cut to five characters: "R1" becomes "R1   ", and "Resist1" becomes
    // "Resis".
    std::string script = std::to_string(propertyCode::Name) + labelText(ctx, labelEntry::Name) + " : " +
                         (element.name + "     ").substr(0, 5) + "!--";
    const int count = elementType(element.type).paramCount;
    for (int j = 1; j <= count; ++j) {
        std::string name = parseTemplateField(element.type, j).name;
        if (isSignalTypeField(element.type, j)) name = labelText(ctx, labelEntry::Type);
        // Parameter line j has code "0" plus j, so the first line is "01", and it shows params[j -
        // 1].
        script += "!0" + std::to_string(j) + name + " : " + element.params[static_cast<size_t>(j - 1)] +
                  valueNote(ctx, element, j);
    }
    // The separator ends the block ahead of the action items, which follow after a "!".
    return script + "!--";
}

// Whether the choice ends the dialog rather than showing it again.
bool endsDialog(int code, ElementKind type) {
    using namespace propertyCode;
    // Reflect ends the dialog only for a non-component; a component's dialog shows again with its
    // lines refreshed. Invert, Name and the value lines also show it again.
    return code == Copy || code == Move || code == Extend || code == Delete || code == Ok || code == Tune ||
           (code == Reflect && !isComponentType(type));
}

// What a choice does once the dialog is off the screen. The actions take the element
// whose dialog this is, even where another element shares the clicked edge; a carry
// starts from the click that opened the dialog.
void applyChoice(Context& ctx, int i, int code, ScreenPoint click) {
    using namespace propertyCode;
    if (code == Move || code == Extend) {
        // The pointer goes back to the opening click so that the carried outline starts there.
        ctx.gfx.setPointerPosition(click.x, click.y);
        const GridPos from = pointerGridPos(ctx.editor, click.x, click.y);
        if (code == Move) dragElement(ctx, i, from, Follow::carried);
        if (code == Extend) drawWireRun(ctx, from, Follow::carried);
    }
    // Every choice other than Copy, including 0, clears a pending copy.
    ctx.editor.copyPending = code == Copy;
    if (code == Copy) ctx.editor.copySource = i;
    if (code == Delete) deleteElement(ctx, i);
    if (code == Invert) invertElement(ctx, i);
    if (code == Reflect) reflectElement(ctx, i);
    if (code == Tune) ctx.editor.tuneRequested = i;
}

}  // namespace

std::string elementDialogScript(const Context& ctx, int i) {
    using namespace propertyCode;
    const Element& element = ctx.circuit.element(i);
    const ElementKind type = element.type;
    const std::string del = action(ctx, Delete, labelEntry::Delete), ok = action(ctx, Ok, labelEntry::Ok);
    const std::string move = action(ctx, Move, labelEntry::Move);
    // A wire's dialog holds only Move, Extend, Delete and Ok; Move leads, so its "!" is dropped.
    if (type == ElementKind::Wire) return move.substr(1) + action(ctx, Extend, labelEntry::Extend) + del + ok;
    std::string script = isComponentType(type) ? componentLines(ctx, element) + "!" : "";
    // Copy leads here, so its "!" is dropped.
    script += action(ctx, Copy, labelEntry::Copy).substr(1) + move + del;
    if (isComponentType(type) && elementType(type).terminalCount > 2) script += action(ctx, Invert, labelEntry::Invert);
    script += action(ctx, Reflect, labelEntry::Reflect);
    if (hasValue(element)) script += action(ctx, Tune, labelEntry::Tune);
    return script + ok;
}

void editElement(Context& ctx, int i) {
    using namespace propertyCode;
    // Read before the release; the dialog opens at this point, and each carry starts from it.
    const int x = ctx.pointer.x, y = ctx.pointer.y;
    // The press that opened the dialog ends here, so that the dialog does not read it as a choice.
    releaseButtons(ctx);
    bool nameEdited = false;
    for (;;) {
        // Read each round, because the script is rebuilt from the element's current state.
        const ElementKind type = ctx.circuit.element(i).type;
        SavedRegion saved;
        const int code = runDialog(ctx.gfx, x, y, elementTypeName(type, ctx.settings.language),
                                   elementDialogScript(ctx, i), saved, false);
        // A click outside keeps the dialog open; Escape closes it, keeping what was changed.
        const bool escaped = code == 0 && ctx.gfx.lastPointer().escape;
        ctx.gfx.hidePointer();
        // Codes 1 to 4 are the value lines; the pointer is hidden while the field is edited.
        if (code == Name || (code >= 1 && code <= 4)) editElementField(ctx, i, code);
        nameEdited = nameEdited || code == Name;
        ctx.gfx.showPointer();
        // Closed before the choice is applied, so that actions draw on the restored screen.
        closeDialog(ctx.gfx, saved);
        applyChoice(ctx, i, code, {x, y});
        // The choice is applied before leaving, so an Escape still clears a pending copy.
        if (escaped || endsDialog(code, type)) break;
    }
    // A carry ends with a press, so the release is awaited again.
    releaseButtons(ctx);
    // Only an edited name shown on the schematic needs the redraw.
    if (ctx.settings.showElementNames && nameEdited) redrawSchematic(ctx);
}

}  // namespace tirenka
