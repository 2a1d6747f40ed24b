/*
 * Holds the graphics library's drawing state (colours, line style, current position, text style)
 * and turns each call into a raster or text-renderer call on the shared screen. Colours are cut to
 * four bits when set. getImage and putImage copy screen rows directly and clip with 64-bit
 * arithmetic, so corners far off the screen cannot overflow.
 */
#include "platform/painter.h"

#include <algorithm>

#include "platform/raster.h"
#include "platform/text_renderer.h"

namespace tirenka::platform {

Painter::Painter(Screen& screen, const FontSet& fonts) : screen_(screen), fonts_(fonts) {}

void Painter::clearDevice() {
    screen_.clear(0);
    curX_ = curY_ = 0;
}

// Only the low four bits are kept, so 17 becomes 1.
void Painter::setColor(int colour) { colour_ = colour & 15; }

void Painter::setFillStyle(int /*pattern*/, int colour) { fillColour_ = colour & 15; }

void Painter::setLineStyle(LineStyle style, int /*pattern*/, int thickness) {
    lineStyle_ = style;
    // Any thickness other than 3, including 2, draws as 1.
    thickness_ = thickness == 3 ? 3 : 1;
}

void Painter::penLine(int x1, int y1, int x2, int y2) {
    // The pen is built anew from the current state on each line, so style changes apply to the
    // next line drawn.
    const raster::LinePen pen{static_cast<uint8_t>(colour_), lineStyle_ == LineStyle::Dotted, thickness_ == 3};
    raster::drawLine(screen_, x1, y1, x2, y2, pen);
}

void Painter::line(int x1, int y1, int x2, int y2) { penLine(x1, y1, x2, y2); }

void Painter::moveTo(int x, int y) {
    curX_ = x;
    curY_ = y;
}

void Painter::lineTo(int x, int y) {
    penLine(curX_, curY_, x, y);
    // The current position moves to the end point, so successive lineTo calls draw a connected
    // polyline.
    moveTo(x, y);
}

void Painter::bar(int x1, int y1, int x2, int y2) {
    raster::fillRect(screen_, x1, y1, x2, y2, static_cast<uint8_t>(fillColour_));
}

// Circles keep the line thickness but not the dotted style.
void Painter::circle(int cx, int cy, int radius) {
    raster::drawCircle(screen_, cx, cy, radius, raster::LinePen{static_cast<uint8_t>(colour_), false, thickness_ == 3});
}

void Painter::fillEllipse(int cx, int cy, int rx, int ry) {
    raster::fillEllipse(screen_, cx, cy, rx, ry, static_cast<uint8_t>(colour_), static_cast<uint8_t>(fillColour_));
}

// Takes its own colour, masked to four bits, and leaves the current drawing colour alone.
void Painter::putPixel(int x, int y, int colour) { raster::plot(screen_, x, y, static_cast<uint8_t>(colour & 15)); }

int Painter::getPixel(int x, int y) const { return screen_.pixel(x, y); }

void Painter::setPalette(int colour, int hardwareRegister) { screen_.setPalette(colour, hardwareRegister); }

void Painter::setRgbPalette(int hardwareRegister, int r, int g, int b) { screen_.setRegister(hardwareRegister, r, g, b); }

void Painter::setTextStyle(int font, TextDirection direction, int size) { style_ = TextStyle{font, direction, size}; }

void Painter::outTextXY(int x, int y, std::string_view text) {
    renderText(screen_, fonts_, style_, x, y, text, static_cast<uint8_t>(colour_));
}

int Painter::textWidth(std::string_view text) const { return measureTextWidth(fonts_, style_, text); }

// The height depends on the style alone, not on the text.
int Painter::textHeight(std::string_view /*text*/) const { return measureTextHeight(fonts_, style_); }

SavedImage Painter::getImage(int x1, int y1, int x2, int y2) const {
    // For example, getImage(-5, 10, 4, 12) keeps columns 0 to 4, which gives width 5, height 3,
    // offsetX 5 and offsetY 0.
    const int64_t left = std::min(x1, x2), top = std::min(y1, y2);
    const int64_t fromX = std::max<int64_t>(left, 0), toX = std::min<int64_t>(std::max(x1, x2), Screen::Width - 1);
    const int64_t fromY = std::max<int64_t>(top, 0), toY = std::min<int64_t>(std::max(y1, y2), Screen::Height - 1);
    // A rectangle wholly off the screen gives an empty image, which putImage ignores.
    if (fromX > toX || fromY > toY) return {};
    SavedImage image{static_cast<int>(toX - fromX + 1), static_cast<int>(toY - fromY + 1), fromX - left, fromY - top, {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int64_t y = fromY; y <= toY; ++y) {
        const uint8_t* row = screen_.row(static_cast<int>(y));
        image.pixels.insert(image.pixels.end(), row + fromX, row + toX + 1);
    }
    return image;
}

void Painter::putImage(int x, int y, const SavedImage& image) {
    // The offsets put the kept part back where it was taken from: the image above, put at x = -5,
    // starts at column 0.
    const int64_t left = x + image.offsetX, top = y + image.offsetY;
    const int64_t fromX = std::max<int64_t>(left, 0), toX = std::min<int64_t>(left + image.width - 1, Screen::Width - 1);
    // An image whose pixel count is not width times height is not drawn.
    const bool whole = image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.empty() || !whole || fromX > toX) return;
    for (int r = 0; r < image.height; ++r) {
        const int64_t screenY = top + r;
        if (screenY < 0 || screenY >= Screen::Height) continue;
        // The skip of fromX - left columns drops the part left of the screen; rows above or below
        // were already skipped.
        const uint8_t* source = image.pixels.data() + static_cast<std::size_t>(r) * image.width + (fromX - left);
        std::copy(source, source + (toX - fromX + 1), screen_.row(static_cast<int>(screenY)) + fromX);
    }
    // The rows were written directly rather than through the raster calls, and the screen is then
    // touched.
    screen_.touch();
}

}  // namespace tirenka::platform
