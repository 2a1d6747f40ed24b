/*
 * Runs the program from its arguments to an exit status. It parses the command line, opens the
 * display, shows the title screen and, unless a close was asked for there, sets up the main screen
 * and runs the main loop until it returns. Bad arguments end the run with status 2 before anything
 * is drawn, and a display that cannot be opened ends it with status 1. Both finished paths go
 * through shutDown, which hides the pointer and clears the circuit.
 */
#include "shell/start_up.h"

#include "core/codepage860.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "files/file_command_texts.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"
#include "shell/title_screen.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/file_selector.h"

namespace tirenka {

namespace {

// The two lines come from the message table in the current language and are converted from code
// page 860 to UTF-8. out is flushed before anything goes to err, so the lines keep their order
// when both streams reach one terminal. An empty reason gets a general line instead.
void reportNoDisplay(const Context& ctx, std::FILE* out, std::FILE* err, const std::string& reason) {
    Language lang = ctx.settings.language;
    std::fprintf(out, "%s\n%s\n\n", cp860ToUtf8(text(TextTableId::Message, messageEntry::NeedVga, lang)).c_str(),
                 cp860ToUtf8(text(TextTableId::Message, messageEntry::NeedMouse, lang)).c_str());
    std::fflush(out);
    std::fprintf(err, "tirenka: %s\n", reason.empty() ? "the display cannot be used" : reason.c_str());
}

// The files are looked for in the home folder instead; the user should know why.
void reportDeletedStartFolder(Context& ctx) {
    // The notice is one message script: the deleted-folder text, the marker "!02", the now-in
    // text, and the working directory shortened through shownDirectory.
    showFileMessage(ctx, labelEntry::Attention,
                    messageText(ctx, messageEntry::FolderDeleted) + "!02" + messageText(ctx, messageEntry::NowIn) +
                        " : " + shownDirectory(ctx.state.workingDirectory, 24, 20));
}

}  // namespace

int startUp(Context& ctx, const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err) {
    std::optional<CommandLine> commandLine = parseCommandLine(arguments);
    if (!commandLine) {
        // "%.*s" prints exactly size() characters, because the usage is given as data and size and
        // is not read as a null-terminated string.
        std::fprintf(err, "%.*s\n", static_cast<int>(CommandLineUsage.size()), CommandLineUsage.data());
        return 2;
    }
    std::string reason;
    // On failure startGraphics fills reason, which reportNoDisplay passes on to err.
    if (!ctx.gfx.startGraphics(3, platform::TextDirection::Horizontal, 4, reason)) {
        reportNoDisplay(ctx, out, err, reason);
        return 1;
    }
    initialiseProgramState(ctx);
    showTitleScreen(ctx);
    // A close asked for on the title screen ends the program: nothing can be unsaved yet.
    if (!ctx.gfx.backend().closeRequested()) {
        startMainScreen(ctx);
        // This comes after startMainScreen, so the spinner showing the reset node is drawn on the
        // finished screen.
        showAnalysisNodeChange(ctx, resetAnalysisNode(ctx.settings));
        if (startFolderGone()) reportDeletedStartFolder(ctx);
        // The circuit named on the command line opens only once the main screen and any
        // start-folder notice are up.
        if (commandLine->circuitPath) openCircuitFromCommandLine(ctx, *commandLine->circuitPath);
        runMainLoop(ctx);
    }
    // Reached both after the main loop and straight after a close on the title screen.
    shutDown(ctx);
    return 0;
}

void shutDown(Context& ctx) {
    ctx.gfx.hidePointer();
    ctx.circuit.clear();
}

}  // namespace tirenka
