/*
 * Starts headless graphics as the program does, and copies a loaded batch circuit into the
 * screen's context under the file's stem.
 */
#include "cli/batch_screen.h"

#include <filesystem>

namespace tirenka::cli {

BatchScreen::BatchScreen() {
    std::string reason;
    ctx.gfx.startGraphics(3, platform::TextDirection::Horizontal, 4, reason);
}

void BatchScreen::take(const BatchCircuit& batch, const std::string& path) {
    ctx.circuit = batch.circuit;
    ctx.settings = batch.settings;
    // E.g. "dir/AMP.CIR" gives "AMP".
    ctx.state.fileName = std::filesystem::path(path).stem().string();
}

}  // namespace tirenka::cli
