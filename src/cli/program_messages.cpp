/*
 * Turns the program's message-table entries, stored in code page 860, into English UTF-8 text. It
 * maps each analysis outcome to its message, adding the element's name where the fault has one,
 * and prints one line at a time on standard error.
 */
#include "cli/program_messages.h"

#include <cstdio>

#include "core/codepage860.h"
#include "core/settings.h"
#include "core/text_entries.h"
#include "core/text_tables.h"

namespace tirenka::cli {

std::string messageText(int entry) {
    return cp860ToUtf8(tirenka::text(TextTableId::Message, entry, Language::English));
}

std::string messageText(int entry, std::string_view detail) {
    return messageText(entry) + " : " + std::string(detail);
}

std::string analysisMessage(const AnalysisOutcome& outcome) {
    // The name is converted once, before the switch, and only the element-naming cases use it.
    const std::string element = cp860ToUtf8(outcome.elementName);
    switch (outcome.status) {
        case AnalysisStatus::solved: return {};
        case AnalysisStatus::singularSystem: return messageText(messageEntry::SingularSystem);
        case AnalysisStatus::invalidTransformer: return messageText(messageEntry::InvalidTrafo, element);
        case AnalysisStatus::invalidParameter: return messageText(messageEntry::InvalidParameter, element);
        case AnalysisStatus::noSource: return messageText(messageEntry::NoSource);
        case AnalysisStatus::noGround: return messageText(messageEntry::NoGround);
        case AnalysisStatus::floatingNode: return messageText(messageEntry::FloatingNode, element);
        case AnalysisStatus::sourceLoop: return messageText(messageEntry::SourceLoop, element);
        case AnalysisStatus::shortedSource: return messageText(messageEntry::ShortedSource, element);
    }
    // Any status value not listed above gives an empty text, the same as solved.
    return {};
}

void printMessage(std::string_view text) {
    // The precision limits the print to the view's size, since a string_view need not end in a
    // null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace tirenka::cli
