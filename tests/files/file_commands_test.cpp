/*
 * Tests that drive the circuit save and load, the screen capture and the results file commands
 * through their file dialogs and message boxes, in the fixture's own folder. Each test first
 * queues its dialog choices, typed names and message answers in the order the command will meet
 * them, and only then calls the command, which plays them. The checks then look at the files on
 * disk, the beeps heard and the program state the command left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analysis_views/analysis_dialog.h"
#include "files/circuit_file_commands.h"
#include "files/file_bytes.h"
#include "files/file_commands_fixture.h"
#include "files/results_command.h"
#include "files/screen_capture_command.h"
#include "toolkit/graphics.h"

namespace tirenka {
namespace {

using test::Rig;
using namespace files_test;
using answer::No;
using answer::Yes;

TEST_F(FileCommands, SaveThroughTheDialogAndLoadItBack) {
    addResistor();
    // Marked as changed so that the check after the save shows the save clears the mark.
    rig.ctx.state.circuitChanged = true;
    typeName(rig, "RC");
    choose(rig, FileDialogChoice::action);
    // The save plays the name and the action queued above, so RC.CIR is written in the fixture's
    // folder.
    saveCircuitFile(rig.ctx, SavedFile::circuit);
    ASSERT_TRUE(fs::exists(dir / "RC.CIR"));
    // The first 20 bytes hold the name and the two terminal positions as numbers, and they end
    // inside the resistor's parameter.
    EXPECT_EQ(test::fileBytes(dir / "RC.CIR").substr(0, 20), "R1  17990  18246  10");
    EXPECT_FALSE(rig.ctx.state.circuitChanged);
    EXPECT_EQ(rig.ctx.state.fileName, "RC");

    // Emptied first, so that one element with the parameter 1000 can only have come from the file.
    rig.ctx.circuit.clear();
    choose(rig, FileDialogChoice::action);  // the name RC is proposed again
    EXPECT_EQ(loadCircuit(rig.ctx), LoadOutcome::Loaded);
    ASSERT_EQ(rig.ctx.circuit.elementCount(), 1);
    EXPECT_EQ(rig.ctx.circuit.element(1).params[0], "1000");
}

TEST_F(FileCommands, ReplacingAnotherSpellingOfTheNameAsksAndKeepsOneFile) {
    addResistor();
    // A lowercase file stands for another spelling of the name RC. The save is expected to find it
    // as the same file rather than write a second one beside it.
    std::ofstream(dir / "rc.cir") << "old";
    typeName(rig, "RC");
    choose(rig, FileDialogChoice::action);
    test::dismissMessage(rig);  // "Existing file" notice
    // No to the replace question: the old bytes stay, and no file with the uppercase spelling
    // appears.
    test::chooseByKeys(rig, No);
    saveCircuitFile(rig.ctx, SavedFile::circuit);
    EXPECT_EQ(test::fileBytes(dir / "rc.cir"), "old");
    EXPECT_FALSE(fs::exists(dir / "RC.CIR"));
    // Exactly one beep is heard over the whole exchange.
    EXPECT_EQ(rig.backend.beeps(), 1);
}

TEST_F(FileCommands, AFileChangedOnDiskSinceItWasLoadedOrSavedIsSaidBeforeReplacing) {
    // A file the reader accepts, loaded first so that the program knows the bytes it last loaded.
    std::ofstream(dir / "RC.CIR") << "R1 1 2 5\r\n";
    typeName(rig, "RC");
    choose(rig, FileDialogChoice::action);
    ASSERT_EQ(loadCircuit(rig.ctx), LoadOutcome::Loaded);

    std::vector<std::string> notices;
    // Each save proposes RC again, notes the notice's text and then answers the replace question
    // with `answer`.
    const auto saveAnswering = [&](int answer) {
        choose(rig, FileDialogChoice::action);  // RC is proposed
        noteMessage(rig, notices);
        test::chooseByKeys(rig, answer);
        saveCircuitFile(rig.ctx, SavedFile::circuit);
    };
    saveAnswering(Yes);  // as loaded: the usual notice
    saveAnswering(Yes);  // as the program saved it: still the usual one
    std::ofstream(dir / "RC.CIR") << "C1 1 2 50\r\n";  // someone else's change
    // No keeps the file as the outside change left it.
    saveAnswering(No);
    // Only the third notice differs, because the bytes on disk no longer match those the program
    // last loaded or saved.
    EXPECT_EQ(notices, (std::vector<std::string>{"Existing file : RC.CIR", "Existing file : RC.CIR",
                                                 "Changed since load : RC.CIR"}));
    EXPECT_EQ(test::fileBytes(dir / "RC.CIR"), "C1 1 2 50\r\n");
}

// A load that fails leaves the circuit on screen, its name and whether it was saved, so
// that an ordinary save cannot write it over the file that failed.
TEST_F(FileCommands, AFailedLoadSaysWhyAndLeavesTheCircuitOnScreen) {
    addResistor();
    rig.ctx.state.fileName = "MINE";
    rig.ctx.state.circuitChanged = true;
    std::string tooMany;
    // 701 element lines, more than a load accepts. The names repeat every 100 lines (R1 to R99,
    // then R0), so the refusal rests on the count alone.
    for (int i = 1; i <= 701; ++i) tooMany += "R" + std::to_string(i % 100) + " 1 2 5\r\n";
    std::ofstream(dir / "BIGC.CIR") << tooMany;
    // A folder whose name looks like a circuit file.
    fs::create_directory(dir / "DIR.CIR");
    // Opening and flushing creates the file with zero bytes.
    std::ofstream(dir / "EMPTY.CIR").flush();
    const struct {
        const char* name;
        const char* message;
    } cases[] = {{"BIGC", "Too many elements : BIGC.CIR"},
                 {"DIR", "Not a file : DIR.CIR"},
                 {"EMPTY", "Not a circuit : EMPTY.CIR"}};
    // Each failed load leaves the same circuit, name and changed mark, so every case starts from
    // the state set above.
    for (const auto& c : cases) {
        std::vector<std::string> shown;
        typeName(rig, c.name);
        choose(rig, FileDialogChoice::action);
        // Queued as a step before the load, so the text is caught when the load shows its message.
        noteMessage(rig, shown);
        EXPECT_NE(loadCircuit(rig.ctx), LoadOutcome::Loaded) << c.name;
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        ASSERT_EQ(rig.ctx.circuit.elementCount(), 1) << c.name;
        EXPECT_EQ(rig.ctx.circuit.element(1).name, "R1");
        EXPECT_EQ(rig.ctx.state.fileName, "MINE");
        EXPECT_TRUE(rig.ctx.state.circuitChanged);
    }
}

// Where only one folder keeps its files (the browser's), a save elsewhere is refused
// with a message and the dialog comes back on the kept folder; the folder itself,
// however it is spelled, still saves.
TEST_F(FileCommands, ASaveOutsideTheKeptFolderIsRefused) {
    struct Case {
        std::string directory;
        bool kept;
    };
    fs::create_directories(dir / "sub");
    // Only the last two name the kept folder itself, through `..` and `.`. The others name the
    // temporary folder, a relative folder and a subfolder.
    const Case cases[] = {
        {fs::temp_directory_path().string(), false},
        {"Subdir", false},  // relative to the process's folder, not the kept one
        {(dir / "sub").string(), false},
        {(dir / "sub" / "..").string(), true},
        {dir.string() + "/.", true},
    };
    rig.ctx.state.keptFolder = dir.string();
    addResistor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        // Removed so that each case starts without KEPT.CIR and its check reads only this case's
        // save.
        fs::remove(dir / "KEPT.CIR");
        // Reset so that each case types its folder from the same start, whatever the case before
        // it left.
        rig.ctx.state.workingDirectory = dir.string();
        rig.ctx.state.circuitChanged = true;
        // Beeps add up over the cases, so each case checks only the difference.
        const int beeps = rig.backend.beeps();
        choose(rig, FileDialogChoice::directory);
        test::typeIntoField(rig, c.directory);
        typeName(rig, "KEPT");
        choose(rig, FileDialogChoice::action);
        if (!c.kept) {
            // The refusal message is dismissed and the dialog comes back, so it is aborted to end
            // the save.
            test::dismissMessage(rig);
            choose(rig, FileDialogChoice::abort);
        }
        saveCircuitFile(rig.ctx, SavedFile::circuit);
        EXPECT_EQ(fs::exists(dir / "KEPT.CIR"), c.kept);
        EXPECT_EQ(rig.ctx.state.circuitChanged, !c.kept);
        EXPECT_EQ(rig.backend.beeps() - beeps, c.kept ? 0 : 1);
        if (!c.kept) {
            EXPECT_FALSE(fs::exists(fs::path(c.directory) / "KEPT.CIR"));
            // Compared with `equivalent` because the dialog may spell the folder in another way
            // than `dir`.
            EXPECT_TRUE(fs::equivalent(rig.ctx.state.workingDirectory, dir));
        }
    }
}

TEST_F(FileCommands, AbortingTheDialogLoadsNothing) {
    addResistor();
    // Abort is the only step, so the dialog closes without a name.
    choose(rig, FileDialogChoice::abort);
    EXPECT_EQ(loadCircuit(rig.ctx), LoadOutcome::NotOpened);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
}

TEST_F(FileCommands, AMissingFileIsReportedAndChangesNothing) {
    addResistor();
    typeName(rig, "NONE");
    // NONE.CIR does not exist, so one message is dismissed and nothing else is asked.
    choose(rig, FileDialogChoice::action);
    test::dismissMessage(rig);
    EXPECT_EQ(loadCircuit(rig.ctx), LoadOutcome::NotOpened);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    EXPECT_EQ(rig.backend.beeps(), 1);
}

TEST_F(FileCommands, ScreenCaptureKeepsTheCircuitNameAndEscapeKeepsTheOldFile) {
    rig.ctx.state.fileName = "CIRCUIT";
    typeName(rig, "PIC");
    choose(rig, FileDialogChoice::action);
    // The capture writes a bitmap under the typed name.
    saveScreenBitmap(rig.ctx);
    ASSERT_TRUE(fs::exists(dir / "PIC.BMP"));
    // The bitmap of the rig's screen always has this fixed size.
    EXPECT_EQ(fs::file_size(dir / "PIC.BMP"), 140278u);
    // The capture does not take the bitmap's name as the circuit's name.
    EXPECT_EQ(rig.ctx.state.fileName, "CIRCUIT");

    std::ofstream(dir / "OLD.BMP") << "old";
    typeName(rig, "OLD");
    choose(rig, FileDialogChoice::action);
    // The "Existing file" notice, then Yes to replace the old file.
    test::dismissMessage(rig);
    test::chooseByKeys(rig, Yes);
    // Keys given while the capture is busy: Escape stops it, and the old file keeps its bytes.
    rig.backend.busyKey('x').busyKey(key::Escape);
    saveScreenBitmap(rig.ctx);
    EXPECT_TRUE(test::fileBytes(dir / "OLD.BMP") == "old");
    EXPECT_EQ(rig.backend.limitY1(), 0);  // the pointer is free again
}

// From 0 to 1e6 by 1 the sweep has 1000001 points, over the 100,000 lines that are written without
// a question.
void millionPoints(Settings& s) {
    s.initialFrequency = 0;
    s.finalFrequency = 1e6;
    s.frequencyStep = 1;
}

TEST_F(FileCommands, ResultsThroughTheDialogAndEscapeStillCompletesTheTable) {
    addResistor();
    addSourceAndGround(rig);
    millionPoints(rig.ctx.settings);  // only Escape ends it soon
    // Queued before the name, because the size question comes before the file dialog.
    test::chooseByKeys(rig, Yes);     // to the question of a million lines
    typeName(rig, "SWEEP");
    choose(rig, FileDialogChoice::action);
    // Escape, given while the sweep is busy, stops it early.
    rig.backend.busyKey('x').busyKey(key::Escape);
    saveResultsFile(rig.ctx);
    std::string table = test::fileBytes(dir / "SWEEP.RES");
    ASSERT_GT(table.size(), 10u);
    EXPECT_EQ(table.substr(0, 7), "SWEEP\r\n");
    // Even a stopped table ends with an empty line and the end line.
    EXPECT_EQ(table.substr(table.size() - 7), "\r\nEnd\r\n");
    // Under 10000 bytes, far fewer than a million lines, so the sweep did stop early.
    EXPECT_LT(table.size(), 10000u);
    // The path of the written table is kept in the program state.
    EXPECT_EQ(rig.ctx.state.filePath, (dir / "SWEEP.RES").string());
}

// SIGTERM comes as a close request: a results file being written is completed, and the
// analysis dialog then gives way to the main loop, which ends the program.
TEST_F(FileCommands, ACloseDuringAResultsSaveCompletesTheFileAndLeavesTheDialog) {
    addResistor();
    addSourceAndGround(rig);
    rig.ctx.settings.finalFrequency = 100000;  // 100 lines, no question
    // The analysis dialog's own item starts the save, so the test runs the dialog and not the
    // command alone.
    test::choose(rig, analysisItem::SaveResults);
    typeName(rig, "SWEEP");
    rig.backend.close();  // asked for before the save starts, still pending when it ends
    choose(rig, FileDialogChoice::action);
    bool keptWaiting = false;
    // Once the script is used up, the hook records that the dialog kept polling and presses
    // Escape, so that the test fails instead of hanging.
    rig.backend.exhaustedPollLimit = 2000;
    rig.backend.onExhausted = [&] {
        keptWaiting = true;
        rig.backend.key(key::Escape);
    };
    runAnalysisDialog(rig.ctx);
    EXPECT_FALSE(keptWaiting) << "the dialog waited after the save";
    // The close request is still pending after the dialog, not used up by the save.
    EXPECT_TRUE(rig.backend.closeRequested()) << "the request is left for the main loop";
    const std::string table = test::fileBytes(dir / "SWEEP.RES");
    ASSERT_GT(table.size(), 7u);
    EXPECT_EQ(table.substr(table.size() - 7), "\r\nEnd\r\n");
}

// No file is named for a table that could hold nothing but zeros.
TEST_F(FileCommands, AResultsFileOfACircuitWithoutSourceIsRefusedFirst) {
    addResistor();
    // The only step: the check for a source comes before any file dialog.
    test::dismissMessage(rig);  // "No source"
    saveResultsFile(rig.ctx);
    EXPECT_EQ(rig.backend.beeps(), 1);
    // No file dialog opened, so nothing was created in the folder.
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, "No source");
}

TEST_F(FileCommands, AResultsFileOfMoreThanAHundredThousandLinesIsAskedFor) {
    addResistor();
    addSourceAndGround(rig);
    millionPoints(rig.ctx.settings);
    // No to the size question, so no file dialog follows.
    test::chooseByKeys(rig, No);
    saveResultsFile(rig.ctx);
    // The question counts every line of the sweep: 1,000,000 steps of 1 Hz and the start point.
    EXPECT_EQ(resultsSizeQuestion(rig.ctx), "1000001 lines");
    EXPECT_TRUE(fs::is_empty(dir)) << "No writes nothing";

    // From 0 to 99999 by 1 gives exactly 100,000 lines, so the only step, the abort, goes to the
    // file dialog.
    rig.ctx.settings.finalFrequency = 99999;  // 100,000 lines: no question
    typeName(rig, "SMALL");
    choose(rig, FileDialogChoice::abort);
    saveResultsFile(rig.ctx);
    EXPECT_EQ(rig.backend.beeps(), 0);
    // Every queued step was used, so no question took the abort meant for the dialog.
    EXPECT_TRUE(rig.backend.scriptDone());

    rig.ctx.settings.language = Language::Portuguese;
    // 1e300 divided by 1e-300 overflows, so the count is shown as INF.
    rig.ctx.settings.finalFrequency = 1e300;
    rig.ctx.settings.frequencyStep = 1e-300;
    EXPECT_EQ(resultsSizeQuestion(rig.ctx), "INF linhas");
    // 1e300 / 1e280 = 1e20 lines, shown in exponent form.
    rig.ctx.settings.frequencyStep = 1e280;
    EXPECT_EQ(resultsSizeQuestion(rig.ctx), "1.000E+20 linhas");
}

}  // namespace
}  // namespace tirenka
