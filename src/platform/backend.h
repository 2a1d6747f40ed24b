#pragma once
// The input/output device behind the graphics library: mouse, keyboard, tone, clock,
// and presentation of screen memory. Two implementations: a real SDL2 window and a
// headless scripted one for tests and the batch tool.
#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace tirenka::platform {

struct MouseReading {
    int x = 0;
    int y = 0;
    unsigned buttons = 0;  // bit 0 left, bit 1 right
    int wheel = 0;         // notches turned since the last poll, away from the user counted up
};

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the display. False, with the reason, when there is none.
    virtual bool open(std::string& reason) = 0;

    // Mouse driver. readMouse is one poll: it presents the screen when it changed and,
    // when nothing new arrived and nothing was drawn since the last poll, waits briefly
    // for input so that polling loops idle. A press and release that both happen
    // between two polls are reported as a press by this poll and a release by the next.
    virtual MouseReading readMouse() = 0;
    virtual void setMousePosition(int x, int y) = 0;  // clamped to the limits
    virtual void setMouseLimits(int x1, int y1, int x2, int y2) = 0;
    virtual void setPointerVisible(bool visible) = 0;  // the program's own arrow overlay

    // Keyboard queue of DOS-style codes: extended keys as 0 then the scan code.
    virtual bool keyAvailable() = 0;
    virtual int readKey() = 0;  // -1 when the queue is empty

    virtual void beep(int hertz, int milliseconds) = 0;  // returns at once; silent without a device
    virtual uint64_t millis() = 0;                        // monotonic clock
    virtual void present() = 0;                           // show screen memory now if it changed
    // The window's title, pushed by the program after every change of what it names;
    // an unchanged title costs nothing.
    virtual void setTitle(const std::string& title) = 0;

    // A request to close the window (or, headless, the end of the script).
    virtual bool closeRequested() = 0;
    virtual void clearCloseRequest() = 0;
};

}  // namespace tirenka::platform
