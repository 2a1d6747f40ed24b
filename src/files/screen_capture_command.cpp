#include "files/screen_capture_command.h"

#include <cmath>
#include <filesystem>

#include "files/file_command_texts.h"
#include "files/screen_bitmap.h"
#include "platform/directory_listing.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

constexpr std::string_view BitmapExtension = ".BMP";

// The percentage box in the toolbar's corner, redrawn only when its figure changes.
class CaptureProgress {
public:
    explicit CaptureProgress(Context& ctx) : ctx_(ctx), under_(ctx.painter.getImage(5, 445, 30, 471)) {
        drawPanel(ctx.gfx, 5, 445, 30, 455, true);
        drawText(6, 447, "BMP");
    }
    ~CaptureProgress() { ctx_.painter.putImage(5, 445, under_); }
    CaptureProgress(const CaptureProgress&) = delete;
    CaptureProgress& operator=(const CaptureProgress&) = delete;

    // False when the user pressed Escape.
    bool atRow(int row) {
        long shown = std::lround(bitmapProgressPercent(row));
        if (shown != lastShown_) {
            drawPanel(ctx_.gfx, 5, 461, 30, 471, true);
            drawText(6, 463, std::to_string(shown) + "%");
            lastShown_ = shown;
        }
        return !ctx_.gfx.escapePressed();
    }

private:
    void drawText(int x, int y, const std::string& text) {
        ctx_.gfx.useSmallFont(platform::TextDirection::Horizontal);
        ctx_.painter.setColor(colour::Black);
        ctx_.painter.outTextXY(x, y, text);
        ctx_.gfx.useDefaultTextStyle();
    }

    Context& ctx_;
    platform::SavedImage under_;
    long lastShown_ = -1;
};

}  // namespace

void saveScreenBitmap(Context& ctx) {
    Graphics& g = ctx.gfx;
    int lang = ctx.settings.language;
    std::string name = ctx.state.fileName;  // the circuit's own name stays as it is
    if (!askFileName(g, lang, labelText(ctx, 3), BitmapExtension, ctx.state.workingDirectory, name)) return;
    std::string path = platform::resolveFilePath(ctx.state.workingDirectory, name, BitmapExtension);
    ctx.state.filePath = path;
    std::error_code error;
    if (std::filesystem::exists(path, error) && !confirmReplace(ctx, name + std::string(BitmapExtension))) return;
    g.limitPointer(0, 440, 640, 480);
    CaptureOutcome outcome;
    {
        CaptureProgress progress(ctx);
        outcome = saveScreenBitmap(path, ctx.screen, [&](int row) { return progress.atRow(row); });
    }
    g.unlimitPointer();
    if (outcome == CaptureOutcome::WriteFailed) showFileMessage(ctx, 2, messageText(ctx, 1) + " : " + name);
}

}  // namespace tirenka
