// Whole circuit files: the example, a file full of quirks, and saving and loading
// again without losing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/element_library.h"
#include "files/circuit_file_save.h"
#include "files/circuit_reader.h"
#include "files/circuit_writer.h"
#include "files/file_bytes.h"
#include "files/load_helpers.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::describeAll;
using test::fileBytes;
using test::Loaded;

// Splits on '\n' only, so each line keeps the '\r' of the CR LF endings, and a last line without a
// newline still counts.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

TEST(CircuitFile, TheExampleReadsAndWritesBackByteForByte) {
    const std::string path = test::fixturePath("files/example.cir");
    Loaded l;
    // These differ from the file's values, so the English and grid-on results below show that the
    // loaded settings replaced them.
    l.settings.language = Language::Portuguese;
    l.settings.showGrid = false;
    l.result = loadCircuitFile(path, l.circuit, l.settings, l.state, l.host);
    ASSERT_EQ(l.result.outcome, LoadOutcome::Loaded);
    // The example loads without a single report.
    EXPECT_TRUE(l.host.reports.empty());

    ASSERT_EQ(l.circuit.elementCount(), 3);
    const Element& r = l.circuit.element(1);
    EXPECT_EQ(r.type, Resistor);
    EXPECT_EQ(r.name, "R1");
    EXPECT_EQ(r.terminals, (std::array<GridPos, 4>{makeGridPos(5, 2), makeGridPos(5, 1), 517, 261}));
    EXPECT_EQ(r.params[0], "1000");
    const Element& c = l.circuit.element(2);
    EXPECT_EQ(c.type, Capacitor);
    EXPECT_EQ(c.name, "C1");
    EXPECT_EQ(c.terminals, (std::array<GridPos, 4>{518, 262, 518, 262}));
    EXPECT_EQ(c.params[0], "1E-6");
    const Element& v = l.circuit.element(3);
    EXPECT_EQ(v.type, VoltageSource);
    EXPECT_EQ(v.name, "V1");
    EXPECT_EQ(v.terminals, (std::array<GridPos, 4>{516, 260, 516, 260}));
    EXPECT_EQ(v.params[0], "1");
    EXPECT_EQ(v.params[1], "AC");

    const Settings& s = l.settings;
    EXPECT_EQ(s.language, Language::English);
    EXPECT_EQ(s.frequencyUnit, FrequencyUnit::hertz);
    EXPECT_EQ(s.moduleUnit, ModuleUnit::decibel);
    EXPECT_EQ(s.frequencyAxis, AxisScale::logarithmic);
    EXPECT_TRUE(s.showGrid && s.showPhase && s.showElementNames);
    EXPECT_EQ(s.analysisNode, 1);
    EXPECT_EQ(s.resolution, 10);
    EXPECT_EQ(s.upperGain, 80);
    EXPECT_EQ(s.lowerGain, -80);
    EXPECT_EQ(s.initialFrequency, 0.1);
    EXPECT_EQ(s.finalFrequency, 1e9);
    EXPECT_EQ(s.frequencyStep, 1000);
    EXPECT_EQ(s.specificFrequency, 1000);

    const std::string saved = test::outputPath("files/example.cir");
    // Marked as changed, so the save can be seen to clear the flag.
    l.state.circuitChanged = true;
    ASSERT_EQ(saveCircuitFile(saved, SavedFile::circuit, l.circuit, l.settings, l.state), SaveOutcome::Saved);
    // Byte-for-byte equality means the writer's number formats, spacing, order and line endings
    // all match the fixture.
    EXPECT_EQ(fileBytes(saved), fileBytes(path));
    EXPECT_FALSE(l.state.circuitChanged);
}

// A value near the largest double is written so that it reads back: saving what was read
// gives the same bytes, so no setting falls to 0 on the way.
TEST(CircuitFile, SettingsNearTheLargestDoubleSurviveARoundTrip) {
    for (const char* keyword : {"!F1", "!F2", "!STEP", "!F3", "!A-MAX", "!A-MIN"}) {
        Loaded first;
        // The whole file is this one setting line.
        first.read(std::string(keyword) + " 1.79769313486e308\r\n");
        const std::string once = circuitFileText(first.circuit, first.settings);
        Loaded second;
        second.read(once);
        EXPECT_EQ(circuitFileText(second.circuit, second.settings), once) << keyword;
        // Rounding 1.79769313486 to ten decimals would give 1.7976931349E+308, which is above the
        // largest double. The expected text ends in 348, which reads back as a finite value.
        EXPECT_NE(once.find("1.7976931348E+308"), std::string::npos) << keyword;
    }
}

// A node or resolution far outside its range is kept as read, and written in a form that
// reads back equal rather than in hundreds of digits.
TEST(CircuitFile, AHugeNodeOrResolutionIsWrittenSoItReadsBackEqual) {
    for (const char* line : {"!NO 1e303", "!RES 1e303", "!NO -2.5e20", "!RES 123456789012345678"}) {
        Loaded first;
        first.read(std::string(line) + "\r\n");
        const std::string once = circuitFileText(first.circuit, first.settings);
        Loaded second;
        second.read(once);
        EXPECT_EQ(second.settings.analysisNode, first.settings.analysisNode) << line;
        EXPECT_EQ(second.settings.resolution, first.settings.resolution) << line;
        EXPECT_EQ(circuitFileText(second.circuit, second.settings), once) << line;
        // Written out in full, 1e303 would take over 300 digits on its own, so this bound rules
        // out a plain fixed-point form.
        EXPECT_LT(once.size(), 400u) << line;
    }
}

TEST(CircuitFile, AFileOfQuirksReadsWithEachQuirkKept) {
    Loaded l;
    l.result = loadCircuitFile(test::fixturePath("files/quirks.cir"), l.circuit, l.settings, l.state, l.host);
    EXPECT_EQ(l.result.outcome, LoadOutcome::Loaded);
    // Each entry gives the kind's number, the name and the four terminals, followed after the bar
    // by the parameters.
    EXPECT_EQ(describeAll(l.circuit), (std::vector<std::string>{
                                          "1 R1 517 261 517 261 | 1000",
                                          "3 C1 518 262 518 262 | 1E-6",
                                          "11 V1 516 260 516 260 | 1 ---",
                                          "13 E1 1 2 257 258 | ---",
                                          "6 A1 516 517 772 773 | 1e6 75",
                                          "8 q1 1 2 257 258 | 100 1 0 0",
                                          "25 500 0 3 0 3 |",
                                          "20 + 1 2 257 258 |",
                                          "17 = 9 10 9 10 |",
                                      }));
    ASSERT_EQ(l.host.reports.size(), 3u);
    EXPECT_EQ(l.host.reports[0].line, 6);
    EXPECT_EQ(l.host.reports[1].token, "X9");
    EXPECT_EQ(l.host.reports[2].token, "extra");
    EXPECT_EQ(l.host.reports[2].line, 8);
    EXPECT_TRUE(l.host.reports[2].unknownType);
    EXPECT_EQ(l.settings.language, Language::Portuguese);
    EXPECT_EQ(l.settings.frequencyUnit, FrequencyUnit::radiansPerSecond);
    EXPECT_EQ(l.settings.frequencyAxis, AxisScale::linear);
    EXPECT_FALSE(l.settings.showGrid);
    EXPECT_EQ(l.settings.initialFrequency, 0);
    EXPECT_EQ(l.settings.frequencyStep, -5);
    EXPECT_EQ(l.settings.resolution, 10);   // its value became the element "500"
    EXPECT_EQ(l.settings.analysisNode, 1);  // "!NO" read "!RES" as 0; elements were dropped
}

// Every type, added in reverse order so that the save's sort shows.
Circuit everyType() {
    // Parameter values cycle through these by (type + i) % 4. A type numbered 1, for example, gets
    // values[2], "0", as its first parameter.
    const char* values[] = {"1.5e3", "-2", "0", ".25"};
    Circuit circuit;
    for (auto kind = ElementKinds.rbegin(); kind != ElementKinds.rend(); ++kind) {
        const int type = typeNumber(*kind);
        Element e = newElement(*kind);
        // The name gains one letter, 'a' + type % 26, so type 3 adds 'd'.
        e.name += std::string(1, static_cast<char>('a' + type % 26));
        // Column 3 * type % 120 and row 1 + type give each type its own place. t1 + 1, t1 + 256
        // and t1 + 257 are offered as the other terminals before completeTerminals sets them for
        // the kind.
        const GridPos t1 = makeGridPos(3 * type % 120, 1 + type);
        e.terminals = {t1, static_cast<GridPos>(t1 + 1), static_cast<GridPos>(t1 + 256),
                       static_cast<GridPos>(t1 + 257)};
        completeTerminals(e);
        for (int i = 1; i <= elementType(*kind).paramCount; ++i) {
            const bool signalType = isSignalTypeField(*kind, i);
            // Signal-type fields get AC, in lower case for the current source, so both spellings
            // pass through the file.
            e.params[i - 1] = signalType ? (*kind == CurrentSource ? "ac" : "AC") : values[(type + i) % 4];
        }
        circuit.append(e);
    }
    return circuit;
}

Settings unusualSettings() {
    // Every value here differs from the defaults, which are the example file's settings, so a
    // setting the file drops cannot pass by matching its default.
    return Settings{.frequencyUnit = FrequencyUnit::radiansPerSecond,
                    .frequencyAxis = AxisScale::linear,
                    .moduleUnit = ModuleUnit::volt,
                    .showGrid = false,
                    .showElementNames = false,
                    .showPhase = false,
                    .initialFrequency = 12.5,
                    .finalFrequency = 3.75e6,
                    .frequencyStep = 0.001,
                    .specificFrequency = -7,
                    .upperGain = 1e-20,
                    .lowerGain = -123456.78901,
                    .analysisNode = 12,
                    .resolution = 99,
                    .language = Language::Portuguese};
}

std::string saveAndReload(Loaded& into, Circuit& circuit, const Settings& settings, ProgramState& state) {
    // The text is read straight back without touching the disk, and the load must end with no
    // reports.
    const std::string text = *savedFileText(SavedFile::circuit, circuit, settings, state);
    into.read(text);
    EXPECT_EQ(into.result.outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(into.host.reports.empty());
    return text;
}

TEST(CircuitFile, SavingLoadingAndSavingAgainLosesNothing) {
    Circuit circuit = everyType();
    const Settings settings = unusualSettings();
    ProgramState state;
    Loaded first, second;
    const std::string w1 = saveAndReload(first, circuit, settings, state);
    // 29 element lines plus the 15 settings lines.
    EXPECT_EQ(lines(w1).size(), 29u + 15u);
    EXPECT_EQ(test::settingsFields(first.settings), test::settingsFields(settings));
    // The save sorted the Circuit; the file gives that order back, and types 15 and 16
    // come back as 13 and 14, whose code letters they share.
    ASSERT_EQ(first.circuit.elementCount(), 29);
    for (int i = 1; i <= 29; ++i) {
        Element expected = circuit.element(i);
        if (expected.type == Ccvs) expected.type = Vcvs;
        if (expected.type == Cccs) expected.type = Vccs;
        // The loaded elements carry no nodes, so the expected element's nodes are cleared before
        // comparing.
        expected.nodes = {};
        EXPECT_EQ(first.circuit.element(i), expected) << i;
    }

    const std::string w2 = saveAndReload(second, first.circuit, first.settings, first.state);
    const std::string w3 = *savedFileText(SavedFile::circuit, second.circuit, second.settings, second.state);
    // The second sort orders the former 15 and 16 among the 13 and 14: the same lines,
    // in another order, and from then on the same bytes.
    std::vector<std::string> linesOfW1 = lines(w1), linesOfW2 = lines(w2);
    std::sort(linesOfW1.begin(), linesOfW1.end());
    std::sort(linesOfW2.begin(), linesOfW2.end());
    EXPECT_EQ(linesOfW1, linesOfW2);
    // w1 and w2 hold the same lines in a different order, so the texts differ while their sorted
    // lines match.
    EXPECT_NE(w1, w2);
    // Once no type 15 or 16 is left, a further save and load changes nothing.
    EXPECT_EQ(w2, w3);
}

// Types 15 and 16 read back as the 13 and 14 whose letters they share.
Circuit everyTypeThatReadsBackAsItself() {
    Circuit circuit = everyType();
    std::erase_if(circuit.elements(), [](const Element& e) { return e.type == Ccvs || e.type == Cccs; });
    return circuit;
}

TEST(CircuitFile, ACircuitWithoutTypes15And16ComesBackIdentical) {
    Circuit circuit = everyTypeThatReadsBackAsItself();
    Settings settings = unusualSettings();
    ProgramState state;
    Loaded reloaded;
    const std::string w1 = saveAndReload(reloaded, circuit, settings, state);
    // One save, load and save gives the first text back exactly.
    EXPECT_EQ(*savedFileText(SavedFile::circuit, reloaded.circuit, reloaded.settings, reloaded.state), w1);
}

// The choice of what is plotted follows the fifteen lines, one token a line, and only
// when it is not the voltage and its phase; it reads back and saves the same bytes.
TEST(CircuitFile, TheQuantityTokensFollowTheFifteenLinesAndReadBack) {
    struct Case {
        // Sets the plotted quantity on default Settings. tokens is what must follow the fifteen
        // settings lines.
        void (*choose)(Settings&);
        std::string tokens;
    };
    // The reference node 1e20 comes out as its 21 integer digits. Impedance with continuous phase
    // writes two tokens, the quantity first.
    const Case cases[] = {
        {[](Settings&) {}, ""},
        {[](Settings& s) { s.quantity = PlotQuantity::ratio, s.referenceNode = 12; }, "!REF=12\r\n"},
        {[](Settings& s) { s.quantity = PlotQuantity::ratio, s.referenceNode = 1e20; },
         "!REF=100000000000000000000\r\n"},
        {[](Settings& s) { s.quantity = PlotQuantity::impedance, s.phaseGraph = PhaseGraph::continuousPhase; },
         "!IMPEDANCE\r\n!PHASE=CONT\r\n"},
        {[](Settings& s) { s.phaseGraph = PhaseGraph::groupDelay; }, "!PHASE=DELAY\r\n"},
    };
    for (const Case& c : cases) {
        Circuit circuit = everyTypeThatReadsBackAsItself();
        Settings settings;
        c.choose(settings);
        ProgramState state;
        Loaded reloaded;
        const std::string text = saveAndReload(reloaded, circuit, settings, state);
        // With default frequencies the fifteenth line is !F3 at 1000, so the tokens must come
        // straight after it and end the file.
        EXPECT_TRUE(text.ends_with("!F3  1.0000000000E+03\r\n" + c.tokens)) << c.tokens;
        // settingsFields compares every field, so the quantity, the reference node and the phase
        // graph must all come back.
        EXPECT_EQ(test::settingsFields(reloaded.settings), test::settingsFields(settings)) << c.tokens;
        EXPECT_EQ(*savedFileText(SavedFile::circuit, reloaded.circuit, reloaded.settings, reloaded.state), text);
    }
}

TEST(CircuitFile, AnEmptyCircuitSavesTheFifteenSettingsLinesOnly) {
    Circuit circuit;
    Settings settings;
    ProgramState state;
    const std::string text = *savedFileText(SavedFile::circuit, circuit, settings, state);
    const std::string example = fileBytes(test::fixturePath("files/example.cir"));
    // The example's text from its !Idioma line onward is its settings block, so default Settings
    // with no elements write exactly those lines.
    EXPECT_EQ(text, example.substr(example.find("!Idioma")));
}

}  // namespace
}  // namespace tirenka
