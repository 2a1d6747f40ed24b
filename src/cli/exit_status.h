#pragma once
// What the batch tool's exit status tells a script.

namespace tirenka::cli {

enum class ExitStatus {
    done = 0,
    outputFailed = 1,    // standard output could not be written
    unreadable = 2,      // the circuit file cannot be read, or the arguments are wrong
    analysisFailed = 3,  // too many nodes, no source, a singular system, an invalid setting or element
};

inline int exitCode(ExitStatus status) { return static_cast<int>(status); }

}  // namespace tirenka::cli
