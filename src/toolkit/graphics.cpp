#include "toolkit/graphics.h"

#include <algorithm>

namespace tirenka {

using platform::TextDirection;

bool Graphics::startGraphics(int font, TextDirection direction, int size, std::string& reason) {
    if (!backend_.open(reason)) return false;
    painter_.clearDevice();
    if (!resetPointer()) {
        reason = "no pointing device";
        return false;
    }
    // Colour 15 a light grey, colour 1 the grey of pressed buttons, colour 12 a red;
    // the values are given on 0..255 and the registers keep their low 6 bits.
    painter_.setRgbPalette(63, 243, 243, 243);
    painter_.setRgbPalette(1, 232, 232, 232);
    painter_.setRgbPalette(60, 255, 25, 25);
    defaultStyle_ = platform::TextStyle{font, direction, size};
    useDefaultTextStyle();
    captionColour = 0;
    stepX_ = stepY_ = 16;
    return true;
}

bool Graphics::resetPointer() {
    hidePointer();
    visible_ = false;
    limX1_ = 0, limY1_ = 0, limX2_ = 639, limY2_ = 479;
    backend_.setMouseLimits(limX1_, limY1_, limX2_, limY2_);
    backend_.setMousePosition(320, 240);
    return true;
}

void Graphics::showPointer() {
    if (visible_) return;
    backend_.setPointerVisible(true);
    visible_ = true;
}

void Graphics::hidePointer() {
    if (!visible_) return;
    backend_.setPointerVisible(false);
    visible_ = false;
}

PointerReading Graphics::pollPointer() {
    platform::MouseReading mouse = backend_.readMouse();
    PointerReading reading{mouse.x, mouse.y, mouse.buttons};
    reading.wheel = mouse.wheel;
    if (backend_.keyAvailable()) emulateKey(backend_.readKey(), reading);
    last_ = reading;
    return reading;
}

// Keys are compared as plain characters, so an extended key's 0 is read and ignored by
// one poll and its scan code acts at the next; typed H, P, K, M, A, B act the same way.
void Graphics::emulateKey(int code, PointerReading& reading) {
    if ((code == key::Up || code == key::Down) && verticalArrowsKept_) {
        reading.key = code;
        return;
    }
    switch (code) {
        case key::Up: reading.y -= stepY_; break;
        case key::Down: reading.y += stepY_; break;
        case key::Left: reading.x -= stepX_; break;
        case key::Right: reading.x += stepX_; break;
        case key::F7: stepX_ = stepY_ = 1; break;
        case key::F8: stepX_ = stepY_ = 16; break;
        case key::Enter: reading.buttons = 1; break;
        case key::Space: reading.buttons = 2; break;
        case key::Escape: reading.escape = true; return;
        default: reading.key = code; return;
    }
    clampToLimits(reading);
    setPointerPosition(reading.x, reading.y);
}

void Graphics::clampToLimits(PointerReading& reading) const {
    reading.x = std::clamp(reading.x, limX1_, limX2_);
    reading.y = std::clamp(reading.y, limY1_, limY2_);
}

void Graphics::setPointerPosition(int x, int y) {
    bool wasVisible = visible_;
    hidePointer();
    backend_.setMousePosition(x, y);
    if (wasVisible) showPointer();
}

void Graphics::waitForRelease() {
    while (pollPointer().buttons != 0) {
    }
}

PointerReading Graphics::waitForAnswer() {
    PointerReading press;
    do {
        press = pollPointer();
    } while (press.buttons == 0 && !press.escape);
    waitForRelease();
    return press;
}

// Limits are kept on the screen: at x = 640 or y = 480 the pointer would be invisible
// and over no control.
void Graphics::limitPointer(int x1, int y1, int x2, int y2) {
    constexpr int LastX = platform::Screen::Width - 1, LastY = platform::Screen::Height - 1;
    limX1_ = std::clamp(std::min(x1, x2), 0, LastX), limX2_ = std::clamp(std::max(x1, x2), 0, LastX);
    limY1_ = std::clamp(std::min(y1, y2), 0, LastY), limY2_ = std::clamp(std::max(y1, y2), 0, LastY);
    backend_.setMouseLimits(limX1_, limY1_, limX2_, limY2_);
}

void Graphics::holdPointerAtRowEnd(int x1, int y1, int x2, int y2) {
    limitPointer(x1, y1, x2, y2);
    setPointerPosition(limX2_, std::clamp(y1 + 8, limY1_, limY2_));
}

void Graphics::unlimitPointer() { limitPointer(0, 0, platform::Screen::Width - 1, platform::Screen::Height - 1); }

bool Graphics::escapePressed() { return backend_.keyAvailable() && backend_.readKey() == key::Escape; }

void Graphics::useDefaultTextStyle() {
    painter_.setTextStyle(defaultStyle_.font, defaultStyle_.direction, defaultStyle_.size);
}

void Graphics::useSmallFont(TextDirection direction) {
    const platform::TextStyle small = smallFont(direction);
    painter_.setTextStyle(small.font, small.direction, small.size);
}

}  // namespace tirenka
