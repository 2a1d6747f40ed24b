/*
 * Starts and ends programs for end-to-end tests with fork and execvpe, and collects a tool's
 * standard output. ChildProcess keeps one process id in pid_, where -1 means no child; start first
 * stops any child it still holds. waitForExit polls waitpid without blocking and clears pid_ once
 * the child is reaped. stop escalates from SIGTERM to SIGKILL. runTool joins a pipe to a
 * ChildProcess, reading until end of file or the deadline, and then waits for the exit status.
 */
#include "e2e/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace tirenka::test {

namespace {

// Each inherited variable named in changes is dropped; changes with a value are then appended, so
// a nullopt change only removes.
std::vector<std::string> environmentWith(const EnvironmentChanges& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string variable(*entry);
        std::string name = variable.substr(0, variable.find('='));
        bool changed = false;
        for (const auto& change : changes) changed = changed || change.first == name;
        if (!changed) result.push_back(variable);
    }
    for (const auto& [name, value] : changes)
        if (value) result.push_back(name + "=" + *value);
    return result;
}

// Builds the null-terminated pointer array execvpe needs. The strings must outlive the result and
// must not be resized.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// A child ended by SIGTERM (15) gives 128 + 15 = 143.
int exitStatus(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void becomeChild(const Launch& launch, int output, int error, char** argv, char** envp) {
    // Exit 126 marks a failed chdir and 127 a failed exec, so the parent can tell them apart. dup2
    // clears close-on-exec on the copy, so the O_CLOEXEC files survive exec only as descriptors 1,
    // 2 and 3.
    if (!launch.workingDirectory.empty() && chdir(launch.workingDirectory.c_str()) != 0) _exit(126);
    if (output >= 0) dup2(output, STDOUT_FILENO);
    if (error >= 0) dup2(error, STDERR_FILENO);
    if (launch.extraDescriptor >= 0) dup2(launch.extraDescriptor, 3);
    execvpe(argv[0], argv, envp);
    _exit(127);
}

// -1 (inherited output) for an empty path or a file that cannot be written.
int openOutput(const std::string& path) {
    return path.empty() ? -1 : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

}  // namespace

bool ChildProcess::start(const Launch& launch, std::string& error) {
    // argv and envp are built before fork, so the child only makes async-signal-safe calls before
    // exec.
    stop();
    std::vector<std::string> arguments = launch.arguments;
    std::vector<std::string> environment = environmentWith(launch.environment);
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    int output = launch.outputDescriptor >= 0 ? launch.outputDescriptor : openOutput(launch.outputFile);
    int errorOutput = openOutput(launch.errorFile);
    pid_t pid = fork();
    if (pid == 0) becomeChild(launch, output, errorOutput, argv.data(), envp.data());
    // The parent closes only the descriptors it opened itself; a caller's outputDescriptor stays
    // the caller's to close.
    if (output >= 0 && output != launch.outputDescriptor) close(output);
    if (errorOutput >= 0) close(errorOutput);
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    pid_ = pid;
    return true;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return std::nullopt;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        // WNOHANG returns 0 while the child runs, and EINTR is retried. Any other error gives up
        // on the child and reports -1.
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            return exitStatus(status);
        }
        if (done < 0 && errno != EINTR) {
            pid_ = -1;
            return -1;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void ChildProcess::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // The child gets 3 s after SIGTERM, then 10 s after SIGKILL. pid_ is reset even if that last
    // wait fails.
    if (waitForExit(std::chrono::seconds(3))) return;
    kill(pid_, SIGKILL);
    waitForExit(std::chrono::seconds(10));
    pid_ = -1;
}

ToolResult runTool(const std::vector<std::string>& arguments, const EnvironmentChanges& environment,
                   std::chrono::milliseconds timeout) {
    ToolResult result;
    int pipeEnds[2];
    // O_CLOEXEC keeps the read end out of the child; the write end reaches the child only as its
    // standard output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return result;
    ChildProcess tool;
    std::string error;
    bool started = tool.start(Launch{arguments, environment, "", "", "", pipeEnds[1], -1}, error);
    // The parent's write end must be closed, or read would never see end of file after the child
    // exits.
    close(pipeEnds[1]);
    if (!started) {
        close(pipeEnds[0]);
        return result;
    }
    auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd readable{pipeEnds[0], POLLIN, 0};
        // A 50 ms poll lets the loop recheck the deadline while the tool is silent.
        if (poll(&readable, 1, 50) <= 0) continue;
        ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count <= 0) break;
        result.output.append(buffer, static_cast<size_t>(count));
    }
    close(pipeEnds[0]);
    // The wait gets whatever time is left, clamped at zero. A child still running gives status -1
    // and is stopped by the ChildProcess destructor.
    auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    std::optional<int> status = tool.waitForExit(std::max(remaining, std::chrono::milliseconds(0)));
    result.status = status.value_or(-1);
    return result;
}

}  // namespace tirenka::test
