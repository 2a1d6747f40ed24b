/*
 * Builds, places, draws and runs the framed dialogs, keeping their items and geometry in
 * g.dialogs. openDialog parses a script into the item slots. measure then takes the widest of the
 * title and item texts for the width and 16 pixels per item for the height, and placeDialog must
 * come after it, since it reads that size. placeDialog fits the box on screen, saves the screen
 * under frame and title bar, resets the highlight and draws the panels. runDialog polls pickItem
 * until a left press or Escape and returns the highlighted item's code, and closeDialog puts the
 * saved screen back.
 */
#include "toolkit/dialog.h"

#include <algorithm>

#include "toolkit/panels.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

constexpr int Frame = 14;  // content to outer frame
constexpr int Inset = 7;   // content to inner panel

// Placement works on 16-bit unsigned coordinates, so a position pulled past the left
// or top edge wraps; drawn, it reads back as the negative coordinate it stands for.
int screenCoordinate(uint16_t value) { return static_cast<int16_t>(value); }

// Starts 30 past the wish, steps back by 20 until content and frame end at or before fitLimit,
// then steps on by 30 out of [pushFrom, pushTo). Wish 400, size 300, limit 620: 430 becomes 290,
// the first value with 290 + 314 <= 620. A y wish of 20 gives 50, which falls inside [42, 72) and
// so moves to 80.
uint16_t placeContent(int wish, int size, int fitLimit, int pushFrom, int pushTo) {
    auto v = static_cast<uint16_t>(wish + 30);
    while (static_cast<uint16_t>(v + size + Frame) > fitLimit) v = static_cast<uint16_t>(v - 20);
    while (v >= pushFrom && v < pushTo) v = static_cast<uint16_t>(v + 30);
    return v;
}

void loadItems(DialogState& d, const std::vector<DialogItem>& parsed) {
    // All 100 slots are cleared, so items left from a longer earlier dialog read as separators.
    // parsed must hold at most MaxDialogItems.
    std::fill(d.items.begin(), d.items.end(), DialogItem{});
    std::copy(parsed.begin(), parsed.end(), d.items.begin());
}

void measure(Graphics& g, std::string_view title, int count) {
    DialogState& d = g.dialogs;
    d.width = g.painter().textWidth(title);
    for (int k = 1; k <= count; ++k) d.width = std::max(d.width, g.painter().textWidth(d.item(k).text));
    d.height = DialogRowHeight * count;
}

void drawItems(Graphics& g, int x, int y, int count) {
    const DialogState& d = g.dialogs;
    for (int k = 1; k <= count; ++k) {
        // Row k's text baseline. At y 100, row 3 gives 100 + 7 + 32 + 4 = 143.
        int rowY = y + Inset + DialogRowHeight * (k - 1) + 4;
        if (d.isChoice(k))
            g.painter().outTextXY(x + Inset, rowY, d.item(k).text);
        else
            drawPanel(g, x + Inset, rowY + 2, x + Inset + d.width, rowY + 4, true);
    }
}

}  // namespace

void openDialog(Graphics& g, int& x, int& y, std::string_view title, DialogScript script, SavedRegion& saved) {
    g.hidePointer();
    std::vector<DialogItem> parsed = parseDialogScript(script);
    loadItems(g.dialogs, parsed);
    int count = static_cast<int>(parsed.size());
    measure(g, title, count);
    // placeDialog moves x and y to the inner panel corner, and drawItems relies on that corner.
    placeDialog(g, x, y, title, saved);
    drawItems(g, x, y, count);
    g.showPointer();
}

void placeDialog(Graphics& g, int& x, int& y, std::string_view title, SavedRegion& saved) {
    DialogState& d = g.dialogs;
    platform::Painter& p = g.painter();
    const int w = d.width, h = d.height;
    const int cx = screenCoordinate(placeContent(x, w, 620, 14, 44));
    const int cy = screenCoordinate(placeContent(y, h, 380, 42, 72));
    const int t = p.textHeight(title);
    d.titleHeight = t;
    d.currentChoice = 0;
    d.highlightDrawn = false;

    // The saved image reaches 3 title heights above the frame to take in the title bar. saved.x
    // and saved.y hold the frame corner without it, so titleHeight is stored as well for
    // closeDialog to add that height back.
    saved.image = p.getImage(cx - Frame, cy - Frame - 3 * t, cx + w + Frame, cy + h + Frame);
    saved.x = static_cast<uint16_t>(cx - Frame);
    saved.y = static_cast<uint16_t>(cy - Frame);
    saved.titleHeight = t;

    // The title bar is 2t tall and ends t above the frame.
    drawTitledPanel(g, cx - Frame, cy - Frame - 3 * t, w + 2 * Frame, 2 * t, 0, cy - Frame - 2 * t - t / 2 + 1, title,
                    colour::Black, true);
    drawPanel(g, cx - Frame, cy - Frame, cx + w + Frame, cy + h + Frame, true);
    drawPanel(g, cx - Inset, cy - Inset, cx + w + Inset, cy + h + Inset, false);
    p.setColor(colour::DarkGrey);
    x = cx - Inset;
    y = cy - Inset;
}

void closeDialog(Graphics& g, SavedRegion& saved) {
    if (saved.empty()) return;
    PointerHidden hidden(g);
    g.painter().putImage(screenCoordinate(saved.x), screenCoordinate(saved.y) - 3 * saved.titleHeight, saved.image);
    // Releasing the image makes a second close do nothing.
    saved.image = {};
}

int pastRowText(int x, int width) { return x + Inset + width + 1; }

uint8_t runDialog(Graphics& g, int x, int y, std::string_view title, DialogScript script, SavedRegion& saved,
                  bool restore) {
    // Waiting for release keeps the press that opened the dialog from choosing an item.
    g.waitForRelease();
    openDialog(g, x, y, title, script, saved);
    const DialogState& d = g.dialogs;
    // At the first row's right end, where it hides none of the row's text.
    g.setPointerPosition(pastRowText(x, d.width), y + 15);
    // Offset 0 maps row r to item r. The right edge spans the whole inner panel.
    const ItemRows rows{x, y, x + d.width + 2 * Inset, y + d.height, 0};
    PointerReading pointer;
    do {
        pickItem(g, pointer, rows);
    } while (pointer.buttons != 1 && !pointer.escape);
    // With no row highlighted, the result is 0, the same as a click outside.
    uint8_t result = d.currentChoice != 0 ? d.item(d.currentChoice).code : 0;
    if (restore) closeDialog(g, saved);
    return result;
}

}  // namespace tirenka
