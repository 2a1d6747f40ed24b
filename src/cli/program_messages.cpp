#include "cli/program_messages.h"

#include <cstdio>

#include "platform/codepage860.h"
#include "shell/settings.h"
#include "shell/text_tables.h"

namespace tirenka::cli {

std::string messageText(Message message) {
    return cp860ToUtf8(tirenka::text(TextTableId::Message, static_cast<int>(message), English));
}

std::string messageText(Message message, std::string_view detail) {
    return messageText(message) + " : " + std::string(detail);
}

std::string analysisMessage(const AnalysisOutcome& outcome) {
    const std::string element = cp860ToUtf8(outcome.elementName);
    switch (outcome.status) {
        case AnalysisStatus::solved: return {};
        case AnalysisStatus::singularSystem: return messageText(Message::singularSystem);
        case AnalysisStatus::invalidTransformer: return messageText(Message::invalidTrafo, element);
        case AnalysisStatus::invalidParameter: return messageText(Message::invalidParameter, element);
    }
    return {};
}

void printMessage(std::string_view text) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace tirenka::cli
