#include "support/ui/dialog_box.h"

#include "toolkit/panels.h"

namespace tirenka::test {

namespace {

using platform::Screen;

bool pixelIs(const Screen& s, int x, int y, int colour) {
    return x >= 0 && y >= 0 && x < Screen::Width && y < Screen::Height && s.pixel(x, y) == colour;
}

// A panel's four edges: lit above and left, shaded right and below (the shade drawn last).
bool panelAt(const Screen& s, int x1, int y1, int x2, int y2, int lit, int shade) {
    for (int x = x1; x < x2; ++x)
        if (!pixelIs(s, x, y1, lit) || !pixelIs(s, x + 1, y2, shade)) return false;
    for (int y = y1; y < y2; ++y)
        if (!pixelIs(s, x1, y, lit) || !pixelIs(s, x2, y + 1, shade)) return false;
    return pixelIs(s, x2, y1, shade) && pixelIs(s, x1, y2, shade);
}

// The dialog engine's frame: a sunken inner panel 7 pixels around the content inside
// a raised one 7 pixels further out.
bool frameAt(const Screen& s, int x, int y, int width, int height) {
    const int right = x + width + 14, bottom = y + height + 14;
    return panelAt(s, x, y, right, bottom, colour::DarkGrey, colour::White) &&
           panelAt(s, x - 7, y - 7, right + 7, bottom + 7, colour::White, colour::DarkGrey);
}

}  // namespace

std::optional<DialogBox> findOpenDialog(const Screen& screen, const DialogState& dialogs) {
    const int w = dialogs.width, h = dialogs.height;
    if (h <= 0) return std::nullopt;
    for (int y = 7; y + h + 21 < Screen::Height; ++y)
        for (int x = 7; x + w + 21 < Screen::Width; ++x)
            if (screen.pixel(x, y) == colour::DarkGrey && frameAt(screen, x, y, w, h)) return DialogBox{x, y, w, h};
    return std::nullopt;
}

int rowOfCode(const DialogState& dialogs, int code) {
    for (int k = 1; k <= MaxDialogItems; ++k)
        if (dialogs.isChoice(k) && dialogs.item(k).code == code) return k;
    return 0;
}

}  // namespace tirenka::test
