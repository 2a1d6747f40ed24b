#include "toolkit/text_field.h"

#include <algorithm>
#include <utility>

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

struct Limits {
    std::size_t protectedLength;
    std::size_t maxLength;
};

// The text being edited; while `selected`, all of it after the protected characters is
// marked, and the first character typed replaces that part.
struct Working {
    std::string text;
    bool selected = false;
};

// The working text over the field's whole face, so that no part of an erased letter
// stays behind, whatever the font's height; the marked part in the face's colours
// inverted. A text wider than the field shows its end, so nothing is ever drawn
// outside the saved screen.
void redraw(Graphics& g, const Field& f, const Working& w, std::size_t protectedLength) {
    PointerHidden hidden(g);
    platform::Painter& p = g.painter();
    std::string_view shown = w.text;
    std::size_t plainCount = w.selected ? std::min(protectedLength, shown.size()) : shown.size();
    while (!shown.empty() && p.textWidth(shown) > f.width) {
        shown.remove_prefix(1);
        if (plainCount > 0) --plainCount;
    }
    p.setFillStyle(1, colour::Grey);
    p.bar(f.x + 1, f.y + 1, f.x + f.width + 13, f.y + f.height + 13);
    const std::string_view plain = shown.substr(0, plainCount);
    const std::string_view marked = shown.substr(plainCount);
    p.setColor(colour::DarkGrey);
    p.outTextXY(f.x + 7, f.y + 11, plain);
    if (marked.empty()) return;
    const int x = f.x + 7 + p.textWidth(plain);
    p.setFillStyle(1, colour::DarkGrey);
    p.bar(x - 1, f.y + 10, x + p.textWidth(marked), f.y + 11 + p.textHeight(marked));
    p.setFillStyle(1, colour::Grey);
    p.setColor(colour::Grey);
    p.outTextXY(x, f.y + 11, marked);
}

// The extended key after its 0: Delete goes back to the protected characters of the
// initial text; any other (an arrow, End) keeps the text, to be added to.
bool applyExtendedKey(Graphics& g, Working& w, std::string_view initial, const Limits& limits) {
    const bool wasSelected = std::exchange(w.selected, false);
    if (waitForKey(g) != key::Delete) return wasSelected;
    w.text = std::string(initial.substr(0, limits.protectedLength));
    return true;
}

// Applies one key other than Enter and Escape; true when the field must be drawn again.
bool applyKey(Graphics& g, int code, Working& w, std::string_view initial, const Limits& limits,
              const CharSet& allowed) {
    if (code == key::Extended) return applyExtendedKey(g, w, initial, limits);
    if (code == key::Backspace) {
        const bool wasSelected = std::exchange(w.selected, false);
        if (w.text.size() <= limits.protectedLength) return wasSelected;
        w.text.pop_back();
        return true;
    }
    if (!allowed.contains(code)) {
        // A key the field cannot take is never lost unnoticed.
        g.refusalBeep();
        return false;
    }
    const bool replaced = std::exchange(w.selected, false);
    if (replaced) w.text.resize(limits.protectedLength);
    if (w.text.size() >= limits.maxLength) {
        g.refusalBeep();
        return replaced;
    }
    w.text.push_back(static_cast<char>(code));
    return true;
}

}  // namespace

bool editTextField(Graphics& g, int x, int y, std::string_view title, std::string& text, int protectedLength,
                   int maxLength, const CharSet& allowed, FieldStart start) {
    g.useDefaultTextStyle();
    SavedRegion saved;
    openDialog(g, x, y, title, "01" + text, saved);
    const Field field{x, y, g.dialogs.width, g.dialogs.height};
    g.holdPointerAtRowEnd(x + 7, y + 7, pastRowText(x, field.width), y + field.height);

    const std::string initial = text;
    const Limits limits{static_cast<std::size_t>(std::max(protectedLength, 0)),
                        static_cast<std::size_t>(std::clamp(maxLength, 0, static_cast<int>(MaxWorkingLength)))};
    Working working{text, start == FieldStart::selected && text.size() > limits.protectedLength};
    if (working.selected) redraw(g, field, working, limits.protectedLength);
    int code = waitForKey(g);
    for (; code != key::Enter && code != key::Escape; code = waitForKey(g)) {
        if (applyKey(g, code, working, initial, limits, allowed)) redraw(g, field, working, limits.protectedLength);
    }
    const bool entered = code == key::Enter;
    if (entered) text = working.text;

    g.unlimitPointer();
    closeDialog(g, saved);
    return entered;
}

}  // namespace tirenka
