#include "support/ui/dialog_driver.h"

#include "toolkit/graphics.h"

namespace tirenka::test {

namespace {

bool offers(const Driver& d, int code) { return rowOfCode(d.dialogs, code) != 0 && d.openDialog().has_value(); }

// The gone-wait of a box seen now. A click or key that ends a dialog is followed by
// the dialog's own wait for the release, so the box is still there when this begins.
void waitUntilGoneFrom(const Driver& d, const DialogBox& box) {
    d.backend.waitUntil([d, box] { return d.openDialog() != box; }, "the dialog to go");
}

// The steps made by act once a dialog offering the code is open, then its gone-wait.
void actOnDialogWith(Driver d, int code, std::function<void(const DialogBox&, int row)> act) {
    waitForDialogWith(d, code);
    d.backend.then([d, code, act](platform::HeadlessBackend&) {
        const DialogBox box = *d.openDialog();
        act(box, rowOfCode(d.dialogs, code));
        waitUntilGoneFrom(d, box);
    });
}

}  // namespace

void waitFor(Driver d, std::function<bool()> condition, const std::string& what) {
    d.backend.waitUntil(std::move(condition), what);
}

void waitForDialog(Driver d) {
    waitFor(d, [d] { return d.openDialog().has_value(); }, "a dialog to open");
}

void waitForDialogWith(Driver d, int code) {
    waitFor(d, [d, code] { return offers(d, code); }, "a dialog with item code " + std::to_string(code));
}

void pointAt(Driver d, int code) {
    waitForDialogWith(d, code);
    d.backend.then([d, code](platform::HeadlessBackend& b) {
        const DialogBox box = *d.openDialog();
        b.move(box.middleX(), box.rowY(rowOfCode(d.dialogs, code)));
    });
}

void choose(Driver d, int code) {
    actOnDialogWith(d, code, [d](const DialogBox& box, int row) { d.backend.click(box.middleX(), box.rowY(row)); });
}

// The dialog puts the pointer on its first row and each Down moves it one row.
void chooseByKeys(Driver d, int code) {
    actOnDialogWith(d, code, [d](const DialogBox&, int row) {
        std::vector<int> codes;
        for (int k = 1; k < row; ++k) codes.insert(codes.end(), {key::Extended, key::Down});
        codes.push_back(key::Enter);
        d.backend.keys(codes);
    });
}

// A message box is drawn before it waits for the buttons to be up, and only a press
// after that answers it: buttons up first, then the click.
void dismissMessage(Driver d) {
    actOnDialogWith(d, 1, [d](const DialogBox&, int) { d.backend.release().quickClick(); });
}

void keysIntoField(Driver d, const std::vector<int>& codes) {
    actOnDialogWith(d, 1, [d, codes](const DialogBox&, int) { d.backend.keys(codes); });
}

void typeIntoField(Driver d, const std::string& cp860) {
    std::vector<int> codes{key::Extended, key::Delete};
    for (unsigned char c : cp860) codes.push_back(c);
    codes.push_back(key::Enter);
    keysIntoField(d, codes);
}

}  // namespace tirenka::test
