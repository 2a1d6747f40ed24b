#pragma once
// The real window: screen memory shown at a whole-number scale, centred in black bars,
// with the program's own arrow over it. Only what changed is scaled and sent to the
// window system. The system pointer is hidden over the window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL_video.h>

#include "platform/screen.h"
#include "platform/frame.h"
#include "platform/frame_composer.h"
#include "platform/letterbox.h"
#include "platform/sdl/video_drivers.h"

namespace tirenka::platform {

class SdlWindow {
public:
    SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Starts SDL video and opens the window at the largest scale that fits the desktop;
    // a driver that shows nothing counts as no display unless it is allowed.
    bool open(std::string& error, VirtualVideo virtualVideo);
    bool isOpen() const { return window_ != nullptr; }
    uint32_t id() const;

    // Presents the screen, and the arrow with its tip at the given screen pixel.
    void show(const Screen& screen, std::optional<Point> arrow);
    // The window's contents were lost (exposed, resized): the next show draws it all.
    void invalidate() { stale_ = true; }
    bool stale() const { return stale_; }

    Point windowToScreen(Point window) const;  // unclamped: the bars lie outside the screen
    // Moves the system pointer to a screen pixel, only while the window has the focus.
    void warpPointer(Point screen);
    void toggleFullScreen();
    void setTitle(const std::string& title);

private:
    Point outputSize() const;  // in pixels, which differ from window units on dense displays
    Point windowSize() const;  // in window units
    Point windowToOutput(Point window) const;
    Point outputToWindow(Point output) const;
    Box draw(SDL_Surface* surface, const Damage& damage);

    SDL_Window* window_ = nullptr;
    bool initialised_ = false;
    bool stale_ = true;
    FrameComposer composer_;
    std::vector<uint32_t> output_;     // the window's picture when its surface needs converting
    Point outputShape_;
};

}  // namespace tirenka::platform
