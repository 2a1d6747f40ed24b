/*
 * Runs the Setup control's dialog. Its items toggle the editor grid, element names or the phase
 * graph, or open a second dialog that picks the language. Grid and names redraw the schematic.
 * Phase reruns the analysis when the circuit has elements. A language choice redraws the whole
 * main screen, because every caption depends on it.
 */
#include "shell/setup_dialog.h"

#include <string>

#include "analysis_views/analysis_command.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "editor/schematic_drawing.h"
#include "program/context_texts.h"
#include "shell/main_screen.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

constexpr char Marked = 16;  // a right-pointing triangle

// Builds one item: its code, then the mark or a space for the flag's state, then the message text,
// then the "!" that ends the item.
std::string flagItem(const Context& ctx, int code, bool flag, int entry) {
    std::string mark(1, flag ? Marked : ' ');
    return codeText(code) + " " + mark + " " + messageText(ctx, entry) + " !";
}

std::string languageItem(Language language) {
    // The language's number is its item code, so the returned choice maps back to a Language by
    // value.
    return codeText(static_cast<int>(language)) + "- " + std::string(languageName(language));
}

void chooseLanguage(Context& ctx) {
    const std::string script = languageItem(Language::Portuguese) + "!" + languageItem(Language::English);
    SavedRegion saved;
    const std::string_view title = text(TextTableId::Label, labelEntry::Language, ctx.settings.language);
    // A returned code that matches neither language leaves the language as it was. The main screen
    // is redrawn either way.
    const uint8_t choice = runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, title, script, saved, true);
    for (Language language : {Language::Portuguese, Language::English})
        if (choice == static_cast<int>(language)) ctx.settings.language = language;
    startMainScreen(ctx);
}

}  // namespace

void setupDialog(Context& ctx) {
    clickCaptionControl(ctx, Control::Setup);
    Settings& s = ctx.settings;
    // The marks show each flag as it stands when the dialog opens, and each toggle below inverts
    // exactly one flag.
    const std::string script = flagItem(ctx, setupItem::Grid, s.showGrid, messageEntry::EditorGrid) +
                               flagItem(ctx, setupItem::ElementNames, s.showElementNames, messageEntry::ElementName) +
                               flagItem(ctx, setupItem::Phase, s.showPhase, messageEntry::PhaseGraphic) + "--!" +
                               codeText(setupItem::Language) + labelText(ctx, labelEntry::Language);
    SavedRegion saved;
    const std::string title = labelText(ctx, labelEntry::Setup);
    switch (runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, title, script, saved, true)) {
        case setupItem::Grid:
            s.showGrid = !s.showGrid;
            redrawSchematic(ctx);
            break;
        case setupItem::ElementNames:
            s.showElementNames = !s.showElementNames;
            redrawSchematic(ctx);
            break;
        case setupItem::Phase:
            s.showPhase = !s.showPhase;
            // With no elements nothing is analysed; only the flag changes, and a later analysis
            // uses it.
            if (ctx.circuit.elementCount() != 0) analysisCommand(ctx, true);
            break;
        case setupItem::Language: chooseLanguage(ctx); break;
        default: break;
    }
}

}  // namespace tirenka
