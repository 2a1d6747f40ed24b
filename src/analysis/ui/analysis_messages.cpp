/*
 * Turns the outcomes of an analysis into error boxes titled with the "Error" label. Each box's
 * script is a single item built from a MessageTable entry. For transformer and parameter failures
 * the name of the element that stopped the assembly follows the text. Every box but the
 * invalid-data one opens at the main dialog's place.
 */
#include "analysis/ui/analysis_messages.h"

#include <string>

#include "core/text_entries.h"
#include "core/text_tables.h"
#include "toolkit/message_box.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

namespace {

constexpr int BoxX = MainDialogPlace.x, BoxY = MainDialogPlace.y;

void showError(Graphics& g, Language language, int x, int y, const std::string& script, bool centred) {
    showMessage(g, x, y, text(TextTableId::Label, labelEntry::Error, language), script, centred);
}

std::string item(int entry, Language language) { return "01" + std::string(text(TextTableId::Message, entry, language)); }

// The message and the element that stopped the assembly.
std::string naming(int entry, Language language, const AnalysisOutcome& outcome) {
    return item(entry, language) + " : " + outcome.elementName;
}

}  // namespace

// Centred, like the transformer and parameter boxes; only the singular system's box is not.
void showTooManyNodes(Graphics& g, Language language) {
    showError(g, language, BoxX, BoxY, item(messageEntry::TooManyNodes, language), true);
}

void showAnalysisFailure(Graphics& g, Language language, const AnalysisOutcome& outcome) {
    // A solved run shows nothing. The switch has no default, so a status outside these four cases
    // also shows nothing.
    switch (outcome.status) {
        case AnalysisStatus::solved: return;
        case AnalysisStatus::singularSystem:
            showError(g, language, BoxX, BoxY, item(messageEntry::SingularSystem, language), false);
            return;
        case AnalysisStatus::invalidTransformer:
            showError(g, language, BoxX, BoxY, naming(messageEntry::InvalidTrafo, language, outcome), true);
            return;
        case AnalysisStatus::invalidParameter:
            showError(g, language, BoxX, BoxY, naming(messageEntry::InvalidParameter, language, outcome), true);
            return;
    }
}

// The caller picks the place and the centring, so a nested dialog can put this box over its own
// field.
void showInvalidData(Graphics& g, Language language, int x, int y, bool centred) {
    showError(g, language, x, y, item(messageEntry::InvalidData, language), centred);
}

}  // namespace tirenka
