#include "editor/element_palette.h"

#include "circuit/element_library.h"
#include "core/text_entries.h"
#include "editor/editor_buttons.h"
#include "editor/placement_controls.h"
#include "program/context_texts.h"
#include "toolbar/setting_pairs.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

namespace {

struct GroupItem {
    int code;   // the item of the main dialog that opens the group
    int title;  // a labelEntry
    PaletteGroup group;
};

constexpr GroupItem GroupItems[] = {
    {77, labelEntry::Transistors, PaletteGroup::Transistors},
    {78, labelEntry::Sources, PaletteGroup::Sources},
    {79, labelEntry::Connections, PaletteGroup::Connections},
};

std::string mainScript(const Context& ctx) {
    std::string script = buildGroupList(ctx.settings.language, PaletteGroup::Basic) + "!--";
    for (const GroupItem& item : GroupItems) script += "!" + std::to_string(item.code) + labelText(ctx, item.title);
    return script;
}

// A group's own dialog, over the main one, when the main one chose its item; the code
// finally chosen.
int runGroupDialog(Context& ctx, int code) {
    for (const GroupItem& item : GroupItems) {
        if (code != item.code) continue;
        SavedRegion saved;
        return runDialog(ctx.gfx, NestedDialogPlace.x, NestedDialogPlace.y, labelText(ctx, item.title),
                         buildGroupList(ctx.settings.language, item.group), saved, true);
    }
    return code;
}

void appendTypeItem(std::string& script, Language language, ElementKind kind) {
    const int code = typeNumber(kind);
    if (!script.empty()) script += "!";
    script += (code < 10 ? " " : "") + std::to_string(code) + std::string(elementTypeName(kind, language));
}

}  // namespace

std::string buildTypeList(Language language, ElementKind first, ElementKind last) {
    std::string script;
    for (ElementKind kind : ElementKinds)
        if (kind >= first && kind <= last) appendTypeItem(script, language, kind);
    return script;
}

std::string buildGroupList(Language language, PaletteGroup group) {
    std::string script;
    for (ElementKind kind : ElementKinds)
        if (elementType(kind).group == group) appendTypeItem(script, language, kind);
    return script;
}

void openElementPalette(Context& ctx) {
    EditorState& e = ctx.editor;
    const std::string script = mainScript(ctx);
    ctx.settings.wireMode = true;
    toggleWireMode(ctx);

    showCurrentElement(ctx, e.currentType, true);
    showCurrentElement(ctx, e.currentType, false);

    SavedRegion saved;
    const int mainCode = runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Elements),
                                   script, saved, false);
    const int code = runGroupDialog(ctx, mainCode);
    // A type's item code is its type number; a click outside gives 0, which names none.
    if (const std::optional<ElementKind> chosen = kindOfTypeNumber(code)) e.currentType = *chosen;
    // Only an element of more than two terminals can be placed inverted.
    if (elementType(e.currentType).terminalCount == 2) e.placeInvert = false;
    closeDialog(ctx.gfx, saved);

    showCurrentElement(ctx, e.currentType, false);
    chooseSide(ctx.settings, Control::Include);
    drawSettingPair(ctx, Control::Include);
}

}  // namespace tirenka
