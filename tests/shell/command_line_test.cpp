// `tirenka FILE.CIR`: the arguments, where the file is looked for, and the whole start
// with a file, compared with the same file loaded through the files menu.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "shell/files_menu.h"
#include "shell/start_up.h"
#include "support/golden.h"
#include "support/ui/dialog_driver.h"
#include "toolkit/file_dialog.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;

TEST(CommandLine, NoneOrOneCircuitPath) {
    struct Case {
        std::vector<std::string> arguments;
        bool valid;
        std::optional<std::string> path;
    } cases[] = {
        {{}, true, std::nullopt},
        {{"RC.CIR"}, true, "RC.CIR"},
        {{"./-odd.cir"}, true, "./-odd.cir"},
        {{"A.CIR", "B.CIR"}, false, std::nullopt},
        {{"--help"}, false, std::nullopt},
        {{"-"}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<CommandLine> parsed = parseCommandLine(c.arguments);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.arguments.size() << " arguments";
        if (parsed) {
            EXPECT_EQ(parsed->circuitPath, c.path);
        }
    }
}

TEST(CommandLine, TheDirectoryAndTheNameTheFileDialogWouldHold) {
    const std::string here = fs::current_path().string();
    struct Case {
        std::string path, directory, name;
    } cases[] = {
        {"/data/circuits/RC.CIR", "/data/circuits", "RC"},
        {"/data/circuits/lowpass.cir", "/data/circuits", "lowpass"},  // any case of the ending
        {"/data/circuits/Band.Cir", "/data/circuits", "Band"},
        {"/data/circuits/RC", "/data/circuits", "RC"},                // the name alone, as typed in the dialog
        {"/data/circuits/notes.txt", "/data/circuits", "notes.txt"},  // looked for as notes.txt.CIR
        {"/data/./old/../circuits/RC.CIR", "/data/circuits", "RC"},
        {"/RC.CIR", "/", "RC"},
        {"RC.CIR", here, "RC"},
        {"sub/RC.CIR", (fs::path(here) / "sub").string(), "RC"},
        {"/data/CIR", "/data", "CIR"},
    };
    for (const Case& c : cases) {
        CircuitLocation location = locateCircuit(c.path);
        EXPECT_EQ(location.directory, c.directory) << c.path;
        EXPECT_EQ(location.name, c.name) << c.path;
    }
}

TEST(CommandLine, WrongArgumentsGetTheUsageAndStatusTwoWithoutADisplay) {
    platform::Screen screen;
    platform::HeadlessBackend backend;
    backend.openFailure = "no display";  // would be reported if the display were tried
    Context ctx(screen, backend);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_EQ(startUp(ctx, {"A.CIR", "B.CIR"}, out, err), 2);
    auto readAll = [](std::FILE* f) {
        std::rewind(f);
        std::string text;
        for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
        return text;
    };
    EXPECT_EQ(readAll(out), "");
    EXPECT_EQ(readAll(err), "usage: tirenka [FILE.CIR]\n");
    EXPECT_EQ(backend.polls(), 0);
    std::fclose(out);
    std::fclose(err);
}

// What a start left: the screen and state in the main loop after the file, and the
// message shown on the way.
struct Outcome {
    int status = -1;
    std::vector<uint8_t> screen;
    std::string message;
    int elements = -1;
    bool numbered = false, changed = true;
    std::string fileName, directory;
};

// The file dialog keeps its directory with the separator at the end.
std::string withoutSeparator(std::string directory) {
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

std::vector<uint8_t> pixels(const platform::Screen& screen) {
    std::vector<uint8_t> all;
    for (int y = 0; y < platform::Screen::Height; ++y)
        all.insert(all.end(), screen.row(y), screen.row(y) + platform::Screen::Width);
    return all;
}

// Only the main loop writes the pointer state: a value no poll gives marks the time
// before it polled again.
void untilTheMainLoopPolls(test::Driver d, Context& ctx) {
    d.backend.call([&ctx] { ctx.pointer.x = -1; });
    test::waitFor(d, [&ctx] { return ctx.pointer.x >= 0; }, "the main loop");
}

// Starts the program with the arguments, leaves the title screen, runs the steps that
// open the file, answers the message box if one comes, and takes the outcome in the
// main loop with the pointer at one place, before the window is closed.
Outcome start(const std::vector<std::string>& arguments, const std::function<void(test::Driver, Context&)>& openFile) {
    platform::Screen screen;
    platform::HeadlessBackend backend;
    Context ctx(screen, backend);
    test::Driver d(screen, ctx.gfx.dialogs, backend);
    Outcome o;
    backend.idle(3).move(5, 5).quickClick();
    openFile(d, ctx);
    backend.call([&] { ctx.pointer.x = -1; });
    test::waitFor(d, [&] { return d.openDialog() || ctx.pointer.x >= 0; }, "a message or the main loop");
    backend.then([&](platform::HeadlessBackend&) {
        if (!d.openDialog()) return;
        o.message = ctx.gfx.dialogs.item(1).text;
        test::dismissMessage(d);
        untilTheMainLoopPolls(d, ctx);
    });
    backend.move(300, 200);  // the editor's cursor at the same place in every run
    test::waitFor(d, [&] { return ctx.pointer.x == 300 && ctx.pointer.y == 200; }, "the pointer in the main loop");
    backend.call([&] {
        o.screen = pixels(screen);
        o.elements = ctx.circuit.elementCount();
        o.numbered = ctx.state.nodesNumbered;
        o.changed = ctx.state.circuitChanged;
        o.fileName = ctx.state.fileName;
        o.directory = withoutSeparator(ctx.state.workingDirectory);
    });
    backend.close();
    o.status = startUp(ctx, arguments);
    EXPECT_TRUE(backend.scriptDone());
    return o;
}

// "Load circuit" from the files menu, with the name typed; the program starts in dir.
Outcome startAndLoadThroughTheMenu(const fs::path& dir, const std::string& name) {
    fs::path before = fs::current_path();
    fs::current_path(dir);
    Outcome o = start({}, [&](test::Driver d, Context& ctx) {
        untilTheMainLoopPolls(d, ctx);
        d.backend.click(612, 459);  // the files button
        test::chooseByKeys(d, filesItem::Load);
        test::chooseByKeys(d, static_cast<int>(FileDialogChoice::name));
        test::typeIntoField(d, name);
        test::chooseByKeys(d, static_cast<int>(FileDialogChoice::action));
    });
    fs::current_path(before);
    return o;
}

// A folder deleted under the program gives no files; its home folder does.
TEST(StartUp, InADeletedFolderSaysSoAndWorksInTheHomeFolder) {
    const fs::path before = fs::current_path();
    const fs::path gone = fs::temp_directory_path() / ("tirenka-deleted-" + std::to_string(::getpid()));
    fs::create_directories(gone);
    fs::current_path(gone);
    fs::remove(gone);
    const char* oldHome = std::getenv("HOME");
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/tmp", 1);
    const Outcome o = start({}, [](test::Driver, Context&) {});
    ::setenv("HOME", keptHome.c_str(), 1);
    fs::current_path(before);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.message, "Folder deleted");
    EXPECT_EQ(o.directory, "/tmp");
}

TEST(CommandLine, OpensTheFileAsLoadCircuitWouldAfterTheTitleScreen) {
    const fs::path dir = fs::temp_directory_path() / ("tirenka-command-line-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(test::fixturePath("shell/session_RCLOW.CIR"), dir / "RCLOW.CIR");
    std::ofstream(dir / "EMPTY.CIR").close();  // holds no circuit
    struct Case {
        std::string name;
        std::string message;
        int elements;
    } cases[] = {
        {"RCLOW", "", 5},
        {"EMPTY", "Not a circuit : EMPTY.CIR", 0},
        {"NOPE", "File not found : NOPE.CIR", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / (c.name + ".CIR")).string();
        Outcome given = start({path}, [](test::Driver, Context&) {});
        Outcome loaded = startAndLoadThroughTheMenu(dir, c.name);

        EXPECT_EQ(given.status, 0);
        EXPECT_EQ(given.message, c.message);
        EXPECT_EQ(given.elements, c.elements);
        EXPECT_EQ(given.numbered, c.elements > 0);
        EXPECT_FALSE(given.changed);
        EXPECT_EQ(given.fileName, c.elements > 0 ? c.name : "");  // only a loaded circuit takes the name
        EXPECT_EQ(given.directory, dir.string());

        EXPECT_EQ(given.message, loaded.message);
        EXPECT_EQ(given.elements, loaded.elements);
        EXPECT_EQ(given.fileName, loaded.fileName);
        EXPECT_EQ(given.directory, loaded.directory);
        EXPECT_TRUE(given.screen == loaded.screen) << "the screen differs from the menu's load";
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tirenka
