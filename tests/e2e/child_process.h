#pragma once
// A program started by a test, with its own environment, working directory and output
// files. It is ended (by its process id) when the object goes.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tirenka::test {

// Changes to the test's own environment: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct Launch {
    std::vector<std::string> arguments;  // the program first
    EnvironmentChanges environment;
    std::string workingDirectory;  // empty: the test's own
    std::string outputFile;        // standard output and error; empty: inherited
    std::string errorFile;
    int outputDescriptor = -1;     // standard output into this descriptor instead
    int extraDescriptor = -1;      // handed to the child as descriptor 3
};

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { stop(); }

    bool start(const Launch& launch, std::string& error);
    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // The exit status (128 + signal when killed), or nullopt while it still runs.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    void stop();  // asks it to end, and kills it when it does not

private:
    pid_t pid_ = -1;
};

struct ToolResult {
    int status = -1;
    std::string output;  // standard output
};

// Runs a tool to its end (at most the timeout) and collects its standard output.
ToolResult runTool(const std::vector<std::string>& arguments, const EnvironmentChanges& environment,
                   std::chrono::milliseconds timeout = std::chrono::seconds(20));

}  // namespace tirenka::test
