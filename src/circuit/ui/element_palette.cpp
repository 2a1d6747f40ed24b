/*
 * Shows the element palette: a main dialog lists types 1 to 6 and one item per group, and choosing
 * a group item opens a nested dialog that lists that group's types. Both dialogs write their
 * result straight into the editor's current type, and the nested dialog's choice replaces the
 * group code the main one returned. A result of 0 from either dialog puts back the type held
 * before. The main dialog is closed only after any nested one, and the current element is shown
 * again with the final type.
 */
#include "circuit/ui/element_palette.h"

#include "circuit/element_library.h"
#include "circuit/ui/editor_buttons.h"
#include "shell/context_texts.h"
#include "core/text_entries.h"
#include "circuit/ui/placement_controls.h"
#include "shell/setting_pairs.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

namespace {

// The code is also the value the main dialog returns for the group's item; first..last are the
// inclusive type numbers its own dialog lists.
struct PaletteGroup {
    int code;   // the item of the main dialog that opens the group
    int title;  // a labelEntry
    int first, last;
};

// The codes 77 to 79 lie outside the type ranges listed here (1 to 29), so runGroupDialog can tell
// a group's code from a type.
constexpr PaletteGroup Groups[] = {
    {77, labelEntry::Transistors, 7, 10},
    {78, labelEntry::Sources, 11, 16},
    {79, labelEntry::Connections, 17, 29},
};

std::string mainScript(const Context& ctx) {
    // Types 1 to 6, then "!--", then for each group "!" with its code before its title, e.g. "!77"
    // followed by the Transistors label.
    std::string script = buildTypeList(ctx.settings.language, 1, 6) + "!--";
    for (const PaletteGroup& group : Groups) script += "!" + std::to_string(group.code) + labelText(ctx, group.title);
    return script;
}

// A group's own dialog, over the main one, when its item was chosen.
void runGroupDialog(Context& ctx) {
    // A reference, so the nested dialog's result is written into the editor's current type.
    int& type = ctx.editor.currentType;
    for (const PaletteGroup& group : Groups) {
        // Only a group's code opens a nested dialog; a plain type or 0 leaves the current type as
        // it is.
        if (type != group.code) continue;
        SavedRegion saved;
        type = runDialog(ctx.gfx, NestedDialogPlace.x, NestedDialogPlace.y, labelText(ctx, group.title),
                         buildTypeList(ctx.settings.language, group.first, group.last), saved, true);
        return;
    }
}

}  // namespace

// Entries are joined by "!", each being the type number followed by its name; numbers below 10 get
// a leading space, so 7 gives " 7" and 10 gives "10". First above last gives an empty script.
std::string buildTypeList(Language language, int first, int last) {
    std::string script;
    for (int type = first; type <= last; ++type) {
        if (type > first) script += "!";
        script += (type < 10 ? " " : "") + std::to_string(type) + std::string(elementTypeName(type, language));
    }
    return script;
}

void openElementPalette(Context& ctx) {
    EditorState& e = ctx.editor;
    const std::string script = mainScript(ctx);
    // wireMode is set just before the toggle, so the toggle always starts from wire mode on.
    ctx.settings.wireMode = true;
    toggleWireMode(ctx);

    // Kept so that a 0 from the dialogs can restore it.
    const int previousType = e.currentType;
    showCurrentElement(ctx, e.currentType, true);
    showCurrentElement(ctx, e.currentType, false);

    SavedRegion saved;
    e.currentType = runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Elements), script, saved, false);
    runGroupDialog(ctx);
    // Covers both cancels: main returns 0 (no group matches), or main returns a group code and the
    // nested dialog returns 0.
    if (e.currentType == 0) e.currentType = previousType;
    // Closed after runGroupDialog, so the main dialog stays under the nested one while it runs.
    closeDialog(ctx.gfx, saved);

    showCurrentElement(ctx, e.currentType, false);
    chooseSide(ctx, Control::Include);
}

}  // namespace tirenka
