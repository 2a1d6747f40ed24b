/*
 * Drives the SDL window as the program's input and display. Each mouse or key query drains SDL's
 * queue, turning events into pointer moves, button bits, wheel turns and keyboard codes, and then
 * lets the window present. Presenting is lazy: a frame goes out only when the window is stale or
 * the screen, pointer visibility or pointer position differ from what was last shown, and the
 * pacer decides when it is due. readMouse sleeps when nothing happened, so a program polling the
 * mouse in a loop does not spin.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/keyboard_codes.h"

namespace tirenka::platform {

namespace {
// Left is bit 1 and right is bit 2, so releasing 3 clears both; other buttons give no bit.
unsigned buttonBit(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        default: return 0;
    }
}
}  // namespace

bool SdlBackend::open(std::string& error) {
    if (!window_.open(error, virtualVideo_)) return false;
    // Text input must be on for SDL_TEXTINPUT events, which carry the printable keys.
    SDL_StartTextInput();
    return true;
}

MouseReading SdlBackend::readMouse() {
    bool arrived = pumpEvents();
    tone_.idle();
    // Sleeps only when no event arrived, no key is waiting and the screen is unchanged since the
    // previous poll, so a program drawing between polls is never slowed.
    if (!arrived && keys_.empty() && screen_.version() == polledVersion_) waitForInput();
    presentIfDue();
    // Recorded after presenting, so the next call compares against this poll's screen.
    polledVersion_ = screen_.version();
    return MouseReading{pointer_.at().x, pointer_.at().y, buttons_.poll(), wheel_.take()};
}

void SdlBackend::waitForInput() {
    presentIfDue();
    // A frame held back by the pacer is shown as soon as it may be.
    uint64_t wait = presentPending() ? std::clamp<uint64_t>(pacer_.wait(millis()), 1, IdleWaitMs) : IdleWaitMs;
    // A plain sleep rather than SDL's event wait: on X11 that wait is woken by events SDL
    // sends to its own window over a second connection, and one still in flight when the
    // window is destroyed at the end makes Xlib end the process with status 1.
    SDL_Delay(static_cast<Uint32>(wait));
    // Events that arrived during the delay are taken before the caller reads the mouse.
    pumpEvents();
}

bool SdlBackend::pumpEvents() {
    bool any = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
        any = true;
    }
    return any;
}

void SdlBackend::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEMOTION: pointerMovedTo(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            pointerMovedTo(event.button.x, event.button.y);
            buttons_.press(buttonBit(event.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            pointerMovedTo(event.button.x, event.button.y);
            buttons_.release(buttonBit(event.button.button));
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel's y is negated so its turns agree with those of an unflipped device.
            wheel_.turn(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: keys_.add(codesForText(event.text.text)); break;
        default: break;
    }
}

void SdlBackend::handleKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) {
        // Repeats are ignored so that holding F11 toggles only once; F11 never reaches the
        // keyboard queue.
        if (key.repeat == 0) window_.toggleFullScreen();
        return;
    }
    keys_.add(codesForKey(key.keysym.sym, key.keysym.mod));
}

void SdlBackend::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        // A release outside a window that lost the focus never arrives.
        case SDL_WINDOWEVENT_FOCUS_LOST: buttons_.release(3); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN:
        // The window's contents may have been lost, so it is marked stale and presentPending then
        // forces a redraw.
        case SDL_WINDOWEVENT_RESTORED: window_.invalidate(); break;
        default: break;
    }
}

void SdlBackend::pointerMovedTo(int windowX, int windowY) {
    // Window coordinates are converted to screen coordinates before pointer_ takes them.
    pointer_.moveTo(window_.windowToScreen(Point{windowX, windowY}));
}

void SdlBackend::setMousePosition(int x, int y) {
    pointer_.moveTo(Point{x, y});
    // The system pointer is moved to pointer_'s resulting position, not to the raw (x, y).
    window_.warpPointer(pointer_.at());
}

void SdlBackend::setMouseLimits(int x1, int y1, int x2, int y2) {
    pointer_.limit(x1, y1, x2, y2);
    // After new limits, the system pointer follows whatever position pointer_ now holds.
    window_.warpPointer(pointer_.at());
}

bool SdlBackend::keyAvailable() {
    // SDL is pumped only when the queue is empty, so queued keys are returned without polling.
    if (keys_.empty()) {
        pumpEvents();
        presentIfDue();
    }
    return !keys_.empty();
}

// Pumps nothing itself: keys come from the pumps in keyAvailable and readMouse.
int SdlBackend::readKey() { return keys_.take(); }

uint64_t SdlBackend::millis() { return SDL_GetTicks64(); }

bool SdlBackend::presentPending() const {
    return window_.stale() || shown_.differsFrom(screen_, pointerVisible_, pointer_.at());
}

void SdlBackend::presentIfDue() {
    if (presentPending() && pacer_.due(millis())) presentNow();
}

void SdlBackend::present() {
    // Unlike presentIfDue, this ignores the pacer.
    if (presentPending()) presentNow();
}

void SdlBackend::presentNow() {
    window_.show(screen_, pointerVisible_ ? std::optional<Point>(pointer_.at()) : std::nullopt);
    // Recorded after the show, so later comparisons are against what the window displays.
    shown_.record(screen_, pointerVisible_, pointer_.at());
    pacer_.presented(millis());
}

}  // namespace tirenka::platform
