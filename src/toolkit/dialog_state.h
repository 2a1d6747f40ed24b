#pragma once
// What the dialog engine keeps between calls: the items of the dialog parsed last, its
// geometry, the highlighted row, and the screen under the wait box.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/saved_region.h"

namespace tirenka {

inline constexpr int MaxDialogItems = 100;
inline constexpr std::size_t MaxItemTextLength = 32;
inline constexpr int DialogRowHeight = 16;

// Code 0 makes a separator; any other code is a choice that returns it.
struct DialogItem {
    uint8_t code = 0;
    std::string text;
};

struct DialogState {
    std::array<DialogItem, MaxDialogItems> items{};  // items[k - 1] is item k

    int width = 0;        // W: the widest of the title and the item texts
    int height = 0;       // H: one row per item
    int titleHeight = 0;  // T

    int currentChoice = 0;  // the highlighted row, 0 for none
    bool highlightDrawn = false;

    SavedRegion waitBox;

    // Item k; numbers outside 1..100 (rows paged past the end) read as separators.
    const DialogItem& item(int k) const {
        static const DialogItem none;
        return k >= 1 && k <= MaxDialogItems ? items[static_cast<std::size_t>(k - 1)] : none;
    }
    bool isChoice(int k) const { return item(k).code != 0; }
};

}  // namespace tirenka
