#pragma once
// A file's bytes read whole with plain system calls, which need no stream set-up: the
// batch tool reads one small file and should start at once. What is opened is what is
// judged: a path swapped for a pipe or a device between a check and the open cannot
// make the read wait for ever.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>

#include "core/file_stamp.h"

namespace tirenka {

// Why a file could not be read whole.
enum class FileFault { none, notFound, notAFile, noPermission, nameTooLong, tooLarge, readError };

struct FileBytes {
    std::string bytes;
    FileFault fault = FileFault::none;  // anything but none: no bytes
    FileStamp stamp;                    // of the file as it was opened
};

FileStamp stampOf(const struct stat& status);
// Nothing when there is no file at the path (links followed).
std::optional<FileStamp> fileStamp(const std::string& path);

// The call that reads the opened file; tests put a failing one in its place.
using ReadCall = ssize_t (*)(int descriptor, void* buffer, std::size_t size);

// The whole of the ordinary file at `path`, refused before reading when it holds more
// than `limit` bytes.
FileBytes readFileBytes(const std::string& path, std::size_t limit, ReadCall readCall = ::read);

}  // namespace tirenka
