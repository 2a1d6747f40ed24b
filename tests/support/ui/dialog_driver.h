#pragma once
// Script steps that drive dialogs by what they mean: wait until a dialog is open or
// gone, or until the program reaches a state, and choose an item by its code in the
// dialog that is open when the step is reached. Each wait fails the test after a
// limit of polls instead of hanging.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "support/rig.h"
#include "support/ui/dialog_box.h"

namespace tirenka::test {

// What the steps look at (the screen and the dialog engine's state) and the script
// they are added to. A Rig converts to one.
struct Driver {
    const platform::Screen& screen;
    const DialogState& dialogs;
    platform::HeadlessBackend& backend;

    Driver(const platform::Screen& s, const DialogState& d, platform::HeadlessBackend& b)
        : screen(s), dialogs(d), backend(b) {}
    Driver(Rig& rig) : Driver(rig.screen, rig.ctx.gfx.dialogs, rig.backend) {}

    // The dialog open now, if any.
    std::optional<DialogBox> openDialog() const { return findOpenDialog(screen, dialogs); }
};

// Until the condition holds.
void waitFor(Driver d, std::function<bool()> condition, const std::string& what);

// Until a dialog is open; with a code, one that offers an item with that code.
void waitForDialog(Driver d);
void waitForDialogWith(Driver d, int code);

// Waits for a dialog offering the code and moves the pointer over that item.
void pointAt(Driver d, int code);

// Waits for a dialog offering the code, clicks that item, then waits until the dialog
// has gone.
void choose(Driver d, int code);

// The same with the keyboard: Down from the first row to the item, then Enter.
void chooseByKeys(Driver d, int code);

// Waits for a message box, lets the buttons up, answers it with a click where the
// pointer is, and waits until it has gone.
void dismissMessage(Driver d);

// Waits for a text field (or any dialog whose first item is code 1), types the keys
// and waits until it has gone.
void keysIntoField(Driver d, const std::vector<int>& codes);

// The same with Delete (clears the field), the text and Enter.
void typeIntoField(Driver d, const std::string& cp860);

}  // namespace tirenka::test
