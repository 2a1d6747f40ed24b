#pragma once
// A file's bytes read whole with the C library, which needs no stream set-up: the batch
// tool reads one small file and should start at once.
#include <optional>
#include <string>

namespace tirenka {

struct FileBytes {
    std::string bytes;
    bool readError = false;  // the bytes stop where reading failed
};

// Nothing when the file cannot be opened.
std::optional<FileBytes> readFileBytes(const std::string& path);

}  // namespace tirenka
