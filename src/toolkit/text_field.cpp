#include "toolkit/text_field.h"

#include <algorithm>

#include "toolkit/dialog.h"
#include "toolkit/panels.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

constexpr std::size_t MaxWorkingLength = 255;

// Waits for a key with the mouse poll of the backend, which idles while nothing
// happens. The pointer's keyboard emulation must not see these keys.
int waitForKey(Graphics& g) {
    platform::Backend& backend = g.backend();
    while (!backend.keyAvailable()) backend.readMouse();
    return backend.readKey();
}

struct Field {
    int x = 0, y = 0;  // inner panel corner
    int width = 0;     // W of the field's dialog
    int height = 0;    // H
};

// The working text over the field's whole face, so that no part of an erased letter
// stays behind, whatever the font's height. A text wider than the field shows its end,
// so nothing is ever drawn outside the saved screen.
void redraw(Graphics& g, const Field& f, std::string_view working) {
    PointerHidden hidden(g);
    platform::Painter& p = g.painter();
    while (!working.empty() && p.textWidth(working) > f.width) working.remove_prefix(1);
    p.setFillStyle(1, colour::Grey);
    p.bar(f.x + 1, f.y + 1, f.x + f.width + 13, f.y + f.height + 13);
    p.setColor(colour::DarkGrey);
    p.outTextXY(f.x + 7, f.y + 11, working);
}

struct Limits {
    std::size_t protectedLength;
    std::size_t maxLength;
};

// Applies one key other than Enter and Escape; true when the text changed.
bool applyKey(Graphics& g, int code, std::string& working, std::string_view initial, const Limits& limits,
              const CharSet& allowed) {
    if (code == key::Extended) {
        if (waitForKey(g) != key::Delete) return false;
        working = std::string(initial.substr(0, limits.protectedLength));
        return true;
    }
    if (code == key::Backspace) {
        if (working.size() <= limits.protectedLength) return false;
        working.pop_back();
        return true;
    }
    if (!allowed.contains(code) || working.size() >= limits.maxLength) {
        // A key the field cannot take is never lost unnoticed.
        g.refusalBeep();
        return false;
    }
    working.push_back(static_cast<char>(code));
    return true;
}

}  // namespace

bool editTextField(Graphics& g, int x, int y, std::string_view title, std::string& text, int protectedLength,
                   int maxLength, const CharSet& allowed) {
    g.useDefaultTextStyle();
    SavedRegion saved;
    openDialog(g, x, y, title, "01" + text, saved);
    const Field field{x, y, g.dialogs.width, g.dialogs.height};
    g.holdPointerAtRowEnd(x + 7, y + 7, pastRowText(x, field.width), y + field.height);

    const std::string initial = text;
    std::string working = text;
    const Limits limits{static_cast<std::size_t>(std::max(protectedLength, 0)),
                        static_cast<std::size_t>(std::clamp(maxLength, 0, static_cast<int>(MaxWorkingLength)))};
    int code = waitForKey(g);
    for (; code != key::Enter && code != key::Escape; code = waitForKey(g)) {
        if (applyKey(g, code, working, initial, limits, allowed)) redraw(g, field, working);
    }
    const bool entered = code == key::Enter;
    if (entered) text = working;

    g.unlimitPointer();
    closeDialog(g, saved);
    return entered;
}

}  // namespace tirenka
