#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "support/golden.h"

namespace tirenka::test {

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// An empty directory under the test output, for one test's files. Each test runs in a
// process of its own and tests run side by side, so the directory is the process's own.
inline std::string freshDirectory(const std::string& relative) {
    const std::filesystem::path directory =
        std::filesystem::path(outputPath(relative + "-" + std::to_string(::getpid()) + "/x")).parent_path();
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory.string();
}

}  // namespace tirenka::test
