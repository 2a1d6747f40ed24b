#include "files/whole_file.h"

#include <cstdio>
#include <memory>

namespace tirenka {

std::optional<FileBytes> readFileBytes(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    FileBytes read;
    char block[16384];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) read.bytes.append(block, got);
    read.readError = std::ferror(file.get()) != 0;
    return read;
}

}  // namespace tirenka
