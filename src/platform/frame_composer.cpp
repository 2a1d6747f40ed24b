/*
 * Keeps the shown picture, screen memory with the arrow on top, by copying only the changed spans
 * of the screen frame into it and drawing the arrow afterwards.
 */
#include "platform/frame_composer.h"

#include <algorithm>

#include "platform/pointer_arrow.h"

namespace tirenka::platform {

Damage FrameComposer::compose(const Screen& screen, std::optional<Point> arrow, bool whole) {
    Damage damage;
    frame_.update(screen, damage);
    auto arrowBox = [](Point at) { return Box{at.x, at.y, at.x + ArrowWidth - 1, at.y + ArrowHeight - 1}; };
    // The old arrow's box is copied back from the screen frame, which erases it.
    if (shownArrow_) damage.add(arrowBox(*shownArrow_));
    if (arrow) damage.add(arrowBox(*arrow));
    if (whole) damage.addAll();
    FrameView source = frame_.view(), composite = picture();
    // With no damage the bounds are empty, so no row is copied.
    for (int y = damage.bounds().y1; y <= damage.bounds().y2; ++y) {
        const Box& span = damage.row(y);
        if (!span.empty()) std::copy(&source.at(span.x1, y), &source.at(span.x2, y) + 1, &composite.at(span.x1, y));
    }
    // Drawn after the copy, so it lies on top.
    if (arrow) drawArrow(composite, arrow->x, arrow->y);
    shownArrow_ = arrow;
    return damage;
}

}  // namespace tirenka::platform
