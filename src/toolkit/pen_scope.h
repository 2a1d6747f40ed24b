#pragma once
// The pen colour and text style as they stand when the scope opens come back when it
// closes, so a drawing routine hands its caller the pen it was given.
#include "toolkit/graphics.h"

namespace tirenka {

class PenScope {
public:
    explicit PenScope(platform::Painter& p) : p_(p), colour_(p.color()), style_(p.textStyle()) {}
    // The small font in the given direction until the scope closes.
    PenScope(Graphics& g, platform::TextDirection smallText) : PenScope(g.painter()) { g.useSmallFont(smallText); }
    ~PenScope() {
        p_.setColor(colour_);
        p_.setTextStyle(style_.font, style_.direction, style_.size);
    }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    platform::Painter& p_;
    int colour_;
    platform::TextStyle style_;
};

}  // namespace tirenka
