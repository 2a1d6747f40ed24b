#pragma once
// A whole program context over the headless backend, for tests that script input.
#include "platform/headless_backend.h"
#include "program/context.h"

namespace tirenka::test {

struct Rig {
    platform::Screen screen;
    platform::HeadlessBackend backend;
    Context ctx{screen, backend};

    // Graphics started as the program starts them (palette, default style, pointer).
    Rig() {
        std::string reason;
        ctx.gfx.startGraphics(3, platform::TextDirection::Horizontal, 4, reason);
    }
};

}  // namespace tirenka::test
