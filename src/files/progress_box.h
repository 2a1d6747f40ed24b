#pragma once
// The small box in the toolbar's corner that long file operations show: the kind of
// file and the percentage done, over a saved copy of what it covers.
#include <string>

#include "program/context.h"

namespace tirenka {

class ProgressBox {
public:
    ProgressBox(Context& ctx, const std::string& label);
    ~ProgressBox();
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;

    // Redraws the figure only when its rounded value changes; false when the user
    // pressed Escape.
    bool show(double percent);

private:
    void drawText(int x, int y, const std::string& text);

    Context& ctx_;
    platform::SavedImage under_;
    long lastShown_ = -1;
};

}  // namespace tirenka
