/*
 * Builds dialog scripts from the text tables and runs them through openDialog, runDialog and
 * closeDialog, so each command can report or ask in one call. Message boxes beep, hold the pointer
 * inside the box and wait for a fresh press before giving back the saved screen. The yes/no
 * questions share askYesNo, and the wait box keeps its saved screen in g.dialogs.waitBox so it can
 * be closed later from anywhere.
 */
#include "toolkit/message_box.h"

#include <algorithm>
#include <string>

#include "core/text_entries.h"
#include "core/text_tables.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

namespace {

constexpr int ScreenWidth = 640;
constexpr int MaxPad = 20;

// Content x at which the dialog's outer frame is centred for a text of that width.
int centredX(Graphics& g, std::string_view measured) {
    // The dialog's frame starts 21 pixels left of its content, hence the subtraction: a 300-pixel
    // text gives (640 - 300) / 2 - 21 = 149.
    return (ScreenWidth - g.painter().textWidth(measured)) / 2 - 21;
}

bool askYesNo(Graphics& g, Language language, int x, int y, const std::string& title, int padLength) {
    // The pad is clamped to 0..20 spaces and goes on both sides of each answer label.
    const std::string pad(static_cast<std::size_t>(std::clamp(padLength, 0, MaxPad)), ' ');
    const std::string script = codeText(answer::No) + pad + labelText(labelEntry::No, language) + pad + "!" +
                               codeText(answer::Yes) + pad + labelText(labelEntry::Yes, language) + pad;
    SavedRegion saved;
    // Any result other than the Yes item counts as No.
    return runDialog(g, x, y, title, script, saved, true) == answer::Yes;
}

}  // namespace

void showMessage(Graphics& g, int x, int y, std::string_view title, DialogScript script, bool centred) {
    // The caller's x is ignored here and only y is kept.
    if (centred) x = centredX(g, script);
    SavedRegion saved;
    openDialog(g, x, y, title, script, saved);
    const DialogState& d = g.dialogs;
    // The limit holds until unlimitPointer, after the dialog has closed.
    g.holdPointerAtRowEnd(x + 7, y + 7, pastRowText(x, d.width), y + d.height);
    g.refusalBeep();
    // The press that led here may still be held; only a new press answers the box.
    g.waitForRelease();
    g.waitForAnswer();
    closeDialog(g, saved);
    g.unlimitPointer();
}

bool reportIoError(Graphics& g, Language language, bool operationFailed, std::string_view name,
                   std::string_view extension, int message) {
    // A successful operation draws nothing.
    if (!operationFailed) return false;
    const std::string script = "01" + std::string(text(TextTableId::Message, message, language)) + " : " +
                               std::string(name) + std::string(extension);
    // Centred on the screen at the main dialog's height, whatever the message's width.
    showMessage(g, MainDialogPlace.x, MainDialogPlace.y, labelText(labelEntry::Error, language), script, true);
    return true;
}

void showInvalidParameter(Graphics& g, Language language, int x, int y, std::string_view typed) {
    showRefusal(g, language, x, y, messageEntry::InvalidParameter, typed);
}

void showRefusal(Graphics& g, Language language, int x, int y, int message, std::string_view typed) {
    const std::string script = "01" + std::string(text(TextTableId::Message, message, language)) + " : " + std::string(typed);
    showMessage(g, x, y, labelText(labelEntry::Error, language), script, false);
}

bool confirm(Graphics& g, Language language, std::string_view question) {
    const std::string asked = std::string(labelText(labelEntry::Confirm, language)) + std::string(question);
    const std::string title = asked + " ?";
    // The pad grows with the title minus its " ?": a 22-character title gives 10 spaces around
    // each label.
    return askYesNo(g, language, centredX(g, asked), MainDialogPlace.y, title, (static_cast<int>(title.size()) - 2) / 2);
}

bool askContinue(Graphics& g, Language language, int x, int y) {
    const std::string title = std::string(labelText(labelEntry::Continue, language)) + " ?";
    return askYesNo(g, language, x, y, title, static_cast<int>(title.size()) / 2);
}

void showWaitBox(Graphics& g, Language language, std::string_view text) {
    // One wait box at a time: a second one first gives back the screen under the first.
    closeWaitBox(g);
    int x = MainDialogPlace.x, y = MainDialogPlace.y;
    // The box's screen is saved in g.dialogs.waitBox rather than locally, so the box stays up
    // after this returns.
    openDialog(g, x, y, labelText(labelEntry::Wait, language), "01!02" + std::string(text) + "!03", g.dialogs.waitBox);
}

void closeWaitBox(Graphics& g) { closeDialog(g, g.dialogs.waitBox); }

}  // namespace tirenka
