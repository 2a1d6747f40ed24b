/*
 * Tests how the program starts: the values initialiseProgramState gives, and applyRestartSet,
 * which resets one set of fields and keeps the rest. It also tests two early ends of startUp, run
 * with a headless backend. When the display cannot open, startUp must return 1 before any poll,
 * having written both lines to the given output stream and the backend's reason to the error
 * stream. A close request on the title screen must end startUp at that poll with status 0, whether
 * or not a circuit path is given.
 */
#include "shell/program_start.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "circuit/element_library.h"
#include "shell/start_up.h"
#include "support/golden.h"
#include "support/rig.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::Rig;

// The gain range starts at 80 to -80, the same decibel range carryGainRange falls back to.
TEST(ProgramStart, StartValues) {
    Rig rig;
    initialiseProgramState(rig.ctx);
    const Settings& s = rig.ctx.settings;
    EXPECT_EQ(s.language, Language::English);
    EXPECT_EQ(s.frequencyUnit, FrequencyUnit::hertz);
    EXPECT_EQ(s.frequencyAxis, AxisScale::logarithmic);
    EXPECT_EQ(s.moduleUnit, ModuleUnit::decibel);
    EXPECT_EQ(s.rangeMode, RangeMode::zoom);
    EXPECT_EQ(s.initialFrequency, 0.1);
    EXPECT_EQ(s.finalFrequency, 1e9);
    EXPECT_EQ(s.frequencyStep, 1000);
    EXPECT_EQ(s.specificFrequency, 1000);
    EXPECT_EQ(s.upperGain, 80);
    EXPECT_EQ(s.lowerGain, -80);
    EXPECT_EQ(s.analysisNode, 1);
    EXPECT_EQ(s.resolution, 10);
    EXPECT_TRUE(s.showGrid && s.showElementNames && s.showPhase);
    EXPECT_FALSE(s.wireMode);
    const ProgramState& p = rig.ctx.state;
    EXPECT_TRUE(p.editorMode);
    // A fresh state has no circuit yet, so nothing is changed, numbered or analysed.
    EXPECT_FALSE(p.quitRequested || p.circuitChanged || p.nodesNumbered || p.resultsValid);
    EXPECT_FALSE(p.workingDirectory.empty());
    EXPECT_EQ(rig.ctx.editor.viewOriginX, 64);
    EXPECT_EQ(rig.ctx.editor.viewOriginY, 64);
    EXPECT_FALSE(rig.ctx.editor.outline.drawn);
    EXPECT_TRUE(rig.ctx.editor.placeVertical);
    EXPECT_TRUE(rig.ctx.plot.plotCursorAbsent && rig.ctx.plot.sweepComplete);
}

// Every field is first moved off its start value. The expectations then show which fields restart
// resets (language, gain, analysis node, file name, editor type, view and outline, circuit, and
// the compare and second plot state). They also show which it keeps: the three display switches,
// wire mode and circuitChanged.
TEST(ProgramStart, RestartResetsItsSetAndKeepsTheRest) {
    Rig rig;
    initialiseProgramState(rig.ctx);
    Context& ctx = rig.ctx;
    ctx.settings.language = Language::Portuguese;
    ctx.settings.showGrid = ctx.settings.showElementNames = ctx.settings.showPhase = false;
    ctx.settings.wireMode = true;
    ctx.settings.upperGain = 20;
    ctx.settings.analysisNode = 3;
    ctx.state.fileName = "FILTRO";
    ctx.state.circuitChanged = true;
    ctx.editor.currentType = NpnTransistor;
    ctx.editor.viewOriginX = 10;
    ctx.editor.outline.drawn = newElement(Resistor);
    ctx.circuit.append(newElement(Resistor));
    ctx.circuit.nodeCount = 2;
    ctx.plot.compare.held.emplace_back();
    ctx.plot.compare.step = SteppedValue{"R1 1", "R1", {}};
    ctx.plot.second.column = 300;

    applyRestartSet(ctx);

    EXPECT_EQ(ctx.settings.language, Language::English);
    EXPECT_FALSE(ctx.settings.showGrid || ctx.settings.showElementNames || ctx.settings.showPhase);
    EXPECT_TRUE(ctx.settings.wireMode);
    EXPECT_EQ(ctx.settings.upperGain, 80);
    EXPECT_EQ(ctx.settings.analysisNode, 1);
    EXPECT_EQ(ctx.state.fileName, "");
    // circuitChanged is one of the kept fields and stays true.
    EXPECT_TRUE(ctx.state.circuitChanged);
    EXPECT_EQ(ctx.editor.currentType, Resistor);
    EXPECT_EQ(ctx.editor.viewOriginX, 64);
    EXPECT_FALSE(ctx.editor.outline.drawn);
    EXPECT_EQ(ctx.circuit.elementCount(), 0);
    EXPECT_EQ(ctx.circuit.nodeCount, 0);
    EXPECT_TRUE(ctx.plot.compare.held.empty());
    EXPECT_FALSE(ctx.plot.compare.step);
    EXPECT_EQ(ctx.plot.second.column, 0);
}

// Rewinds first, so everything startUp wrote to the stream is read back as one string.
std::string readAll(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(StartUp, WithoutADisplayItWritesBothLinesAndFails) {
    platform::Screen screen;
    platform::HeadlessBackend backend;
    backend.openFailure = "no display";
    Context ctx(screen, backend);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    // Status 1 when the display fails to open; err only has to contain the backend's failure text
    // somewhere.
    EXPECT_EQ(startUp(ctx, {}, out, err), 1);
    // Both lines go to out, followed by an empty line.
    EXPECT_EQ(readAll(out), "I need a VGA\nI need a mouse\n\n");
    EXPECT_NE(readAll(err).find("no display"), std::string::npos);
    EXPECT_EQ(backend.polls(), 0);
    std::fclose(out);
    std::fclose(err);
}

// Nothing can be unsaved on the title screen: a close request (the window's button, or
// SIGTERM, which SDL turns into one) ends the program at that poll, without the main
// screen and without opening a circuit named on the command line.
TEST(StartUp, ACloseOnTheTitleScreenEndsTheProgramAtOnce) {
    const std::string circuit = test::fixturePath("shell/session_RCLOW.CIR");
    // Runs once with no arguments and once naming a circuit, to show that the named file is not
    // opened either.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, std::vector<std::string>{circuit}}) {
        SCOPED_TRACE(arguments.size());
        platform::Screen screen;
        platform::HeadlessBackend backend;
        Context ctx(screen, backend);
        // The click would leave the title screen if the close were not seen.
        backend.idle(40).close().idle(10).move(5, 5).quickClick().idle(5);
        EXPECT_EQ(startUp(ctx, arguments), 0);
        // Forty idle polls plus the close make 41. The steps after the close stay unread, so
        // scriptDone is false.
        EXPECT_EQ(backend.polls(), 41);
        EXPECT_FALSE(backend.scriptDone());
        // The pixel at 300,476 must still be black, showing the main screen was never drawn.
        EXPECT_EQ(screen.pixel(300, 476), colour::Black) << "the main screen was drawn";
        // An empty file name shows no circuit was loaded.
        EXPECT_EQ(ctx.state.fileName, "");
    }
}

}  // namespace
}  // namespace tirenka
