#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include "platform/sdl/frame.h"
#include "platform/sdl/pointer_arrow.h"

namespace tirenka::platform {

namespace {
int desktopScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return largestScaleFitting(usable.w, usable.h);
}
}  // namespace

SdlWindow::~SdlWindow() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    initialised_ = true;
    int scale = desktopScale();
    window_ = SDL_CreateWindow("Tirenka", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width * scale,
                               Screen::Height * scale, SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) {
        SDL_SetWindowMinimumSize(window_, Screen::Width, Screen::Height);
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_ != nullptr)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Screen::Width,
                                     Screen::Height);
    if (texture_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

uint32_t SdlWindow::id() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

void SdlWindow::show(const Screen& screen, std::optional<Point> arrow) {
    if (!isOpen()) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        FrameView frame{static_cast<uint32_t*>(pixels), Screen::Width, Screen::Height,
                        pitch / static_cast<int>(sizeof(uint32_t))};
        paintScreen(screen, frame);
        if (arrow) drawArrow(frame, arrow->x, arrow->y);
        SDL_UnlockTexture(texture_);
    }
    Letterbox box = letterbox();
    SDL_Rect target{box.left, box.top, Screen::Width * box.scale, Screen::Height * box.scale};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

Letterbox SdlWindow::letterbox() const {
    int width = Screen::Width, height = Screen::Height;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &width, &height);
    return fitLetterbox(width, height);
}

// Window coordinates and renderer output pixels differ on high-density displays.
SdlWindow::Sizes SdlWindow::sizes() const {
    Sizes sizes;
    SDL_GetWindowSize(window_, &sizes.window.x, &sizes.window.y);
    SDL_GetRendererOutputSize(renderer_, &sizes.output.x, &sizes.output.y);
    return sizes;
}

Point SdlWindow::windowToOutput(Point window) const {
    Sizes s = sizes();
    if (s.window.x <= 0 || s.window.y <= 0) return window;
    return Point{window.x * s.output.x / s.window.x, window.y * s.output.y / s.window.y};
}

Point SdlWindow::outputToWindow(Point output) const {
    Sizes s = sizes();
    if (s.output.x <= 0 || s.output.y <= 0) return output;
    return Point{output.x * s.window.x / s.output.x, output.y * s.window.y / s.output.y};
}

Point SdlWindow::windowToScreen(Point window) const {
    if (!isOpen()) return window;
    return outputToScreen(letterbox(), windowToOutput(window));
}

void SdlWindow::warpPointer(Point screen) {
    if (!isOpen()) return;
    if (SDL_GetKeyboardFocus() != window_ && SDL_GetMouseFocus() != window_) return;
    Point target = outputToWindow(screenToOutput(letterbox(), screen));
    SDL_WarpMouseInWindow(window_, target.x, target.y);
}

void SdlWindow::toggleFullScreen() {
    if (!isOpen()) return;
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace tirenka::platform
