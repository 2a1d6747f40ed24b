/*
 * Resets the program to its starting state. applyRestartSet clears what a start and a restart
 * share: language, file, circuit, edit history, sweep numbers, editor placement and compare data.
 * initialiseProgramState adds the working directory and the start flags. The start folder falls
 * back from the current directory to $HOME, and then to "/".
 */
#include "shell/program_start.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "editor/edit_history.h"
#include "program/node_following.h"

namespace tirenka {

void applyRestartSet(Context& ctx) {
    ctx.settings.language = Language::English;
    ctx.state.fileName.clear();
    ctx.state.circuitFile = {};
    ctx.circuit.clear();
    ctx.circuit.componentCount = 0;
    ctx.circuit.nodeCount = 0;
    forgetAnalysisNodePlace(ctx);
    clearEditHistory(ctx);
    resetSweepNumbers(ctx.settings);
    // A default EditorState supplies the start values. Only these three fields take them; the rest
    // of the editor state is kept.
    EditorState start;
    ctx.editor.currentType = start.currentType;
    ctx.editor.viewOriginX = start.viewOriginX;
    ctx.editor.viewOriginY = start.viewOriginY;
    ctx.editor.outline.drawn.reset();  // the screen is drawn again after a restart
    // Nothing of the old circuit is left to compare with.
    ctx.plot.compare = {};
    ctx.plot.second = {};
}

namespace {

std::optional<std::string> currentDirectory() {
    std::error_code error;
    // The error_code overload reports a failure, such as a deleted current directory, without
    // throwing.
    std::filesystem::path path = std::filesystem::current_path(error);
    if (error) return std::nullopt;
    return path.string();
}

}  // namespace

bool startFolderGone() { return !currentDirectory(); }

std::string startFolder() {
    if (std::optional<std::string> current = currentDirectory()) return *current;
    const char* home = std::getenv("HOME");
    // HOME is used only when it is set and begins with '/'. An unset, empty or relative value
    // gives "/".
    return home != nullptr && *home == '/' ? std::string(home) : std::string("/");
}

void initialiseProgramState(Context& ctx) {
    // The restart set runs first, and the flags below then set the start values a restart does not
    // touch.
    applyRestartSet(ctx);
    ctx.state.workingDirectory = startFolder();

    ProgramState& s = ctx.state;
    s.quitRequested = s.circuitChanged = s.nodesNumbered = s.resultsValid = false;
    s.editorMode = true;
    ctx.editor.copyPending = false;

    Settings& set = ctx.settings;
    set.showGrid = set.showElementNames = set.showPhase = true;
    set.wireMode = false;
    set.rangeMode = RangeMode::zoom;

    EditorState& e = ctx.editor;
    e.placeReflect = e.placeInvert = e.nodeOverlayShown = false;
    e.placeVertical = true;

    ctx.plot.plotCursorAbsent = ctx.plot.sweepComplete = true;
}

}  // namespace tirenka
