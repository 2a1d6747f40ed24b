/*
 * Runs the load and save commands on the user's side: it asks for a file name, shows a wait box
 * around the work and turns the outcome into messages. Loading goes through InteractiveReadHost,
 * which makes the file's toolbar choices as SettingsReadHost does and asks in a dialog whether to
 * go on past invalid data. The file name and the recorded circuit file change only after a
 * successful load. Saving renumbers the nodes first, picks a target path, writes the file and
 * records the stamp of a saved circuit file.
 */
#include "files/circuit_file_commands.h"

#include "core/text_entries.h"
#include "files/file_command_texts.h"
#include "files/load_messages.h"
#include "files/save_target.h"
#include "platform/directory_listing.h"
#include "program/node_following.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_places.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

// The reader's choices made in the settings, drawn with the whole screen after the load;
// invalid data answered with the dialog.
class InteractiveReadHost : public SettingsReadHost {
public:
    explicit InteractiveReadHost(Context& ctx) : SettingsReadHost(ctx.settings, ctx.state), ctx_(ctx) {}

    // Answer 2, the script's second line, stops the reading; any other answer lets it continue.
    InvalidDataChoice onInvalidData(const InvalidDataReport& report) override {
        std::string title = messageText(ctx_, messageEntry::InvalidData) + " : " + report.token;
        std::string script =
            "01- " + labelText(ctx_, labelEntry::Continue) + "!02- " + labelText(ctx_, labelEntry::Abort);
        SavedRegion saved;
        bool abort = runDialog(ctx_.gfx, NestedDialogPlace.x, NestedDialogPlace.y, title, script, saved, true) == 2;
        return abort ? InvalidDataChoice::abortReading : InvalidDataChoice::continueReading;
    }

private:
    Context& ctx_;
};

constexpr std::string_view CircuitExtension = ".CIR";

std::string_view extensionOf(SavedFile kind) { return kind == SavedFile::circuit ? ".CIR" : ".NET"; }

}  // namespace

LoadOutcome loadCircuit(Context& ctx) {
    std::string name = ctx.state.fileName;
    // The dialog starts from the current file name; a cancelled dialog returns NotOpened before
    // the circuit is touched.
    if (!askFileName(ctx.gfx, ctx.settings.language, labelText(ctx, labelEntry::Load), CircuitExtension,
                     ctx.state.workingDirectory, name))
        return LoadOutcome::NotOpened;
    return loadNamedCircuit(ctx, name);
}

LoadOutcome loadNamedCircuit(Context& ctx, const std::string& name) {
    Graphics& g = ctx.gfx;
    Language lang = ctx.settings.language;
    const std::string path = platform::resolveFilePath(ctx.state.workingDirectory, name, CircuitExtension);
    ctx.state.filePath = path;
    showWaitBox(g, lang, labelText(ctx, labelEntry::Loading) + " : " + name);
    InteractiveReadHost host(ctx);
    // A read that does not finish leaves the circuit, settings and state as they were, because
    // readCircuit puts them back.
    const LoadResult result = loadCircuitFile(path, ctx.circuit, ctx.settings, ctx.state, host);
    // Only a loaded circuit takes the file's name: the one still on screen after a failure
    // keeps its own, so that saving it cannot write over the file that failed.
    if (result.outcome == LoadOutcome::Loaded) {
        ctx.state.fileName = name;
        ctx.state.circuitFile = {path, result.stamp};
    }
    // The error box appears while the wait box is still up; the wait box is closed only
    // afterwards.
    if (const std::optional<int> message = loadFailureMessage(result))
        reportIoError(g, lang, true, name, CircuitExtension, *message);
    closeWaitBox(g);
    return result.outcome;
}

void saveCircuitFile(Context& ctx, SavedFile kind) {
    // The file keeps the analysis node where the user sees it.
    showAnalysisNodeChange(ctx, renumberNodes(ctx).node);
    Graphics& g = ctx.gfx;
    Language lang = ctx.settings.language;
    std::string& name = ctx.state.fileName;
    std::string_view extension = extensionOf(kind);
    // An empty result ends the command before anything is written.
    std::optional<std::string> path = chooseSaveTarget(ctx, name, extension);
    if (!path) return;
    showWaitBox(g, lang, labelText(ctx, labelEntry::Saving) + " : " + name + std::string(extension));
    // The path-taking overload numbers the circuit again and writes through an atomic file.
    SaveOutcome outcome = saveCircuitFile(*path, kind, ctx.circuit, ctx.settings, ctx.state);
    closeWaitBox(g);
    // Only a circuit file becomes the recorded circuit file. Its stamp is read back from disk,
    // with a default-constructed FileStamp when it cannot be read.
    if (outcome == SaveOutcome::Saved && kind == SavedFile::circuit)
        ctx.state.circuitFile = {*path, fileStamp(*path).value_or(FileStamp{})};
    // A write failure and too many nodes each get their own message; a successful save shows none.
    if (outcome == SaveOutcome::WriteFailed) reportIoError(g, lang, true, name, extension, messageEntry::SaveError);
    if (outcome == SaveOutcome::TooManyNodes)
        showFileMessage(ctx, labelEntry::Error, messageText(ctx, messageEntry::TooManyNodes));
}

}  // namespace tirenka
