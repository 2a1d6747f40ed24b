/*
 * Runs the built tirenka-cli as a child process with posix_spawn. Its standard output and standard
 * error go to files in a fresh directory under the build tree. The files are then read back into a
 * CliRun and the directory is removed. runCli makes the directory and spawnAndWait launches and
 * waits. When the caller names its own output file, it gets only the status and the error text.
 */
#include "cli/cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "files/file_bytes.h"

extern char** environ;

namespace tirenka::test {

namespace {

namespace fs = std::filesystem;

const char* const CliProgram = TIRENKA_BINARY_DIR "/tirenka-cli";

// A directory of its own for the two output files of one run.
fs::path runDirectory() {
    const fs::path base = fs::path(TIRENKA_BINARY_DIR) / "cli-runs";
    fs::create_directories(base);
    std::string pattern = (base / "run-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the pattern then holds the created path; on
    // failure the empty path makes runCli return a run with status -1 and no text.
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

int spawnAndWait(const std::vector<std::string>& arguments, const fs::path& out, const fs::path& err) {
    std::vector<char*> argv{const_cast<char*>(CliProgram)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, CliProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A failed spawn, a failed wait or a child ended by a signal all give -1, the same value
    // CliRun starts with.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

CliRun runCli(const std::vector<std::string>& arguments, const std::string& standardOutput) {
    const fs::path directory = runDirectory();
    CliRun run;
    if (directory.empty()) return run;
    const fs::path out = standardOutput.empty() ? directory / "out" : fs::path(standardOutput);
    run.status = spawnAndWait(arguments, out, directory / "err");
    if (standardOutput.empty()) run.out = fileBytes(out);
    run.err = fileBytes(directory / "err");
    fs::remove_all(directory);
    return run;
}

std::string cliFixture(const std::string& name) { return std::string(TIRENKA_FIXTURES_DIR) + "/cli/" + name; }

}  // namespace tirenka::test
