// Runs a command N times, each as a fresh process started with posix_spawn and its
// output thrown away, and prints the mean wall time and processor time (user + system)
// of one run in microseconds. A shell loop would add its own fork of a large process to
// every run, the same for every command timed, which hides the ratio between them.
// Usage: tirenka_process_timer RUNS COMMAND [ARGUMENTS...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace {

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// False when the command could not be started or did not end with status 0.
bool runOnce(char** command, posix_spawn_file_actions_t* quiet) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, command[0], quiet, nullptr, command, environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fputs("usage: tirenka_process_timer RUNS COMMAND [ARGUMENTS...]\n", stderr);
        return 2;
    }
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        if (!runOnce(argv + 2, &quiet)) {
            std::fprintf(stderr, "%s did not run to status 0\n", argv[2]);
            return 1;
        }
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const double cpu = seconds(children.ru_utime) + seconds(children.ru_stime);
    std::printf("%.0f %.0f\n", wall.count() * 1e6 / runs, cpu * 1e6 / runs);
    return 0;
}
