#pragma once
// A private virtual X display for end-to-end tests: its own Xvfb on a free display
// number, the program started on it, input sent with xdotool, screenshots taken with
// xwd. Everything started here ends with the session.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "e2e/child_process.h"

namespace tirenka::test {

struct WindowGeometry {
    int x = 0;  // on the display
    int y = 0;
    int width = 0;
    int height = 0;
};

// The environment entry that gives a sanitized program its leak suppressions.
std::pair<std::string, std::optional<std::string>> leakSuppressions();

class XSession {
public:
    static constexpr int ScreenWidth = 1920;
    static constexpr int ScreenHeight = 1080;

    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // Starts Xvfb on the first free display from :91 on and waits until it accepts
    // clients. Its messages go to the log file.
    bool start(const std::string& serverLog, std::string& error);
    const std::string& display() const { return display_; }

    // SDL's silent audio driver, or whatever sound the machine has.
    enum class Sound { silenced, machine };

    // Starts a program on the display, with the arguments, without sound unless asked;
    // its standard output and error go to the files given, its working directory is the
    // output file's folder.
    bool startProgram(ChildProcess& program, const std::string& path, const std::string& outputFile,
                      const std::string& errorFile, std::string& error,
                      const std::vector<std::string>& arguments = {}, Sound sound = Sound::silenced) const;
    // The same in the given working directory.
    bool startProgramIn(ChildProcess& program, const std::string& path, const std::string& workingDirectory,
                        const std::string& outputFile, const std::string& errorFile, std::string& error,
                        const std::vector<std::string>& arguments = {}, Sound sound = Sound::silenced) const;

    // xdotool on this display with the given arguments.
    ToolResult xdotool(const std::vector<std::string>& arguments) const;

    // The first window whose name is exactly the title, once it is mapped.
    std::optional<unsigned long> waitForWindow(const std::string& title, std::chrono::seconds timeout) const;
    std::optional<WindowGeometry> windowGeometry(unsigned long window) const;
    std::optional<WindowGeometry> mouseLocation() const;  // x and y only
    bool moveMouse(unsigned long window, int x, int y) const;
    bool click(unsigned long window, int x, int y, int button = 1) const;
    // The left button pressed at (x1, y1), moved to (x2, y2) in steps a program can
    // follow, and released there.
    bool drag(unsigned long window, int x1, int y1, int x2, int y2) const;
    bool key(unsigned long window, const std::string& keys) const;

    // Asks the window to close, as a window manager's close button does.
    bool requestClose(unsigned long window) const;

    // A picture of the window as a PNG file.
    bool screenshot(unsigned long window, const std::string& pngFile) const;

private:
    EnvironmentChanges environment() const;
    bool startServer(int number, const std::string& serverLog, std::string& error);

    ChildProcess server_;
    std::string display_;
};

}  // namespace tirenka::test
