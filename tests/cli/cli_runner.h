#pragma once
// Runs the built tirenka-cli and collects what it printed and its exit status.
#include <string>
#include <vector>

namespace tirenka::test {

struct CliRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// With `standardOutput`, the output goes to that file instead and `out` stays empty.
CliRun runCli(const std::vector<std::string>& arguments, const std::string& standardOutput = {});

// A circuit of tests/fixtures/cli/.
std::string cliFixture(const std::string& name);

}  // namespace tirenka::test
