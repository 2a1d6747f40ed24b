// Settings lines: each keyword, exact matching on 9 characters, values that are no
// numbers, and the settings the program cannot use.
#include <gtest/gtest.h>

#include <string>
#include <sstream>
#include <tuple>

#include "files/circuit_reader.h"
#include "files/load_helpers.h"

namespace tirenka {
namespace {

using test::Loaded;

// Used as before or expected by cases that start from, or expect, the settings unchanged.
void noChange(Settings&) {}

// before prepares the settings the load starts from. expected is applied to a copy of those
// prepared settings and gives what the load must leave. bytes is the whole file.
struct SettingsCase {
    const char* what;
    void (*before)(Settings&);
    std::string bytes;
    void (*expected)(Settings&);  // applied to the settings as they were before
};

// Lets gtest name a failing case by its what text instead of printing the bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.what; }

class SettingsLines : public ::testing::TestWithParam<SettingsCase> {};

// Every case holds only settings lines, so the load must succeed and create no element.
TEST_P(SettingsLines, SetWhatTheKeywordNames) {
    const SettingsCase& c = GetParam();
    Loaded l;
    c.before(l.settings);
    // The copy is taken after before runs, so each expected function only states what the file
    // changes.
    Settings expected = l.settings;
    c.expected(expected);
    l.read(c.bytes);
    EXPECT_EQ(l.result.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(test::settingsFields(l.settings), test::settingsFields(expected));
    EXPECT_EQ(l.circuit.elementCount(), 0);
}

void portuguese(Settings& s) { s.language = Language::Portuguese; }
void radians(Settings& s) { s.frequencyUnit = FrequencyUnit::radiansPerSecond; }
void volts(Settings& s) { s.moduleUnit = ModuleUnit::volt; }
void linear(Settings& s) { s.frequencyAxis = AxisScale::linear; }

// Case names come from what. Worked values follow. "!Idioma 257" gives Portuguese, as "!Idioma 1"
// does. "!RES 0" and "!RES x" clamp to 1, and "!RES 500" clamps to 99. "!F1 0" followed by "!LG"
// raises the start to 1e-6, but an "!F1 0" read after "!LG" stays 0, so line order matters. "!F1
// abc" and a bare "!STEP" read as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLines,
    ::testing::Values(
        SettingsCase{"allFifteen", noChange,
                     "!Idioma 1\r\n!RAD/S\r\n!VOLT\r\n!LN\r\n!GRID-OFF\r\n!FASE-OFF\r\n!ELEM-OFF\r\n!NO  3\r\n"
                     "!RES 25\r\n!A-MAX  1.2000000000E+01\r\n!A-MIN -1.2000000000E+01\r\n!F1  2.5000000000E+00\r\n"
                     "!F2  1.0000000000E+06\r\n!STEP  7.0000000000E+00\r\n!F3  5.0000000000E+01\r\n",
                     [](Settings& s) {
                         // The whole Settings is replaced, so every field this list leaves out
                         // must be at its default after the load. This also checks that the
                         // fifteen lines touch nothing else.
                         s = Settings{.frequencyUnit = FrequencyUnit::radiansPerSecond,
                                      .frequencyAxis = AxisScale::linear,
                                      .moduleUnit = ModuleUnit::volt,
                                      .showGrid = false,
                                      .showElementNames = false,
                                      .showPhase = false,
                                      .initialFrequency = 2.5,
                                      .finalFrequency = 1e6,
                                      .frequencyStep = 7,
                                      .specificFrequency = 50,
                                      .upperGain = 12,
                                      .lowerGain = -12,
                                      .analysisNode = 3,
                                      .resolution = 25,
                                      .language = Language::Portuguese};
                     }},
        SettingsCase{"choicesBackToTheirFirstValue", [](Settings& s) {
                         // Each choice starts away from its default. The expected result is
                         // Settings{}, so each keyword in the file must restore that default
                         // value.
                         radians(s);
                         volts(s);
                         linear(s);
                         s.showGrid = s.showPhase = s.showElementNames = false;
                     },
                     "!HZ\r\n!dB\r\n!LG\r\n!GRID-ON\r\n!FASE-ON\r\n!ELEM-ON", [](Settings& s) { s = Settings{}; }},
        SettingsCase{"keywordJudgedOnNineCharacters", noChange, "!GRID-OFFXYZ\r\n!FASE-OFF!!",
                     [](Settings& s) { s.showGrid = s.showPhase = false; }},
        SettingsCase{"shorterKeywordMustEndTheToken", noChange, "!RAD/S\r\n!HZabc\r\n!GRID-OFF\r\n!GRID-ONX",
                     [](Settings& s) {
                         // "!HZabc" does not match "!HZ" because the token goes on past the
                         // keyword, so radians stays. "!GRID-ONX" is ignored for the same reason,
                         // so the grid stays off from the line before it.
                         radians(s);
                         s.showGrid = false;
                     }},
        SettingsCase{"letterCaseMatters", noChange, "!VOLT\r\n!db\r\n!DB\r\n!rad/s\r\n!IDIOMA", volts},
        // Units and axis shown before the load give way to the start ones.
        SettingsCase{"unitsNotNamedAreTheStartOnes", [](Settings& s) {
                         // The file names no unit or axis, yet the expected result resets all
                         // three. Reading starts from hertz, decibel and logarithmic, whatever was
                         // shown before.
                         radians(s);
                         volts(s);
                         linear(s);
                     }, "!GRID-OFF",
                     [](Settings& s) {
                         s.frequencyUnit = FrequencyUnit::hertz;
                         s.moduleUnit = ModuleUnit::decibel;
                         s.frequencyAxis = AxisScale::logarithmic;
                         s.showGrid = false;
                     }},
        SettingsCase{"languageOneOrTwo", noChange, "!Idioma 1", portuguese},
        SettingsCase{"languageOtherReadsAsEnglish", portuguese, "!Idioma 7", [](Settings& s) { s.language = Language::English; }},
        SettingsCase{"languageLowByte", noChange, "!Idioma 257", portuguese},
        SettingsCase{"languageNotANumber", portuguese, "!Idioma 1.0", [](Settings& s) { s.language = Language::English; }},
        SettingsCase{"valueNotANumberIsZero", noChange, "!F1 abc\r\n!A-MAX 1k\r\n!STEP",
                     [](Settings& s) { s.initialFrequency = s.upperGain = s.frequencyStep = 0; }},
        SettingsCase{"valuesStoredUnchecked", noChange, "!F1 5\r\n!F2 1\r\n!STEP -3\r\n!NO 99\r\n!A-MIN 100",
                     [](Settings& s) {
                         // Values go in as written: a start above the end, a negative step and a
                         // lower gain above the upper one are all kept.
                         s.initialFrequency = 5, s.finalFrequency = 1, s.frequencyStep = -3;
                         s.analysisNode = 99, s.lowerGain = 100;
                     }},
        SettingsCase{"resolutionKeptInRange", noChange, "!RES 0", [](Settings& s) { s.resolution = 1; }},
        SettingsCase{"resolutionKeptBelow100", noChange, "!RES 500", [](Settings& s) { s.resolution = 99; }},
        SettingsCase{"resolutionNotANumber", noChange, "!RES x", [](Settings& s) { s.resolution = 1; }},
        SettingsCase{"logarithmicAxisNeverStartsAtZero", linear, "!F1 0\r\n!LG",
                     [](Settings& s) { s.frequencyAxis = AxisScale::logarithmic, s.initialFrequency = 1e-6; }},
        SettingsCase{"logarithmicKeepsANonzeroStart", linear, "!F1 0.5\r\n!LG\r\n!F1 0",
                     [](Settings& s) { s.frequencyAxis = AxisScale::logarithmic, s.initialFrequency = 0; }},
        SettingsCase{"ratioAndGroupDelay", noChange, "!REF=3\r\n!PHASE=DELAY",
                     [](Settings& s) {
                         // "!REF=" selects the ratio, and the number after "=" becomes the
                         // reference node.
                         s.quantity = PlotQuantity::ratio, s.referenceNode = 3;
                         s.phaseGraph = PhaseGraph::groupDelay;
                     }},
        SettingsCase{"impedanceAndContinuousPhase", noChange, "!IMPEDANCE\r\n!PHASE=CONT",
                     [](Settings& s) {
                         s.quantity = PlotQuantity::impedance;
                         s.phaseGraph = PhaseGraph::continuousPhase;
                     }},
        // Longer than the nine characters other keywords are judged on: judged whole.
        SettingsCase{"quantityTokensJudgedWhole", noChange, "!IMPEDANCEX\r\n!PHASE=CONTINUOUS\r\n!PHASE=DEL\r\n!GRID-ON",
                     noChange},
        SettingsCase{"referenceNotANumberIsZero", noChange, "!REF=x",
                     [](Settings& s) { s.quantity = PlotQuantity::ratio, s.referenceNode = 0; }},
        // A file without the tokens shows the voltage and its phase, whatever was shown.
        SettingsCase{"quantityNotNamedIsTheVoltage",
                     [](Settings& s) {
                         // These start away from the voltage and phase, so the reset is visible.
                         s.quantity = PlotQuantity::impedance;
                         s.phaseGraph = PhaseGraph::groupDelay;
                     },
                     "!GRID-OFF",
                     [](Settings& s) {
                         // A file without quantity or phase tokens brings back voltage and phase.
                         s.quantity = PlotQuantity::voltage;
                         s.phaseGraph = PhaseGraph::phase;
                         s.showGrid = false;
                     }},
        SettingsCase{"analysisNodeStartsAtOne", [](Settings& s) { s.analysisNode = 4; }, "!F3 1",
                     [](Settings& s) { s.analysisNode = 1, s.specificFrequency = 1; }}),
    [](const auto& info) { return std::string(info.param.what); });

// The three unit and axis keywords reach the host's select methods once each, in file order.
// GRID-OFF goes straight into the settings.
TEST(SettingsLines, ToolbarKeywordsGoThroughTheHost) {
    // Records each select call as a short tag. The RecordingHost constructor is inherited, so it
    // takes the same settings and state.
    struct Choices : test::RecordingHost {
        using RecordingHost::RecordingHost;
        void selectFrequencyUnit(FrequencyUnit u) override { seen += u == FrequencyUnit::hertz ? "Hz;" : "Rd;"; }
        void selectModuleUnit(ModuleUnit u) override { seen += u == ModuleUnit::decibel ? "dB;" : "Vt;"; }
        void selectFrequencyAxis(AxisScale a) override { seen += a == AxisScale::linear ? "Ln;" : "Lg;"; }
        std::string seen;
    };
    Settings settings;
    ProgramState state;
    Choices host(settings, state);
    Circuit circuit;
    const FileBytes file{"!LN\r\n!RAD/S\r\n!VOLT\r\n!GRID-OFF\r\n!dB\r\n!HZ\r\n!LG\r\n"};
    // The reader is built directly, not through Loaded, so that this recording host receives the
    // calls.
    CircuitReader(file, circuit, settings, state, host).read();
    EXPECT_EQ(host.seen, "Ln;Rd;Vt;dB;Hz;Lg;");
    EXPECT_FALSE(settings.showGrid);
}

// Choosing a frequency unit or axis clears state.resultsValid whatever value is chosen. Choosing
// the module unit leaves it set.
TEST(SettingsReadHost, UnitAndAxisMakeTheResultsOutOfDateTheModuleUnitDoesNot) {
    struct Case {
        void (*select)(SettingsReadHost&);
        bool stillValid;
    };
    const Case cases[] = {
        {[](SettingsReadHost& h) { h.selectFrequencyUnit(FrequencyUnit::hertz); }, false},
        {[](SettingsReadHost& h) { h.selectFrequencyUnit(FrequencyUnit::radiansPerSecond); }, false},
        {[](SettingsReadHost& h) { h.selectFrequencyAxis(AxisScale::logarithmic); }, false},
        {[](SettingsReadHost& h) { h.selectFrequencyAxis(AxisScale::linear); }, false},
        {[](SettingsReadHost& h) { h.selectModuleUnit(ModuleUnit::volt); }, true},
    };
    for (const Case& c : cases) {
        Settings settings;
        ProgramState state;
        // Starts valid, so a call that clears the flag shows up.
        state.resultsValid = true;
        test::RecordingHost host(settings, state);
        c.select(host);
        // Streams the index of the failing case.
        EXPECT_EQ(state.resultsValid, c.stillValid) << &c - cases;
    }
}

}  // namespace
}  // namespace tirenka
