#pragma once
// Hides the pointer while something draws and shows it again afterwards.
#include "toolkit/graphics.h"

namespace tirenka {

class PointerHidden {
public:
    explicit PointerHidden(Graphics& g) : g_(g) { g_.hidePointer(); }
    ~PointerHidden() { g_.showPointer(); }
    PointerHidden(const PointerHidden&) = delete;
    PointerHidden& operator=(const PointerHidden&) = delete;

private:
    Graphics& g_;
};

}  // namespace tirenka
