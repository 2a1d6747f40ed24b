#include "files/progress_box.h"

#include <cmath>

#include "toolkit/panels.h"

namespace tirenka {

ProgressBox::ProgressBox(Context& ctx, const std::string& label)
    : ctx_(ctx), under_(ctx.painter.getImage(5, 445, 30, 471)) {
    drawPanel(ctx.gfx, 5, 445, 30, 455, true);
    drawText(6, 447, label);
}

ProgressBox::~ProgressBox() { ctx_.painter.putImage(5, 445, under_); }

bool ProgressBox::show(double percent) {
    long shown = std::lround(percent);
    if (shown != lastShown_) {
        drawPanel(ctx_.gfx, 5, 461, 30, 471, true);
        drawText(6, 463, std::to_string(shown) + "%");
        lastShown_ = shown;
    }
    return !ctx_.gfx.escapePressed();
}

void ProgressBox::drawText(int x, int y, const std::string& text) {
    ctx_.gfx.useSmallFont(platform::TextDirection::Horizontal);
    ctx_.painter.setColor(colour::Black);
    ctx_.painter.outTextXY(x, y, text);
    ctx_.gfx.useDefaultTextStyle();
}

}  // namespace tirenka
