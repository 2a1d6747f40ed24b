#pragma once
// Where a dialog stands on the screen, and the dialog that is open now: the one the
// dialog engine parsed last, found by its frame in screen memory.
#include <optional>

#include "platform/screen.h"
#include "toolkit/dialog_state.h"

namespace tirenka::test {

// The inner-panel corner and content size of a dialog.
struct DialogBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Pointer position over row k (1 = first item).
    int rowY(int k) const { return y + 15 + DialogRowHeight * (k - 1); }
    int rowX() const { return x + 20; }
    int middleX() const { return x + width / 2; }

    bool operator==(const DialogBox&) const = default;
};

// The dialog described by the state, when its frame stands whole on the screen.
std::optional<DialogBox> findOpenDialog(const platform::Screen& screen, const DialogState& dialogs);

// The row of the first item with the code, 0 when the dialog has none.
int rowOfCode(const DialogState& dialogs, int code);

}  // namespace tirenka::test
