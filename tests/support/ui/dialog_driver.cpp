#include "support/ui/dialog_driver.h"

#include <vector>

#include "toolkit/graphics.h"

namespace tirenka::test {

namespace {

bool offers(const Rig& rig, int code) {
    return rowOfCode(rig.ctx.gfx.dialogs, code) != 0 && openDialog(rig).has_value();
}

// The gone-wait of a box seen now.
void waitUntilGoneFrom(Rig& rig, platform::HeadlessBackend& b, const DialogBox& box) {
    b.waitUntil([&rig, box] { return openDialog(rig) != box; }, "the dialog to go");
}

}  // namespace

std::optional<DialogBox> openDialog(const Rig& rig) { return findOpenDialog(rig.screen, rig.ctx.gfx.dialogs); }

void waitFor(Rig& rig, std::function<bool()> condition, const std::string& what) {
    rig.backend.waitUntil(std::move(condition), what);
}

void waitForDialog(Rig& rig) {
    waitFor(rig, [&rig] { return openDialog(rig).has_value(); }, "a dialog to open");
}

void waitForDialogWith(Rig& rig, int code) {
    waitFor(rig, [&rig, code] { return offers(rig, code); }, "a dialog with item code " + std::to_string(code));
}

void waitUntilDialogGone(Rig& rig) {
    rig.backend.then([&rig](platform::HeadlessBackend& b) {
        if (std::optional<DialogBox> box = openDialog(rig)) waitUntilGoneFrom(rig, b, *box);
    });
}

void waitForKeysRead(Rig& rig) {
    waitFor(rig, [&rig] { return !rig.backend.keysWaiting(); }, "the program to read the typed keys");
}

void choose(Rig& rig, int code) {
    waitForDialogWith(rig, code);
    rig.backend.then([&rig, code](platform::HeadlessBackend& b) {
        const DialogBox box = *openDialog(rig);
        b.click(box.middleX(), box.rowY(rowOfCode(rig.ctx.gfx.dialogs, code)));
        waitUntilGoneFrom(rig, b, box);
    });
}

// The dialog puts the pointer on its first row and each Down moves it one row; a Down
// is an extended key, its 0 and its scan code read by one poll each.
void chooseByKeys(Rig& rig, int code) {
    waitForDialogWith(rig, code);
    rig.backend.then([&rig, code](platform::HeadlessBackend& b) {
        const DialogBox box = *openDialog(rig);
        std::vector<int> codes;
        for (int k = 1; k < rowOfCode(rig.ctx.gfx.dialogs, code); ++k) codes.insert(codes.end(), {key::Extended, key::Down});
        codes.push_back(key::Enter);
        b.keys(codes);
        waitUntilGoneFrom(rig, b, box);
    });
}

// A message box is drawn before it waits for the buttons to be up, and only a press
// after that answers it: buttons up first, then the click.
void dismissMessage(Rig& rig) {
    waitForDialog(rig);
    rig.backend.then([&rig](platform::HeadlessBackend& b) {
        const DialogBox box = *openDialog(rig);
        b.release().quickClick();
        waitUntilGoneFrom(rig, b, box);
    });
}

void typeIntoField(Rig& rig, const std::string& cp860) {
    waitForDialog(rig);
    rig.backend.then([&rig, cp860](platform::HeadlessBackend& b) {
        const DialogBox box = *openDialog(rig);
        b.keys({key::Extended, key::Delete}).text(cp860).key(key::Enter);
        waitUntilGoneFrom(rig, b, box);
    });
}

}  // namespace tirenka::test
