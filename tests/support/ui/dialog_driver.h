#pragma once
// Script steps that drive dialogs by what they mean: wait until a dialog is open or
// gone, or until the program reaches a state, and choose an item by its code in the
// dialog that is open when the step is reached. Each wait fails the test after a
// limit of polls instead of hanging.
#include <functional>
#include <optional>
#include <string>

#include "support/ui/dialog_box.h"
#include "support/rig.h"

namespace tirenka::test {

// The dialog open now, if any.
std::optional<DialogBox> openDialog(const Rig& rig);

// Until the condition holds.
void waitFor(Rig& rig, std::function<bool()> condition, const std::string& what);

// Until a dialog is open; with a code, one that offers an item with that code.
void waitForDialog(Rig& rig);
void waitForDialogWith(Rig& rig, int code);

// Until the dialog open when this step is reached has gone (closed, or another one
// opened over it).
void waitUntilDialogGone(Rig& rig);

// Until the program has read every key typed so far.
void waitForKeysRead(Rig& rig);

// Waits for a dialog offering the code, clicks that item, then waits until the dialog
// has gone.
void choose(Rig& rig, int code);

// The same with the keyboard: Down from the first row to the item, then Enter.
void chooseByKeys(Rig& rig, int code);

// Waits for a message box, lets the buttons up, answers it with a click where the
// pointer is, and waits until it has gone.
void dismissMessage(Rig& rig);

// Waits for a text field, clears it (Delete), types the text and Enter, and waits
// until the field has gone.
void typeIntoField(Rig& rig, const std::string& cp860);

}  // namespace tirenka::test
