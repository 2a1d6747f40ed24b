#include <filesystem>

#include "analysis/analysis_setup.h"
#include "analysis_views/analysis_command.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "core/text_entries.h"
#include "files/atomic_file.h"
#include "platform/headless_backend.h"
#include "platform/png_writer.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"

namespace tirenka::cli {

namespace {

// The program's screen as it stands after loading: the editor, with the file's own
// settings shown on the toolbar rather than the start values.
void drawLoadedScreen(Context& ctx, const BatchCircuit& batch, const std::string& path) {
    ctx.circuit = batch.circuit;
    ctx.settings = batch.settings;
    ctx.state.fileName = std::filesystem::path(path).stem().string();
    numberCircuitNodes(ctx.circuit, ctx.state);
    drawMainScreen(ctx);
}

}  // namespace

ExitStatus runRender(BatchCircuit& batch, const CliArguments& arguments) {
    platform::Screen screen;
    platform::HeadlessBackend backend;
    Context ctx(screen, backend);
    std::string reason;
    ctx.gfx.startGraphics(3, platform::TextDirection::Horizontal, 4, reason);
    initialiseProgramState(ctx);
    drawLoadedScreen(ctx, batch, arguments.circuitPath);
    if (arguments.plot) analysisButtonUnattended(ctx);
    // Beside the old picture and renamed over it, so a full disk leaves it whole.
    const std::optional<std::string> png = platform::encodeScreenPng(screen);
    if (!png || !writeFileAtomically(arguments.picturePath, *png)) {
        printMessage(messageText(messageEntry::SaveError) + " : " + arguments.picturePath);
        return ExitStatus::outputFailed;
    }
    return ExitStatus::done;
}

}  // namespace tirenka::cli
