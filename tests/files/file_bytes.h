#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/golden.h"

namespace tirenka::test {

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// An empty directory under the test output, for one test's files.
inline std::string freshDirectory(const std::string& relative) {
    const std::filesystem::path directory = std::filesystem::path(outputPath(relative + "/x")).parent_path();
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory.string();
}

}  // namespace tirenka::test
