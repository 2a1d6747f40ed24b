#include "shell/setup_dialog.h"

#include <string>

#include "analysis/ui/analysis_command.h"
#include "circuit/ui/schematic_drawing.h"
#include "shell/main_screen.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "shell/toolbar.h"
#include "shell/toolbar_spinners.h"
#include "toolkit/dialog.h"
#include "toolkit/panels.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

namespace {

constexpr char Marked = 16;  // a right-pointing triangle

std::string flagItem(const Context& ctx, const char* code, bool flag, int entry) {
    std::string mark(1, flag ? Marked : ' ');
    return std::string(code) + " " + mark + " " + std::string(text(TextTableId::Message, entry, ctx.settings.language)) +
           " !";
}

// Each language's item code is its number.
std::string languageItem(Language language) {
    return "0" + std::to_string(static_cast<int>(language)) + "- " + std::string(languageName(language));
}

void chooseLanguage(Context& ctx) {
    const std::string script = languageItem(Language::Portuguese) + "!" + languageItem(Language::English);
    SavedRegion saved;
    const std::string_view title = text(TextTableId::Label, labelEntry::Language, ctx.settings.language);
    const uint8_t choice = runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, title, script, saved, true);
    for (Language language : {Language::Portuguese, Language::English})
        if (choice == static_cast<int>(language)) ctx.settings.language = language;
    drawMainScreen(ctx);
}

}  // namespace

void setupDialog(Context& ctx) {
    Language lang = ctx.settings.language;
    clickCaptionControl(ctx, Control::Setup);
    Settings& s = ctx.settings;
    std::string script = flagItem(ctx, "02", s.showGrid, messageEntry::EditorGrid) +
                         flagItem(ctx, "03", s.showElementNames, messageEntry::ElementName) +
                         flagItem(ctx, "04", s.showPhase, messageEntry::PhaseGraphic) + "--!05" +
                         std::string(text(TextTableId::Label, labelEntry::Language, lang));
    SavedRegion saved;
    switch (runDialog(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, text(TextTableId::Label, labelEntry::Setup, lang), script, saved, true)) {
        case 2:
            s.showGrid = !s.showGrid;
            redrawSchematic(ctx);
            break;
        case 3:
            s.showElementNames = !s.showElementNames;
            redrawSchematic(ctx);
            break;
        case 4:
            s.showPhase = !s.showPhase;
            if (ctx.circuit.elementCount() != 0) analysisCommand(ctx, true);
            break;
        case 5: chooseLanguage(ctx); break;
        default: break;
    }
}

}  // namespace tirenka
