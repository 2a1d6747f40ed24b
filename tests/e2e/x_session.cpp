/*
 * Runs a private Xvfb display for end-to-end tests and drives programs on it through xdotool, xwd
 * and ImageMagick's convert. start tries display numbers until Xvfb reports, over a pipe, the
 * number it accepts clients on; every later call gets DISPLAY from that stored name through
 * environment(), so start must succeed first. Programs launched through the session also get
 * leak-check suppressions and, if asked, a dummy SDL audio driver. Window lookup, geometry, input
 * and screenshots each run one external tool and turn its exit status into the result. The server
 * is stopped when the session is destroyed.
 */
#include "e2e/x_session.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace tirenka::test {

namespace {

// The display numbers start tries in order; a number whose lock file exists is skipped.
constexpr int FirstDisplay = 91;
constexpr int LastDisplay = 190;
// From the configured source path: __FILE__ may be relative to a build directory (ccache's
// base_dir rewrites it), and the program runs elsewhere.
const std::string LeakSuppressions =
    (std::filesystem::path(TIRENKA_FIXTURES_DIR).parent_path() / "e2e" / "lsan_system_libraries.supp").string();

// Waits for the display number that Xvfb writes once it accepts clients; an empty
// text when it ended without (the display was taken).
std::string readReadyLine(int descriptor, std::chrono::seconds timeout) {
    // Bytes are read one at a time so nothing past the newline is consumed; a read that returns 0
    // means Xvfb closed its end by exiting, which ends the loop with what was read so far.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string line;
    char c = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd readable{descriptor, POLLIN, 0};
        // The 50 ms poll keeps the deadline checked even while Xvfb writes nothing.
        if (poll(&readable, 1, 50) <= 0) continue;
        if (read(descriptor, &c, 1) != 1 || c == '\n') break;
        line.push_back(c);
    }
    return line;
}

}  // namespace

XSession::~XSession() { server_.stop(); }

bool XSession::start(const std::string& serverLog, std::string& error) {
    for (int number = FirstDisplay; number <= LastDisplay; ++number) {
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
        if (startServer(number, serverLog, error)) return true;
        // An error text marks a real failure, such as a failed pipe or a missing Xvfb, so trying
        // more numbers would not help.
        if (!error.empty()) return false;
    }
    error = "no free X display from :" + std::to_string(FirstDisplay) + " to :" + std::to_string(LastDisplay);
    return false;
}

// False with an empty error when the display was taken meanwhile, so the next is tried.
bool XSession::startServer(int number, const std::string& serverLog, std::string& error) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error = "pipe failed";
        return false;
    }
    std::string name = ":" + std::to_string(number);
    std::string size = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24";
    // -displayfd 3 has Xvfb write its display number on descriptor 3 once it is ready; the pipe's
    // write end goes with the launch for that.
    Launch launch{{"Xvfb", name, "-screen", "0", size, "-nolisten", "tcp", "-noreset", "-displayfd", "3"},
                  {}, "", "", serverLog, -1, ready[1]};
    bool started = server_.start(launch, error);
    // The parent's copy of the write end must be closed before reading: otherwise the pipe never
    // reaches end of file when Xvfb dies, and the wait runs the full 30 seconds.
    close(ready[1]);
    std::string line = started ? readReadyLine(ready[0], std::chrono::seconds(30)) : "";
    close(ready[0]);
    if (!started) return false;
    // For display 91 the expected line is "91"; anything else, an empty line included, means the
    // server did not come up on that number.
    if (line == std::to_string(number)) {
        display_ = name;
        return true;
    }
    // A status of 127 usually means the command could not be found or run; in any other case the
    // error stays empty and start moves on to the next number.
    if (server_.waitForExit(std::chrono::seconds(5)) == 127) error = "Xvfb cannot be run: is it installed?";
    server_.stop();
    return false;
}

EnvironmentChanges XSession::environment() const { return {{"DISPLAY", display_}}; }

bool XSession::startProgram(ChildProcess& program, const std::string& path, const std::string& outputFile,
                            const std::string& errorFile, std::string& error,
                            const std::vector<std::string>& arguments, Sound sound) const {
    // The program runs in the folder that holds its output file.
    std::string workingDirectory = std::filesystem::path(outputFile).parent_path().string();
    return startProgramIn(program, path, workingDirectory, outputFile, errorFile, error, arguments, sound);
}

// A sanitized program's leak check sees the program's own memory, apart from the system
// libraries named in the suppressions, and says nothing of the ones it used: what the
// program writes on standard error is checked too.
std::pair<std::string, std::optional<std::string>> leakSuppressions() {
    return {"LSAN_OPTIONS", "suppressions=" + LeakSuppressions + ":print_suppressions=0"};
}

bool XSession::startProgramIn(ChildProcess& program, const std::string& path, const std::string& workingDirectory,
                              const std::string& outputFile, const std::string& errorFile, std::string& error,
                              const std::vector<std::string>& arguments, Sound sound) const {
    EnvironmentChanges environment = this->environment();
    if (sound == Sound::silenced) environment.push_back({"SDL_AUDIODRIVER", "dummy"});
    environment.push_back(leakSuppressions());
    std::vector<std::string> command{path};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return program.start(Launch{command, environment, workingDirectory, outputFile, errorFile, -1, -1}, error);
}

ToolResult XSession::xdotool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runTool(command, environment());
}

std::optional<unsigned long> XSession::waitForWindow(const std::string& title, std::chrono::seconds timeout) const {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // The anchored pattern matches only the exact title; stoul stops at the first newline, so
        // with several matches the first listed window is taken.
        ToolResult found = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        if (found.status == 0 && !found.output.empty()) return std::stoul(found.output);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

namespace {
// A value of xdotool's --shell output ("NAME=value" lines).
std::optional<int> shellValue(const std::string& output, const std::string& name) {
    auto at = output.find(name + "=");
    // Only the first occurrence is looked at, and it counts only when it begins the output or a
    // line.
    if (at == std::string::npos || (at > 0 && output[at - 1] != '\n')) return std::nullopt;
    return std::stoi(output.substr(at + name.size() + 1));
}
}  // namespace

std::optional<WindowGeometry> XSession::windowGeometry(unsigned long window) const {
    ToolResult shell = xdotool({"getwindowgeometry", "--shell", std::to_string(window)});
    auto x = shellValue(shell.output, "X"), y = shellValue(shell.output, "Y");
    auto width = shellValue(shell.output, "WIDTH"), height = shellValue(shell.output, "HEIGHT");
    if (shell.status != 0 || !x || !y || !width || !height) return std::nullopt;
    return WindowGeometry{*x, *y, *width, *height};
}

std::optional<WindowGeometry> XSession::mouseLocation() const {
    ToolResult shell = xdotool({"getmouselocation", "--shell"});
    auto x = shellValue(shell.output, "X"), y = shellValue(shell.output, "Y");
    if (shell.status != 0 || !x || !y) return std::nullopt;
    // Only a position is known, so width and height are zero.
    return WindowGeometry{*x, *y, 0, 0};
}

bool XSession::moveMouse(unsigned long window, int x, int y) const {
    return xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y)}).status == 0;
}

bool XSession::click(unsigned long window, int x, int y, int button) const {
    return moveMouse(window, x, y) && xdotool({"click", std::to_string(button)}).status == 0;
}

bool XSession::drag(unsigned long window, int x1, int y1, int x2, int y2) const {
    // The pointer moves in eight steps, 40 ms apart, so the program sees intermediate motion; from
    // x 100 to 180 the first step lands at 110, by integer division.
    constexpr int Steps = 8;
    if (!moveMouse(window, x1, y1) || xdotool({"mousedown", "1"}).status != 0) return false;
    for (int k = 1; k <= Steps; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        if (!moveMouse(window, x1 + (x2 - x1) * k / Steps, y1 + (y2 - y1) * k / Steps)) return false;
    }
    // The pause before the release lets the program handle the last move before the button goes
    // up.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return xdotool({"mouseup", "1"}).status == 0;
}

bool XSession::key(unsigned long window, const std::string& keys) const {
    return xdotool({"key", "--window", std::to_string(window), keys}).status == 0;
}

bool XSession::requestClose(unsigned long window) const {
    // A separate connection is opened for this one message and closed afterwards.
    Display* x = XOpenDisplay(display_.c_str());
    if (x == nullptr) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // A WM_PROTOCOLS message carrying WM_DELETE_WINDOW asks the window to close, as a window
    // manager's close button does.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(x, window, False, NoEventMask, &event);
    // XSync makes sure the event has reached the server before the connection is closed.
    XSync(x, False);
    XCloseDisplay(x);
    return sent != 0;
}

bool XSession::screenshot(unsigned long window, const std::string& pngFile) const {
    std::string xwdFile = pngFile + ".xwd";
    bool taken =
        runTool({"xwd", "-silent", "-id", std::to_string(window), "-out", xwdFile}, environment()).status == 0 &&
        runTool({"convert", "xwd:" + xwdFile, "png:" + pngFile}, {}).status == 0;
    // The intermediate xwd file is removed whether or not the capture or the conversion succeeded.
    std::filesystem::remove(xwdFile);
    return taken;
}

}  // namespace tirenka::test
