/*
 * Turns an analysis outcome, and a few fixed conditions, into an error box. Each public function
 * goes through showError, which passes the error label in the chosen language to showMessage as
 * the box's title. The message text comes from the message table, behind a fixed "01" prefix, and
 * some messages also name the element that stopped the assembly. Most boxes are centred at the
 * main dialog place; showInvalidData takes its place and centring from the caller.
 */
#include "plot/analysis_messages.h"

#include <string>

#include "core/text_entries.h"
#include "core/text_tables.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

constexpr int BoxX = MainDialogPlace.x, BoxY = MainDialogPlace.y;

void showError(Graphics& g, Language language, int x, int y, const std::string& script, bool centred) {
    showMessage(g, x, y, text(TextTableId::Label, labelEntry::Error, language), script, centred);
}

// Every script built here starts with the same "01" prefix ahead of the table text.
std::string item(int entry, Language language) { return "01" + std::string(text(TextTableId::Message, entry, language)); }

// The message and the element that stopped the assembly.
std::string naming(int entry, Language language, const AnalysisOutcome& outcome) {
    // Joins the message and the element's name with " : ", as in "Floating node : R3".
    return item(entry, language) + " : " + outcome.elementName;
}

}  // namespace

void showTooManyNodes(Graphics& g, Language language) {
    showError(g, language, BoxX, BoxY, item(messageEntry::TooManyNodes, language), true);
}

void showAnalysisFailure(Graphics& g, Language language, const AnalysisOutcome& outcome) {
    const auto centred = [&](const std::string& script) { showError(g, language, BoxX, BoxY, script, true); };
    switch (outcome.status) {
        // A solved outcome shows nothing, so callers may pass any outcome.
        case AnalysisStatus::solved: return;
        case AnalysisStatus::singularSystem:
            // The singular system is the only failure whose text is not centred.
            showError(g, language, BoxX, BoxY, item(messageEntry::SingularSystem, language), false);
            return;
        case AnalysisStatus::invalidTransformer: centred(naming(messageEntry::InvalidTrafo, language, outcome)); return;
        case AnalysisStatus::invalidParameter:
            centred(naming(messageEntry::InvalidParameter, language, outcome));
            return;
        case AnalysisStatus::noSource: centred(item(messageEntry::NoSource, language)); return;
        case AnalysisStatus::noGround: centred(item(messageEntry::NoGround, language)); return;
        case AnalysisStatus::floatingNode: centred(naming(messageEntry::FloatingNode, language, outcome)); return;
        case AnalysisStatus::sourceLoop: centred(naming(messageEntry::SourceLoop, language, outcome)); return;
        case AnalysisStatus::shortedSource: centred(naming(messageEntry::ShortedSource, language, outcome)); return;
    }
}

void showInvalidData(Graphics& g, Language language, int x, int y, bool centred) {
    showError(g, language, x, y, item(messageEntry::InvalidData, language), centred);
}

void showPoleZerosInexact(Graphics& g, Language language) {
    const std::string inexact(text(TextTableId::Message, messageEntry::Inexact, language));
    // Two table entries joined by a space; only the first carries the prefix.
    showError(g, language, BoxX, BoxY, item(messageEntry::PolesAndZeros, language) + " " + inexact, true);
}

void showQuantityIsZero(Graphics& g, Language language) {
    showError(g, language, BoxX, BoxY, item(messageEntry::QuantityIsZero, language), true);
}

}  // namespace tirenka
