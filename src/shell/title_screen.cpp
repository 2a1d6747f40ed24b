#include "shell/title_screen.h"

#include <initializer_list>
#include <utility>

#include "shell/credits.h"
#include "toolkit/panels.h"
#include "toolkit/pen_scope.h"

namespace tirenka {

namespace {

using Point = std::pair<int, int>;
constexpr int PulseRegister = 33;
// 5..60 and back in about two seconds; steps of two keep the window's redraws, and
// so the idle cost, to about 28 a second.
constexpr int PulseStepMs = 36;
constexpr int PulseStep = 2;

void polyline(platform::Painter& p, int x, int y, std::initializer_list<Point> points) {
    const Point* previous = nullptr;
    for (const Point& point : points) {
        if (previous) p.line(x + previous->first, y + previous->second, x + point.first, y + point.second);
        previous = &point;
    }
}

void drawTransistor(platform::Painter& p) {
    p.line(440, 168, 440, 272);                                     // base bar
    p.line(440, 205, 500, 170);                                     // collector
    p.line(440, 235, 500, 270);                                     // emitter
    p.line(500, 270, 480, 246);                                     // arrow head
    p.line(470, 265, 500, 270);
    p.line(60, 221, 440, 221);                                      // base lead
    p.line(500, 270, 500, 320);                                     // emitter lead
    p.line(488, 320, 512, 320);                                     // ground
    p.line(494, 325, 506, 325);
    p.line(500, 170, 500, 110);                                     // collector lead
    for (int y : {110, 113, 116}) p.line(496, y, 504, y);           // supply
    p.line(515, 113, 525, 113);                                     // plus sign
    p.line(520, 107, 520, 119);
    p.circle(470, 220, 60);
}

// Outlines of the letters T, I, R and E, side by side in the band x 80..420, y 170..272.
void drawLogo(platform::Painter& p) {
    const int top = 170;
    polyline(p, 105, top, {{0, 0}, {70, 0}, {70, 20}, {45, 20}, {45, 102}, {25, 102}, {25, 20}, {0, 20}, {0, 0}});
    polyline(p, 195, top, {{0, 0}, {30, 0}, {30, 102}, {0, 102}, {0, 0}});
    polyline(p, 245, top,
             {{0, 0}, {50, 0}, {70, 15}, {70, 40}, {55, 52}, {70, 102}, {48, 102}, {35, 58}, {20, 58}, {20, 102},
              {0, 102}, {0, 0}});
    polyline(p, 245, top, {{20, 18}, {45, 18}, {50, 25}, {50, 33}, {45, 40}, {20, 40}, {20, 18}});
    polyline(p, 335, top,
             {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 41}, {50, 41}, {50, 61}, {20, 61}, {20, 82}, {60, 82},
              {60, 102}, {0, 102}, {0, 0}});
}

void drawTexts(platform::Painter& p) {
    p.setTextStyle(0, platform::TextDirection::Horizontal, 1);
    p.setColor(colour::LightRed);
    p.outTextXY(0, 450, TitleLine);
    p.outTextXY(0, 460, CreditsLine1);
    p.outTextXY(0, 470, CreditsLine2);
}

// A close request ends it too; the caller then ends the program.
void pulseUntilPressed(Graphics& g) {
    int v = 5, dv = PulseStep;
    uint64_t next = g.millis();
    while (g.pollPointer().buttons == 0 && !g.backend().closeRequested()) {
        if (g.millis() < next) continue;
        next += PulseStepMs;
        v += dv;
        g.painter().setRgbPalette(PulseRegister, 0, 0, v);
        if (v > 60 || v < 5) dv = -dv;
    }
}

}  // namespace

void showTitleScreen(Context& ctx) {
    platform::Painter& p = ctx.painter;
    p.setLineStyle(platform::LineStyle::Solid, 0, 3);
    p.setRgbPalette(PulseRegister, 0, 0, 5);
    p.setPalette(colour::LightBlue, PulseRegister);
    p.setColor(colour::LightBlue);
    drawTransistor(p);
    p.setColor(colour::LightGrey);
    drawLogo(p);
    {
        const PenScope pen(p);
        drawTexts(p);
    }
    pulseUntilPressed(ctx.gfx);
    p.setLineStyle(platform::LineStyle::Solid, 0, 1);
    p.setFillStyle(1, colour::Black);
    p.bar(0, 0, 640, 480);
}

}  // namespace tirenka
