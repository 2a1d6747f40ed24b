#pragma once
// The real window: screen memory shown at a whole-number scale, centred in black bars,
// with the program's own arrow over it. The system pointer is hidden over the window.
#include <cstdint>
#include <optional>
#include <string>

#include <SDL_render.h>
#include <SDL_video.h>

#include "platform/screen.h"
#include "platform/sdl/letterbox.h"

namespace tirenka::platform {

class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Starts SDL video and opens the window at the largest scale that fits the desktop.
    bool open(std::string& error);
    bool isOpen() const { return texture_ != nullptr; }
    uint32_t id() const;

    // Presents the screen, and the arrow with its tip at the given screen pixel.
    void show(const Screen& screen, std::optional<Point> arrow);

    Point windowToScreen(Point window) const;  // unclamped: the bars lie outside the screen
    // Moves the system pointer to a screen pixel, only while the window has the focus.
    void warpPointer(Point screen);
    void toggleFullScreen();

private:
    struct Sizes {
        Point window;  // width and height
        Point output;
    };
    Sizes sizes() const;
    Letterbox letterbox() const;
    Point windowToOutput(Point window) const;
    Point outputToWindow(Point output) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool initialised_ = false;
};

}  // namespace tirenka::platform
