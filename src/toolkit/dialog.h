#pragma once
// The dialog engine: a framed box with a title bar over a saved copy of the screen, one
// 16-pixel row per item, a highlight that follows the pointer, and the loop that returns
// the chosen item's code.
#include <cstdint>
#include <string_view>

#include "toolkit/dialog_script.h"
#include "toolkit/graphics.h"
#include "toolkit/saved_region.h"

namespace tirenka {

// Parses the script into the item arrays, sizes, places and draws the dialog and saves
// the screen under it. (x, y) is the wished corner of the content; on return it is the
// corner of the inner panel, 7 pixels left of and above the first item's text.
void openDialog(Graphics& g, int& x, int& y, std::string_view title, DialogScript script, SavedRegion& saved);

// Placement, screen saving and frame for the width and height already in g.dialogs.
void placeDialog(Graphics& g, int& x, int& y, std::string_view title, SavedRegion& saved);

// Puts the saved screen back and releases it; nothing when it holds nothing.
void closeDialog(Graphics& g, SavedRegion& saved);

// Opens the dialog, lets the user choose and returns the chosen code, 0 for a click
// outside. With restore false the dialog stays until the caller closes it.
uint8_t runDialog(Graphics& g, int x, int y, std::string_view title, DialogScript script, SavedRegion& saved,
                  bool restore);

// Just past the right end of a row's text in a dialog whose inner panel starts at x: a
// pointer placed there hides none of it.
int pastRowText(int x, int width);

// A rectangle of rows; row r shows item r + offset.
struct ItemRows {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int offset = 0;
};

// Moves the highlight with the pointer until the pointer leaves the rows (0) or the
// left button is pressed over them (the highlighted row, 0 when none).
int trackItems(Graphics& g, PointerReading& pointer, const ItemRows& rows);

// trackItems, then the press of the chosen row; returns that row.
int pickItem(Graphics& g, PointerReading& pointer, const ItemRows& rows);

// The four lines around a row; nothing for row 0.
void drawItemBox(Graphics& g, int row, int colourTopLeft, int colourBottomRight, const ItemRows& rows);

}  // namespace tirenka
