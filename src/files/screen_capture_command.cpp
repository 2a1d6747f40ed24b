/*
 * Runs the screen-save command. It names a ".BMP" path through chooseSaveTarget and keeps the
 * pointer within the toolbar strip during the capture. It writes the bitmap under a ProgressBox
 * whose show result decides whether to go on, and it reports only a failed write.
 */
#include "files/screen_capture_command.h"

#include "core/text_entries.h"
#include "files/file_command_texts.h"
#include "files/progress_box.h"
#include "files/save_target.h"
#include "files/screen_bitmap.h"
#include "toolbar/toolbar.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

constexpr std::string_view BitmapExtension = ".BMP";

}  // namespace

void saveScreenBitmap(Context& ctx) {
    Graphics& g = ctx.gfx;
    // A copy, so the dialog's edits never rename the circuit.
    std::string name = ctx.state.fileName;  // the circuit's own name stays as it is
    std::optional<std::string> path = chooseSaveTarget(ctx, name, BitmapExtension);
    if (!path) return;
    g.limitPointer(ToolbarStrip.x1, ToolbarStrip.y1, ToolbarStrip.x2, ToolbarStrip.y2);
    CaptureOutcome outcome;
    {
        ProgressBox progress(ctx, "BMP");
        outcome = saveScreenBitmap(*path, ctx.screen, [&](int row) { return progress.show(bitmapProgressPercent(row)); });
    }
    g.unlimitPointer();
    if (outcome == CaptureOutcome::WriteFailed)
        showFileMessage(ctx, labelEntry::Error, messageText(ctx, messageEntry::SaveError) + " : " + name);
}

}  // namespace tirenka
