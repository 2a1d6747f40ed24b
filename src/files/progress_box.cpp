/*
 * Draws a label panel and a percentage panel at a fixed place. The image under both is saved on
 * construction and put back on destruction, so the box disappears when its owner goes out of
 * scope; show redraws only the lower panel.
 */
#include "files/progress_box.h"

#include <cmath>

#include "toolbar/toolbar.h"
#include "toolkit/panels.h"
#include "toolkit/pen_scope.h"

namespace tirenka {

ProgressBox::ProgressBox(Context& ctx, const std::string& label)
    : ctx_(ctx), under_(ctx.painter.getImage(ProgressX, ProgressY, ProgressX + 25, ProgressY + 26)) {
    drawPanel(ctx.gfx, ProgressX, ProgressY, ProgressX + 25, ProgressY + 10, true);
    drawText(ProgressX + 1, ProgressY + 2, label);
}

ProgressBox::~ProgressBox() { ctx_.painter.putImage(ProgressX, ProgressY, under_); }

bool ProgressBox::show(double percent) {
    // Rounded to a whole percent: 41.4 and 41.6 give 41 and 42, and only a change of that figure
    // is redrawn.
    long shown = std::lround(percent);
    if (shown != lastShown_) {
        drawPanel(ctx_.gfx, ProgressX, ProgressY + 16, ProgressX + 25, ProgressY + 26, true);
        drawText(ProgressX + 1, ProgressY + 18, std::to_string(shown) + "%");
        lastShown_ = shown;
    }
    return !ctx_.gfx.escapePressed();
}

void ProgressBox::drawText(int x, int y, const std::string& text) {
    const PenScope pen(ctx_.gfx, platform::TextDirection::Horizontal);
    ctx_.painter.setColor(colour::Black);
    ctx_.painter.outTextXY(x, y, text);
}

}  // namespace tirenka
