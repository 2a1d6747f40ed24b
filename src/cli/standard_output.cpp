/*
 * Writes the command's bytes to standard output and flushes them at the end. Each failure report
 * reads errno right after the failing call, and stdout's error flag stops any later write from
 * reporting a second time.
 */
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/program_messages.h"
#include "core/text_entries.h"

namespace tirenka::cli {

namespace {

void reportFailure(int error) {
    std::string reason = std::strerror(error);
    // The system's reason is lowercased at its first letter to sit inside the parentheses.
    if (!reason.empty() && reason.front() >= 'A' && reason.front() <= 'Z') reason.front() += 'a' - 'A';
    printMessage(messageText(messageEntry::SaveError, "standard output (" + reason + ")"));
}

}  // namespace

bool writeOutput(std::string_view bytes) {
    // Once the flag is set, the write is skipped and nothing more is printed.
    if (std::ferror(stdout)) return false;  // reported when it failed
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size()) return true;
    reportFailure(errno);
    return false;
}

bool finishOutput() {
    if (std::ferror(stdout)) return false;
    if (std::fflush(stdout) == 0) return true;
    reportFailure(errno);
    return false;
}

}  // namespace tirenka::cli
