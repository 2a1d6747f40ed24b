/*
 * Owns an SDL window whose surface shows the screen at a whole-number scale, placed by
 * fitLetterbox. show asks composer_ for what changed, or for everything when the window was
 * invalidated or its surface changed size. It scales those rows into the surface and sends only
 * their box to the window system. Pointer positions pass between window units, output pixels and
 * screen pixels through rescaled and the letterbox. Until open succeeds, every call except the
 * constructor and destructor returns without effect or returns its input.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/video_drivers.h"

namespace tirenka::platform {

namespace {

// When SDL cannot report display 0's usable bounds, the window opens at scale 1.
int desktopScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return largestScaleFitting(usable.w, usable.h);
}

// A point measured against the size `from` measured again against `to`; the point itself
// while `from` is still empty.
Point rescaled(Point p, Point from, Point to) {
    // Example: with window size 800x600 and output size 1600x1200, the point (10,20) becomes
    // (20,40). Integer division truncates.
    if (from.x <= 0 || from.y <= 0) return p;
    return Point{p.x * to.x / from.x, p.y * to.y / from.y};
}

}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(std::string& error, VirtualVideo virtualVideo) {
    // Pictures are scaled here and only the changed boxes are sent: a plain window
    // surface does that at the least cost, where a GL-backed one would upload and
    // present the whole window for every change (and loads a GL driver to begin with).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // initialised_ is still false on this path, so the subsystem is quit here, because the
    // destructor would not do it.
    if (virtualVideo == VirtualVideo::Refused && driver != nullptr && showsNothing(driver)) {
        error = virtualVideoReason(driver, SDL_getenv("SDL_VIDEODRIVER"), SDL_getenv("DISPLAY"));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    initialised_ = true;
    int scale = desktopScale();
    window_ = SDL_CreateWindow("Tirenka", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width * scale,
                               Screen::Height * scale, SDL_WINDOW_RESIZABLE);
    // On this failure a created window is left for the destructor, which also quits the subsystem
    // because initialised_ is already set.
    if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // The window cannot shrink below one output unit per screen pixel.
    SDL_SetWindowMinimumSize(window_, Screen::Width, Screen::Height);
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

void SdlWindow::setTitle(const std::string& title) {
    if (isOpen()) SDL_SetWindowTitle(window_, title.c_str());
}

uint32_t SdlWindow::id() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

void SdlWindow::show(const Screen& screen, std::optional<Point> arrow) {
    if (!isOpen()) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // When locking fails nothing is drawn and stale_ stays as it was, so the next show retries.
    if (surface == nullptr || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) return;
    // A new surface size means the letterbox has moved, so the bars and the whole picture are
    // redrawn, just as after invalidate.
    bool whole = stale_ || surface->w != outputShape_.x || surface->h != outputShape_.y;
    outputShape_ = Point{surface->w, surface->h};
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));  // the bars
    Box target = draw(surface, composer_.compose(screen, arrow, whole));
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // After the bars are filled, the whole surface is sent, not just the picture's box.
    if (whole) target = Box{0, 0, surface->w - 1, surface->h - 1};
    if (!target.empty()) {
        // Box edges are inclusive: x1=10 and x2=19 give a width of 10.
        SDL_Rect rect{target.x1, target.y1, target.x2 - target.x1 + 1, target.y2 - target.y1 + 1};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
    // Cleared only after a drawn show. The early returns above keep a pending full redraw.
    stale_ = false;
}

// Scales what changed into the locked surface; returns the surface box drawn. Surfaces
// in the picture's own layout are drawn into directly, others through a conversion.
Box SdlWindow::draw(SDL_Surface* surface, const Damage& damage) {
    Letterbox box = fitLetterbox(surface->w, surface->h);
    uint32_t format = surface->format->format;
    // Both formats keep 32-bit words with red, green and blue in the picture's own bits, so the
    // scaled words go straight into the pixels. Pitch is in bytes, hence its division into words.
    bool direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    // output_ covers the whole surface, so damaged rows can be scaled at their surface positions
    // before conversion.
    if (!direct) output_.resize(static_cast<std::size_t>(surface->w) * surface->h);
    FrameView output = direct ? FrameView{static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                                          surface->pitch / static_cast<int>(sizeof(uint32_t))}
                              : FrameView{output_.data(), surface->w, surface->h, surface->w};
    FrameView composite = composer_.picture();
    // Only rows inside the damage bounds are scaled, and each row contributes just its own changed
    // span.
    for (int y = damage.bounds().y1; y <= damage.bounds().y2; ++y)
        scaleBox(composite, damage.row(y), box.scale, box.left, box.top, output);
    // Clipped because scaled edges can reach past a surface smaller than the scaled picture.
    Box target = scaled(damage.bounds(), box.scale, box.left, box.top).clippedTo(surface->w, surface->h);
    if (!direct && !target.empty()) {
        // Only the target box is converted: the source row stride is the surface width in words,
        // and the destination is addressed in bytes through pitch and BytesPerPixel.
        auto* to = static_cast<uint8_t*>(surface->pixels) + target.y1 * surface->pitch +
                   target.x1 * surface->format->BytesPerPixel;
        SDL_ConvertPixels(target.x2 - target.x1 + 1, target.y2 - target.y1 + 1, SDL_PIXELFORMAT_ARGB8888,
                          &output_[static_cast<std::size_t>(target.y1) * surface->w + target.x1],
                          surface->w * static_cast<int>(sizeof(uint32_t)), format, to, surface->pitch);
    }
    return target;
}

Point SdlWindow::outputSize() const {
    Point size;
    SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
    return size;
}

Point SdlWindow::windowSize() const {
    Point size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

Point SdlWindow::windowToOutput(Point window) const { return rescaled(window, windowSize(), outputSize()); }

Point SdlWindow::outputToWindow(Point output) const { return rescaled(output, outputSize(), windowSize()); }

Point SdlWindow::windowToScreen(Point window) const {
    if (!isOpen()) return window;
    Point size = outputSize();
    return outputToScreen(fitLetterbox(size.x, size.y), windowToOutput(window));
}

void SdlWindow::warpPointer(Point screen) {
    if (!isOpen()) return;
    // Moves nothing while another window holds both keyboard and mouse focus.
    if (SDL_GetKeyboardFocus() != window_ && SDL_GetMouseFocus() != window_) return;
    Point size = outputSize();
    // Screen pixel to output pixel through the letterbox, then to window units, which differ on
    // dense displays.
    Point target = outputToWindow(screenToOutput(fitLetterbox(size.x, size.y), screen));
    SDL_WarpMouseInWindow(window_, target.x, target.y);
}

void SdlWindow::toggleFullScreen() {
    if (!isOpen()) return;
    // Switches between desktop full screen and a window.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace tirenka::platform
