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

// A group's own dialog, over the main one, when its item was chosen.
void runGroupDialog(Context& ctx) {
    int& type = ctx.editor.currentType;
    for (const GroupItem& item : GroupItems) {
        if (type != item.code) continue;
        SavedRegion saved;
        type = runDialog(ctx.gfx, NestedDialogPlace.x, NestedDialogPlace.y, labelText(ctx, item.title),
                         buildGroupList(ctx.settings.language, item.group), saved, true);
        return;
    }
}

void appendTypeItem(std::string& script, Language language, int type) {
    if (!script.empty()) script += "!";
    script += (type < 10 ? " " : "") + std::to_string(type) + std::string(elementTypeName(type, language));
}

}  // namespace

std::string buildTypeList(Language language, int first, int last) {
    std::string script;
    for (int type = first; type <= last; ++type) appendTypeItem(script, language, type);
    return script;
}

std::string buildGroupList(Language language, PaletteGroup group) {
    std::string script;
    for (int type = 1; type <= ElementTypeCount; ++type)
        if (elementType(type).group == group) appendTypeItem(script, language, type);
    return script;
}

void openElementPalette(Context& ctx) {
    EditorState& e = ctx.editor;
    const std::string script = mainScript(ctx);
    ctx.settings.wireMode = true;
    toggleWireMode(ctx);

    const int previousType = e.currentType;
    showCurrentElement(ctx, e.currentType, true);
    showCurrentElement(ctx, e.currentType, false);

    SavedRegion saved;
    e.currentType = runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Elements), script, saved, false);
    runGroupDialog(ctx);
    if (e.currentType == 0) e.currentType = previousType;
    // Only an element of more than two terminals can be placed inverted.
    if (elementType(e.currentType).terminalCount == 2) e.placeInvert = false;
    closeDialog(ctx.gfx, saved);

    showCurrentElement(ctx, e.currentType, false);
    chooseSide(ctx.settings, Control::Include);
    drawSettingPair(ctx, Control::Include);
}

}  // namespace tirenka
