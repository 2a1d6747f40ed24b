#include "analysis/analysis_setup.h"
#include "analysis_views/analysis_command.h"
#include "cli/batch_screen.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "core/text_entries.h"
#include "files/atomic_file.h"
#include "platform/png_writer.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"

namespace tirenka::cli {

ExitStatus runRender(BatchCircuit& batch, const CliArguments& arguments) {
    BatchScreen batchScreen;
    Context& ctx = batchScreen.ctx;
    initialiseProgramState(ctx);
    // The program's screen as it stands after loading: the editor, with the file's own
    // settings shown on the toolbar rather than the start values.
    batchScreen.take(batch, arguments.circuitPath);
    numberCircuitNodes(ctx.circuit, ctx.state);
    drawMainScreen(ctx);
    if (arguments.plot) analysisButtonUnattended(ctx);
    // Beside the old picture and renamed over it, so a full disk leaves it whole.
    const std::optional<std::string> png = platform::encodeScreenPng(batchScreen.screen);
    if (!png || !writeFileAtomically(arguments.picturePath, *png)) {
        printMessage(messageText(messageEntry::SaveError) + " : " + arguments.picturePath);
        return ExitStatus::outputFailed;
    }
    return ExitStatus::done;
}

}  // namespace tirenka::cli
