#pragma once
// What a file was on disk when the program last read or wrote it, to notice that
// someone else changed it since: a file replaced, rewritten or touched differs in one.
#include <cstdint>
#include <string>

namespace tirenka {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The circuit file the circuit on screen came from or went to last; no path: none.
struct KnownFile {
    std::string path;
    FileStamp stamp;
};

}  // namespace tirenka
