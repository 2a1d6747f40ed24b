/*
 * Lists the files of one extension in a directory and lets the user pick one from a paged
 * two-column box built on the dialog engine. selectFile gets up to 100 listable names, loads their
 * stems into the g.dialogs items sorted by text, sizes and places the box through placeDialog, and
 * draws the list, the count of unlisted files and the "<", ">" and "ESC" buttons. runSelector then
 * polls the pointer. Each column is an ItemRows whose offset turns a row into an item number
 * counted from pageStart, and paging moves pageStart by eight, one column. The picked stem is
 * returned and the screen restored, and the names stay in the item slots.
 */
#include "toolkit/file_selector.h"

#include <algorithm>
#include <vector>

#include "core/codepage860.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "platform/directory_listing.h"
#include "toolkit/char_set.h"
#include "toolkit/dialog.h"
#include "toolkit/panels.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

constexpr int NamesPerColumn = 8;
constexpr int ListBottomGap = 28;  // between the list's lower edge and the content's

// The open selector: its inner panel corner, width, and the first name on view.
struct Selector {
    Graphics& g;
    int x = 0;
    int y = 0;
    int width = 0;
    int count = 0;
    // This is the item number in the left column's first row. It is always 1 plus a multiple of 8.
    int pageStart = 1;

    // With SelectorHeight 160, the list ends at y + 132 and the buttons sit at y + 153.
    int listBottom() const { return y + SelectorHeight - ListBottomGap; }
    int buttonsY() const { return y + SelectorHeight - 7; }
    // With pageStart 9, left row 1 is item 9 and right row 1 is item 17.
    ItemRows leftColumn() const { return {x, y, x + width / 2 + 4, listBottom(), pageStart - 1}; }
    ItemRows rightColumn() const {
        return {x + width / 2 + 10, y, x + width + 14, listBottom(), pageStart + NamesPerColumn - 1};
    }
};

// Item k holds the k-th name in sorted order; its code, k, is never 0, so no name is a
// separator.
int loadNames(DialogState& d, const std::vector<std::string>& files, std::size_t extensionLength) {
    // Clearing leaves no name from an earlier list. files must hold at most MaxListedFiles.
    std::fill(d.items.begin(), d.items.end(), DialogItem{});
    const int count = static_cast<int>(files.size());
    for (int k = 0; k < count; ++k) {
        const std::string& file = files[static_cast<std::size_t>(k)];
        // Codes 1..count are given in listing order and travel with their names through the sort.
        // Only their being non-zero matters; a pick is found by position, not by code.
        d.items[static_cast<std::size_t>(k)] = {static_cast<uint8_t>(k + 1),
                                                file.substr(0, file.size() - extensionLength)};
    }
    // A stable sort keeps listing order among equal stems.
    std::stable_sort(d.items.begin(), d.items.begin() + count,
                     [](const DialogItem& a, const DialogItem& b) { return a.text < b.text; });
    return count;
}

void drawColumn(const Selector& s, int first, int textX) {
    platform::Painter& p = s.g.painter();
    // The loop stops at count, so rows past the last name stay empty.
    for (int k = 0; k < NamesPerColumn && first + k <= s.count; ++k)
        p.outTextXY(textX, s.y + DialogRowHeight * k + 11, s.g.dialogs.item(first + k).text);
}

void drawList(const Selector& s) {
    PointerHidden hidden(s.g);
    platform::Painter& p = s.g.painter();
    p.setFillStyle(1, colour::Grey);
    // The grey bar wipes the previous page before the new names are drawn.
    p.bar(s.x + 7, s.y + 7, s.x + s.width + 7, s.listBottom());
    p.setColor(colour::DarkGrey);
    p.line(s.x + s.width / 2 + 7, s.y + 7, s.x + s.width / 2 + 7, s.listBottom());
    drawColumn(s, s.pageStart, s.x + 7);
    // The right column's text starts at the width of 11 blanks plus 5.
    drawColumn(s, s.pageStart + NamesPerColumn, s.x + p.textWidth(std::string(11, ' ')) + 5);
}

// Names beyond the list's room are not silently lost: their count stands below it.
void drawUnlisted(const Selector& s, Language language, std::size_t unlisted) {
    if (unlisted == 0) return;
    // Five unlisted files show as "+5" followed by the "More" label.
    const std::string line = "+" + std::to_string(unlisted) + " " + labelText(labelEntry::More, language);
    s.g.painter().outTextXY(s.x + 7, s.listBottom() + 4, line);
}

void drawButtons(const Selector& s) {
    drawCaptionButton(s.g, s.x + 7, s.buttonsY(), "<", false);
    drawCaptionButton(s.g, s.x + s.width - 7, s.buttonsY(), ">", false);
    drawCaptionButton(s.g, s.x + s.width / 2 - 6, s.buttonsY(), "ESC", false);
}

void turnPage(Selector& s, int newStart) {
    s.pageStart = newStart;
    drawList(s);
}

// A left press on the row of buttons; true when it was "ESC".
bool pressButton(Selector& s, const PointerReading& p) {
    if (p.x > s.x + 7 && p.x < s.x + 22) {
        clickCaptionButton(s.g, s.x + 7, s.buttonsY(), "<");
        // Moving back is allowed only from pageStart 9 or more, so pageStart never drops below 1.
        if (s.pageStart > NamesPerColumn) turnPage(s, s.pageStart - NamesPerColumn);
    } else if (p.x > s.x + s.width - 7 && p.x < s.x + s.width + 8) {
        clickCaptionButton(s.g, s.x + s.width - 7, s.buttonsY(), ">");
        // Moving forward happens only while the new left column would hold names. With 20 names,
        // pageStart goes 1, 9, 17 and stops there.
        if (s.pageStart + NamesPerColumn < s.count) turnPage(s, s.pageStart + NamesPerColumn);
    } else if (p.x > s.x + s.width / 2 - 6 && p.x < s.x + s.width / 2 + 19) {
        clickCaptionButton(s.g, s.x + s.width / 2 - 6, s.buttonsY(), "ESC");
        return true;
    }
    return false;
}

// The number of the name picked in one column, 0 when none.
int pickInColumn(Selector& s, PointerReading& p, const ItemRows& rows) {
    const int row = pickItem(s.g, p, rows);
    return row == 0 ? 0 : row + rows.offset;
}

// Polls until a name is picked (its number) or "ESC" is pressed or typed (0).
int runSelector(Selector& s) {
    for (;;) {
        PointerReading p = s.g.pollPointer();
        // A left press in the 14-pixel strip of buttons. Paging returns false, so polling goes on.
        if (p.buttons == 1 && p.y > s.buttonsY() && p.y < s.buttonsY() + 14 && pressButton(s, p)) return 0;
        const bool inRows = p.y > s.y + 7 && p.y < s.listBottom();
        int picked = 0;
        // The gap between the two columns' x ranges picks nothing.
        if (inRows && p.x > s.x + 7 && p.x < s.x + s.width / 2 + 4)
            picked = pickInColumn(s, p, s.leftColumn());
        else if (inRows && p.x > s.x + s.width / 2 + 10 && p.x < s.x + s.width + 14)
            picked = pickInColumn(s, p, s.rightColumn());
        if (picked != 0) return picked;
        if (p.escape) return 0;  // the key of "ESC", whether seen here or over a column
    }
}

std::string selectorTitle(const std::string& directory, std::string_view extension) {
    return shownDirectory(directory + "*", 10, 11) + std::string(extension);
}

}  // namespace

int selectorWidth(Graphics& g) {
    // The default style is set first, so the width does not depend on the text style used before.
    g.useDefaultTextStyle();
    return g.painter().textWidth(std::string(19, ' '));
}

bool isListableName(std::string_view stem) {
    const CharSet allowed = fileNameChars();
    // Bytes at 0x80 and above, as in UTF-8 names, are outside fileNameChars, so such files are not
    // listed.
    return !stem.empty() && stem.size() <= FileNameMaxLength && std::all_of(stem.begin(), stem.end(), [&](char c) {
        return allowed.contains(static_cast<unsigned char>(c));
    });
}

std::string shownDirectory(std::string_view directory, std::size_t limit, std::size_t kept) {
    std::string shown = utf8ToCp860(directory);
    // min keeps the cut inside the text when kept exceeds its length.
    if (shown.size() > limit) shown = "... " + shown.substr(shown.size() - std::min(kept, shown.size()));
    return shown;
}

std::string selectFile(Graphics& g, Language language, int x, int y, const std::string& directory,
                       std::string_view extension) {
    const platform::FileList list = platform::listFiles(directory, extension, isListableName, MaxListedFiles);
    const std::vector<std::string>& files = list.names;
    // This return comes before any screen is saved or drawn.
    if (files.empty()) return std::string(NoFileFound);

    DialogState& d = g.dialogs;
    Selector s{g};
    s.count = loadNames(d, files, extension.size());
    s.width = selectorWidth(g);
    // placeDialog reads its size from g.dialogs, so both values are set before it runs.
    d.width = s.width;
    d.height = SelectorHeight;

    SavedRegion saved;
    g.hidePointer();
    // placeDialog moves x and y to the inner panel corner, and the Selector works from that
    // corner.
    placeDialog(g, x, y, selectorTitle(directory, extension), saved);
    s.x = x;
    s.y = y;
    drawList(s);
    // total counts every matching file, and files only the listed ones.
    drawUnlisted(s, language, list.total - files.size());
    drawButtons(s);
    g.showPointer();

    const int picked = runSelector(s);
    // picked is a position in sorted order, found as row plus offset.
    std::string result = picked == 0 ? std::string() : d.item(picked).text;
    closeDialog(g, saved);
    // The name is cut at its first blank and at 8 characters. With no blank, find gives npos, so
    // the cut is at 8.
    return result.substr(0, std::min(result.find(' '), FileNameMaxLength));
}

}  // namespace tirenka
