/*
 * Maps a LoadResult to the message entry that explains a failed load: a file fault when the file
 * was not opened, otherwise the reason the reading stopped.
 */
#include "files/load_messages.h"

#include "core/text_entries.h"

namespace tirenka {

namespace {

int faultMessage(FileFault fault) {
    switch (fault) {
        case FileFault::none:
        // Both none and notFound fall through to FileNotFound, so a NotOpened result with no fault
        // recorded still gets a message.
        case FileFault::notFound: break;
        case FileFault::notAFile: return messageEntry::NotAFile;
        case FileFault::noPermission: return messageEntry::NoPermission;
        case FileFault::nameTooLong: return messageEntry::NameTooLong;
        case FileFault::tooLarge: return messageEntry::FileTooLarge;
        case FileFault::readError: return messageEntry::ReadError;
    }
    return messageEntry::FileNotFound;
}

}  // namespace

std::optional<int> loadFailureMessage(const LoadResult& result) {
    // A NotOpened result always gives a message, and its stop field is not looked at.
    if (result.outcome == LoadOutcome::NotOpened) return faultMessage(result.fault);
    switch (result.stop) {
        case LoadStop::none:
        case LoadStop::aborted: break;
        case LoadStop::tooManyElements: return messageEntry::TooManyElements;
        case LoadStop::notACircuit: return messageEntry::NotACircuit;
    }
    return std::nullopt;
}

}  // namespace tirenka
