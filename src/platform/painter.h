#pragma once
// The drawing operations of the graphics library, over screen memory.
// Every primitive clips to the screen first; there is no viewport.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"
#include "platform/screen.h"

namespace tirenka::platform {

enum class LineStyle { Solid = 0, Dotted = 1 };
enum class TextDirection { Horizontal = 0, Vertical = 1 };

// A saved screen rectangle, put back unchanged by putImage. Only the part on the screen
// is kept: offsetX, offsetY tell where it starts inside the rectangle asked for.
struct SavedImage {
    int width = 0;
    int height = 0;
    int64_t offsetX = 0;
    int64_t offsetY = 0;
    std::vector<uint8_t> pixels;
    bool empty() const { return pixels.empty(); }
};

struct TextStyle {
    int font = 0;  // 0 bitmap 8x8, 2 small stroked, 3 sans-serif stroked
    TextDirection direction = TextDirection::Horizontal;
    int size = 1;
};

class Painter {
public:
    Painter(Screen& screen, const FontSet& fonts);

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    void clearDevice();  // whole screen to colour 0, current position to (0, 0)

    void setColor(int colour);
    int color() const { return colour_; }
    void setFillStyle(int pattern, int colour);  // only the solid pattern (1) is used
    int fillColor() const { return fillColour_; }
    void setLineStyle(LineStyle style, int pattern, int thickness);  // thickness 1 or 3

    void line(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void bar(int x1, int y1, int x2, int y2);  // filled, no outline, corners inclusive, any corner order
    void circle(int cx, int cy, int radius);
    void fillEllipse(int cx, int cy, int rx, int ry);  // outline in colour, inside in fill colour
    void putPixel(int x, int y, int colour);
    int getPixel(int x, int y) const;

    void setPalette(int colour, int hardwareRegister);
    void setRgbPalette(int hardwareRegister, int r, int g, int b);  // low 6 bits kept

    // Text: code page 860 bytes, top-left corner of the text box at (x, y).
    // Vertical text reads upward: its box extends right from x by the text height and
    // down from y by the text width.
    void setTextStyle(int font, TextDirection direction, int size);
    TextStyle textStyle() const { return style_; }
    void outTextXY(int x, int y, std::string_view text);
    int textWidth(std::string_view text) const;   // measured along the text
    int textHeight(std::string_view text) const;
    const FontSet& fonts() const { return fonts_; }

    SavedImage getImage(int x1, int y1, int x2, int y2) const;  // inclusive corners, any order
    void putImage(int x, int y, const SavedImage& image);       // plain copy, clipped

private:
    void penLine(int x1, int y1, int x2, int y2);  // in the current colour and line style

    Screen& screen_;
    const FontSet& fonts_;
    int colour_ = 15;
    int fillColour_ = 15;
    LineStyle lineStyle_ = LineStyle::Solid;
    int thickness_ = 1;
    int curX_ = 0, curY_ = 0;
    TextStyle style_{};
};

}  // namespace tirenka::platform
