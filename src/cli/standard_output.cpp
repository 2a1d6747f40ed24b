#include "cli/standard_output.h"

#include <cstdio>

namespace tirenka::cli {

bool writeOutput(std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && !std::ferror(stdout);
}

bool finishOutput() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }

}  // namespace tirenka::cli
