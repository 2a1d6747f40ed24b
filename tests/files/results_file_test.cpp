// The results file: its bytes, the linear stepping, the stop, and what the table holds
// when the analysis cannot give a point.
#include "files/results_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text_to_real.h"
#include "files/file_bytes.h"
#include "files/load_helpers.h"
#include "files/results_lines.h"
#include "analysis/decibels.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::Loaded;

// A 1 V source at node 1 (grid 257), ground at grid 259; node 2 is grid 258.
const std::string Source = "V1  257  259  1  AC\r\n=  515  259\r\n";
// Two equal resistors halve the 1 V source at node 2, a module of 0.5.
const std::string Divider = Source + "R1  257  258  1000\r\nR2  258  259  1000\r\n!NO 2\r\n";
// 1000 ohm and 1 uF, so RC is 1e-3 s.
const std::string LowPass = Source + "R1  257  258  1000\r\nC1  258  259  1E-6\r\n!NO 2\r\n";
// Node 2 hangs on a capacitor alone: it floats at 0 Hz only.
const std::string FloatingAtZero = Source + "C1  257  258  1E-6\r\n!NO 2\r\n";
// Node 2 lies on a resistor to ground and nothing else: zero volts.
const std::string DeadNode = Source + "R1  257  259  1000\r\nR2  258  259  1000\r\n!NO 2\r\n";
// D = (L1 L2 - M^2) omega^2 vanishes at 0 Hz only.
const std::string Transformer = Source + "N1  257  259  258  259  1  1  0.5\r\nR1  258  259  1000\r\n!NO 2\r\n";
// A gyrator whose parameter is 0.
const std::string ZeroGyrator = Source + "Y1  257  259  258  259  0\r\nR1  258  259  1000\r\n!NO 2\r\n";
// No ground element.
const std::string NoGround = "V1  257  259  1  AC\r\nR1  257  259  1000\r\n";

// 0, 5 and 10 Hz: three points.
const std::string ZeroToTenByFive = "!F1 0\r\n!F2 10\r\n!STEP 5\r\n";

// Six columns of 20 characters each, 120 in all.
const std::string EnglishHertzHeader =
    "Frequency Hz        Phase               Module              Real                Imaginary           Decibel"
    "             ";

// 40 nodes: twenty resistors that touch nothing.
std::string twentyLooseResistors() {
    // Each resistor takes two grid positions no other one uses, so 20 resistors give 40 nodes, two
    // over the 38 the netlist tests accept.
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "R" + std::to_string(i) + "  " + std::to_string(1280 + 2 * i) + "  " + std::to_string(1281 + 2 * i) +
                "  1\r\n";
    return text;
}

// The outcome, the bytes written and the number of writes.
struct Table {
    ResultsOutcome outcome;
    std::string bytes;
    int writes = 0;
};

// The sink keeps every write and always succeeds; "T" is the title line.
Table resultsOf(Loaded& l, const ResultsProgressCallback& progress = {}) {
    Table t;
    const ResultsSink sink = [&t](std::string_view bytes) {
        t.bytes += bytes;
        ++t.writes;
        return true;
    };
    t.outcome = writeResults(sink, "T", l.circuit, l.settings, l.state, progress);
    return t;
}

// Reads the circuit text into a fresh state first.
Table resultsOf(const std::string& circuitText, const ResultsProgressCallback& progress = {}) {
    Loaded l;
    l.read(circuitText);
    return resultsOf(l, progress);
}

// Splits at each CR LF and checks that nothing follows the last one.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
    return lines;
}

// Between the header and the empty line before the last.
std::vector<std::string> dataLines(const std::string& bytes) {
    const std::vector<std::string> lines = linesOf(bytes);
    if (lines.size() < 5) return {};
    return {lines.begin() + 3, lines.end() - 2};
}

// Column k starts at 20 k; its number fills the first 17 characters, and the last column has no
// padding after it.
std::vector<double> column(const std::string& bytes, int index) {
    std::vector<double> values;
    for (const std::string& line : dataLines(bytes)) values.push_back(textToReal(line.substr(index * 20, 17)).value);
    return values;
}

std::vector<double> frequencies(const std::string& bytes) { return column(bytes, 0); }

TEST(ResultsFile, ADividerFromZeroToTenByFiveIsExactlyThreePoints) {
    const Table t = resultsOf(Divider + ZeroToTenByFive);
    // Phase 0, module 0.5, real 0.5, imaginary 0, and 20 log10 0.5 = -6.0206 dB.
    const std::string half = "    0.0000000000E+00    5.0000000000E-01    5.0000000000E-01    0.0000000000E+00   "
                             "-6.0205999133E+00\r\n";
    EXPECT_EQ(t.bytes, "T\r\n\r\n" + EnglishHertzHeader + "\r\n" +    //
                           " 0.0000000000E+00" + half +                 //
                           " 5.0000000000E+00" + half +                 //
                           " 1.0000000000E+01" + half + "\r\nEnd\r\n");
    EXPECT_EQ(t.outcome.status, ResultsStatus::written);
    EXPECT_FALSE(t.outcome.tooManyNodes || t.outcome.nodesChanged);
    EXPECT_EQ(t.outcome.singularPoints, 0);
}

TEST(ResultsFile, ADataLineIsSixColumnsOfTwentyCharacters) {
    NodeResponse r{.module = 0.25, .phase = -90, .re = 0, .im = -0.25};
    const std::string line = resultsDataLine(1000, r);
    // 5 x 20 + 17 = 117 characters.
    EXPECT_EQ(line.size(), 117u);
    EXPECT_EQ(line.substr(0, 20), " 1.0000000000E+03   ");
    // 20 log10 0.25 = -12.0412 dB.
    EXPECT_EQ(line, " 1.0000000000E+03   -9.0000000000E+01    2.5000000000E-01    0.0000000000E+00   "
                    "-2.5000000000E-01   -1.2041199827E+01");
}

// With the group delay chosen each line gains it as a seventh column, RC / (1 + (omega
// RC)^2) for the low-pass; the six columns before it are those of the plain table.
TEST(ResultsFile, TheGroupDelayIsASeventhColumn) {
    const Table plain = resultsOf(LowPass + ZeroToTenByFive);
    const Table withDelay = resultsOf(LowPass + ZeroToTenByFive + "!PHASE=DELAY\r\n");
    EXPECT_EQ(linesOf(withDelay.bytes)[2], EnglishHertzHeader + "Delay (s)           ");
    const std::vector<std::string> lines = dataLines(withDelay.bytes), plainLines = dataLines(plain.bytes);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<double> f = frequencies(withDelay.bytes), delay = column(withDelay.bytes, 6);
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].size(), 137u);
        EXPECT_EQ(lines[k].substr(0, 117), plainLines[k]);
        // omega RC = 2 pi f x 1e-3 for the 1000 ohm, 1 uF low-pass.
        const double omegaRc = 2 * M_PI * f[k] * 1e-3;
        EXPECT_NEAR(delay[k], 1e-3 / (1 + omegaRc * omegaRc), 1e-13);
    }
}

// The ratio to a node the circuit does not have gives no point: the caller says
// "Invalid data".
TEST(ResultsFile, ARatioToNoNodeOfTheCircuitHasNoPoint) {
    // Node 5 does not exist, so no data line is written, but the table is still ended.
    const Table t = resultsOf(LowPass + ZeroToTenByFive + "!REF=5\r\n");
    EXPECT_TRUE(t.outcome.referenceMissing);
    EXPECT_TRUE(dataLines(t.bytes).empty());
    EXPECT_TRUE(t.bytes.ends_with("\r\nEnd\r\n"));
    const Table ratio = resultsOf(LowPass + ZeroToTenByFive + "!REF=1\r\n");
    EXPECT_FALSE(ratio.outcome.referenceMissing);
    // Node 1 is the source's, at 1 V, so the ratio to it leaves the module as it is.
    EXPECT_EQ(column(ratio.bytes, 2), column(resultsOf(LowPass + ZeroToTenByFive).bytes, 2));
}

struct HeaderCase {
    Language language;
    FrequencyUnit unit;
    std::string header;  // code page 860
    std::string end;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << "language " << static_cast<int>(c.language) << (c.unit == FrequencyUnit::hertz ? " Hz" : " rad/s");
}

class ResultsHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ResultsHeader, FollowsTheLanguageAndTheUnit) {
    const HeaderCase& c = GetParam();
    Settings s;
    s.language = c.language;
    s.frequencyUnit = c.unit;
    EXPECT_EQ(resultsHeaderLine(s), c.header);
    // Every header is 120 characters, whatever the language.
    EXPECT_EQ(resultsHeaderLine(s).size(), 120u);
    EXPECT_EQ(resultsEndLine(c.language), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsHeader,
    ::testing::Values(
        HeaderCase{Language::English, FrequencyUnit::hertz, EnglishHertzHeader, "End"},
        HeaderCase{Language::English, FrequencyUnit::radiansPerSecond,
                   "Frequency rad/s     Phase               Module              Real                Imaginary       "
                   "    Decibel             ",
                   "End"},
        HeaderCase{Language::Portuguese, FrequencyUnit::hertz,
                   "Frequ\x88ncia Hz       Fase                M\xA2" "dulo              Real                "
                   "Imagin\xA0rio          Decibel             ",
                   "Fim"},
        HeaderCase{Language::Portuguese, FrequencyUnit::radiansPerSecond,
                   "Frequ\x88ncia rad/s    Fase                M\xA2" "dulo              Real                "
                   "Imagin\xA0rio          Decibel             ",
                   "Fim"}));

TEST(ResultsFile, TheWholeFileFollowsTheCircuitsLanguage) {
    // Language 1 is the Portuguese one, from the circuit's own setting line.
    const Table t = resultsOf(Divider + ZeroToTenByFive + "!Idioma 1\r\n");
    const std::vector<std::string> lines = linesOf(t.bytes);
    // The title, the empty line, the header, three data lines, the empty line and the end line.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2].substr(0, 13), "Frequ\x88ncia Hz");
    EXPECT_EQ(lines[7], "Fim");
}

struct SteppingCase {
    const char* what;
    std::string settings;
    std::vector<double> frequencies;
};

void PrintTo(const SteppingCase& c, std::ostream* os) { *os << c.what; }

class ResultsStepping : public ::testing::TestWithParam<SteppingCase> {};

TEST_P(ResultsStepping, StepsLinearlyFromF1AndNeverPassesF2) {
    const SteppingCase& c = GetParam();
    // Only the frequency column is compared; the divider's module is the same at every point.
    EXPECT_EQ(frequencies(resultsOf(Divider + c.settings).bytes), c.frequencies);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsStepping,
    ::testing::Values(SteppingCase{"exactMultiple", ZeroToTenByFive, {0, 5, 10}},
                      SteppingCase{"notAMultiple", "!F1 0\r\n!F2 12\r\n!STEP 5\r\n", {0, 5, 10}},
                      SteppingCase{"stepBeyondF2", "!F1 3\r\n!F2 4\r\n!STEP 5\r\n", {3}},
                      SteppingCase{"logarithmicAxis", "!LG\r\n!F1 100\r\n!F2 400\r\n!STEP 100\r\n",
                                   {100, 200, 300, 400}},
                      SteppingCase{"negativeStart", "!F1 -2\r\n!F2 2\r\n!STEP 2\r\n", {-2, 0, 2}},
                      // 7 x 0.1 lies just above 0.7, although 0.1 added up seven times does not.
                      SteppingCase{"fromKEachTime", "!F1 0\r\n!F2 0.7\r\n!STEP 0.1\r\n",
                                   {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}}));

TEST(ResultsFile, TheAxisScaleDoesNotChangeTheTable) {
    const std::string sweep = "!F1 100\r\n!F2 1000\r\n!STEP 300\r\n";
    // The axis scale changes not a byte of the table.
    EXPECT_EQ(resultsOf(LowPass + "!LG\r\n" + sweep).bytes, resultsOf(LowPass + "!LN\r\n" + sweep).bytes);
}

TEST(ResultsFile, RadiansPerSecondAreWrittenAsTheyAreAndSolvedAsOmega) {
    // 1000 rad/s with RC = 1e-3 gives omega RC = 1, and the step of 1 passes F2 after one point.
    const Table t = resultsOf(LowPass + "!RAD/S\r\n!F1 1000\r\n!F2 1000.5\r\n!STEP 1\r\n");
    EXPECT_EQ(dataLines(t.bytes),
              std::vector<std::string>{" 1.0000000000E+03   -4.5000000000E+01    7.0710678119E-01    5.0000000000E-01"
                                       "   -5.0000000000E-01   -3.0102999566E+00"});
    EXPECT_EQ(linesOf(t.bytes)[2].substr(0, 20), "Frequency rad/s     ");
}

TEST(ResultsFile, AZeroModuleHasTheFixedDecibelValue) {
    // A zero module is given this fixed value, not minus infinity.
    EXPECT_EQ(moduleDecibels(0), 1.05e-6);
    // Node 2 carries no current through R2, so its module is zero at every point.
    EXPECT_EQ(column(resultsOf(DeadNode + ZeroToTenByFive).bytes, 5), (std::vector<double>{1.05e-6, 1.05e-6, 1.05e-6}));
    EXPECT_EQ(column(resultsOf(DeadNode + ZeroToTenByFive).bytes, 2), (std::vector<double>{0, 0, 0}));
}

TEST(ResultsFile, ProgressComesAfterEveryPointAndNeverShowsMoreThan99) {
    std::vector<ResultsProgress> seen;
    const Table t = resultsOf(Divider + ZeroToTenByFive, [&seen](const ResultsProgress& p) {
        seen.push_back(p);
        return true;
    });
    // One call after each of the three points.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].pointsDone, 1);
    // pointsDone counts from 1.
    EXPECT_EQ(seen[0].percent, 50);
    EXPECT_EQ(seen[1].percent, 99);  // 100 would show
    EXPECT_EQ(seen[2].pointsDone, 3);
    // Still 99 after the last point.
    EXPECT_EQ(seen[2].percent, 99);
    EXPECT_EQ(t.outcome.status, ResultsStatus::written);
}

TEST(ResultsFile, AStopEndsTheSweepButCompletesTheTable) {
    // The callback answers false after the second point, so 10 Hz is never solved.
    const Table t = resultsOf(Divider + ZeroToTenByFive, [](const ResultsProgress& p) { return p.pointsDone < 2; });
    EXPECT_EQ(frequencies(t.bytes), (std::vector<double>{0, 5}));
    EXPECT_EQ(t.bytes.substr(t.bytes.size() - 7), "\r\nEnd\r\n");
    EXPECT_EQ(t.outcome.status, ResultsStatus::stopped);
    // The stop came from the callback, not from the analysis.
    EXPECT_TRUE(t.outcome.analysis.solved());
}

TEST(ResultsFile, ASingularPointHasNoLineAndTheSweepGoesOn) {
    Loaded l;
    l.read(FloatingAtZero + ZeroToTenByFive);
    const Table t = resultsOf(l);
    // 0 Hz is singular and left out, and the sweep goes on to 5 and 10.
    EXPECT_EQ(frequencies(t.bytes), (std::vector<double>{5, 10}));
    // With the capacitor alone, node 2 follows node 1: module 1.
    EXPECT_EQ(column(t.bytes, 2), (std::vector<double>{1, 1}));
    EXPECT_EQ(t.outcome.status, ResultsStatus::written);
    EXPECT_EQ(t.outcome.singularPoints, 1);
    EXPECT_EQ(t.outcome.firstSingularFrequency, 0);
    EXPECT_FALSE(l.state.singularSystem);  // the last point was solved
}

// Its connections make it singular at every frequency: the sweep stops at the first
// point with the cause, rather than going through points that cannot solve.
TEST(ResultsFile, ACircuitSingularEverywhereGivesAnEmptyTableAndItsCause) {
    Loaded l;
    l.read(NoGround + ZeroToTenByFive);
    const Table t = resultsOf(l);
    // The header and the end only, with the empty line before the end.
    EXPECT_EQ(t.bytes, "T\r\n\r\n" + EnglishHertzHeader + "\r\n\r\nEnd\r\n");
    EXPECT_EQ(t.outcome.status, ResultsStatus::stopped);
    EXPECT_EQ(t.outcome.analysis.status, AnalysisStatus::noGround);
    EXPECT_EQ(t.outcome.singularPoints, 0);
}

TEST(ResultsFile, TooManyNodesGiveTheHeaderAndTheEndOnly) {
    Loaded l;
    l.read(twentyLooseResistors() + ZeroToTenByFive);
    // Too many nodes still give the header and the end line, and the status is written.
    const Table t = resultsOf(l);
    EXPECT_EQ(t.bytes, "T\r\n\r\n" + EnglishHertzHeader + "\r\n\r\nEnd\r\n");
    EXPECT_TRUE(t.outcome.tooManyNodes);
    EXPECT_TRUE(l.state.tooManyNodes);
    EXPECT_EQ(t.outcome.status, ResultsStatus::written);
}

struct StoppingCase {
    const char* what;
    std::string circuit;
    AnalysisStatus status;
    const char* element;
    std::vector<double> frequencies;  // written before the stop
};

void PrintTo(const StoppingCase& c, std::ostream* os) { *os << c.what; }

class ResultsAnalysisStop : public ::testing::TestWithParam<StoppingCase> {};

TEST_P(ResultsAnalysisStop, StopsAtThePointAndNamesTheElement) {
    const StoppingCase& c = GetParam();
    // Points -5, 0 and 5.
    const Table t = resultsOf(c.circuit + "!F1 -5\r\n!F2 5\r\n!STEP 5\r\n");
    // The transformer fails at 0 Hz, so only -5 is written; the other cases stop at the first
    // point.
    EXPECT_EQ(frequencies(t.bytes), c.frequencies);
    EXPECT_EQ(t.bytes.substr(t.bytes.size() - 7), "\r\nEnd\r\n");
    EXPECT_EQ(t.outcome.status, ResultsStatus::stopped);
    EXPECT_EQ(t.outcome.analysis.status, c.status);
    EXPECT_EQ(t.outcome.analysis.elementName, c.element);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsAnalysisStop,
    ::testing::Values(StoppingCase{"transformerAtZeroHertz", Transformer, AnalysisStatus::invalidTransformer, "N1",
                                   {-5}},
                      StoppingCase{"gyratorOfZeroOhm", ZeroGyrator, AnalysisStatus::invalidParameter, "Y1", {}},
                      StoppingCase{"noSource", "R1  257  259  1000\r\n=  515  259\r\n", AnalysisStatus::noSource,
                                   "", {}},
                      StoppingCase{"sourceShortedByAZeroResistor",
                                   Source + "R1  257  259  0\r\nR2  257  258  1\r\n!NO 2\r\n",
                                   AnalysisStatus::shortedSource, "V1", {}}));

class ResultsRefused : public ::testing::TestWithParam<std::string> {};

TEST_P(ResultsRefused, SettingsThatGiveNoSweepWriteNothing) {
    // A step of 0 or below, or an F2 not above F1, gives no sweep.
    const Table t = resultsOf(Divider + GetParam());
    EXPECT_EQ(t.outcome.status, ResultsStatus::refused);
    // Nothing at all reaches the sink, not even the title.
    EXPECT_EQ(t.writes, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsRefused,
                         ::testing::Values("!F1 0\r\n!F2 10\r\n!STEP 0\r\n", "!F1 0\r\n!F2 10\r\n!STEP -5\r\n",
                                           "!F1 10\r\n!F2 10\r\n!STEP 5\r\n", "!F1 20\r\n!F2 10\r\n!STEP 5\r\n"));

struct NodeCase {
    const char* setting;
    bool changed;
    double module;  // node 1 is the source's, node 2 the divider's middle
};

void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.setting; }

class ResultsAnalysisNode : public ::testing::TestWithParam<NodeCase> {};

TEST_P(ResultsAnalysisNode, ANodeThatIsNoneOfTheNodesIsReset) {
    const NodeCase& c = GetParam();
    Loaded l;
    // "!NO 2.4" selects node 2, like "!NO 2". A node of 3, 0 or -2 is none of the circuit's nodes,
    // so it is reset to 1, the source's node, with a module of 1.
    l.read(Divider + ZeroToTenByFive + c.setting);
    const Table t = resultsOf(l);
    EXPECT_EQ(t.outcome.nodesChanged, c.changed);
    if (c.changed) {
        EXPECT_EQ(l.settings.analysisNode, 1);
    }
    EXPECT_EQ(column(t.bytes, 2), (std::vector<double>{c.module, c.module, c.module}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsAnalysisNode,
                         ::testing::Values(NodeCase{"!NO 2\r\n", false, 0.5}, NodeCase{"!NO 1\r\n", false, 1},
                                           NodeCase{"!NO 2.4\r\n", false, 0.5}, NodeCase{"!NO 3\r\n", true, 1},
                                           NodeCase{"!NO 0\r\n", true, 1}, NodeCase{"!NO -2\r\n", true, 1}));

TEST(ResultsFile, AFailedWriteEndsTheTable) {
    Loaded l;
    l.read(Divider + ZeroToTenByFive);
    int writes = 0;
    // The fifth write returns false.
    const ResultsSink failsOnTheFifth = [&writes](std::string_view) { return ++writes < 5; };
    const ResultsOutcome outcome = writeResults(failsOnTheFifth, "T", l.circuit, l.settings, l.state);
    EXPECT_EQ(outcome.status, ResultsStatus::failed);
    // Not one write after the failure.
    EXPECT_EQ(writes, 5);
}

namespace fs = std::filesystem;

TEST(ResultsFile, SavingWritesTheTableAndReplacesAnOldFile) {
    // A directory for this process alone, so that tests running side by side do not share the
    // file.
    const std::string path = test::freshDirectory("files/results/save") + "/DIV.RES";
    test::writeBytes(path, "old");
    Loaded l;
    l.read(Divider + ZeroToTenByFive);
    // The bytes that the in-memory sink gets for the same circuit.
    const std::string expected = resultsOf(Divider + ZeroToTenByFive).bytes;
    EXPECT_EQ(saveResults(path, "T", l.circuit, l.settings, l.state).status, ResultsStatus::written);
    EXPECT_EQ(test::fileBytes(path), expected);
}

// The lines before the stop replace the old file, completed with the end line.
TEST(ResultsFile, AStoppedSaveIsStillWrittenWhole) {
    const std::string path = test::freshDirectory("files/results/stopped") + "/DIV.RES";
    test::writeBytes(path, "old");
    Loaded l;
    l.read(Divider + ZeroToTenByFive);
    // False after the first point: only 0 Hz is written.
    const auto once = [](const ResultsProgress&) { return false; };
    EXPECT_EQ(saveResults(path, "T", l.circuit, l.settings, l.state, once).status, ResultsStatus::stopped);
    const std::string bytes = test::fileBytes(path);
    EXPECT_EQ(frequencies(bytes), std::vector<double>{0});
    // The end line follows the empty line even after a stop.
    EXPECT_TRUE(bytes.ends_with("\r\n\r\nEnd\r\n")) << bytes;
}

TEST(ResultsFile, TheLineCountOfASweep) {
    struct Case {
        double f1, f2, step, lines;
    } cases[] = {
        {0, 10, 5, 3},            // both ends
        {0, 9.99, 5, 2},          // F2 not reached by a step
        {0.1, 1e9, 1000, 1000000},  // the start values
        {10, 10, 5, 0},           // no sweep
        {0, 10, 0, 0},
        {0, 1e300, 1e-300, INFINITY},
    };
    for (const Case& c : cases) {
        Settings s;
        s.initialFrequency = c.f1, s.finalFrequency = c.f2, s.frequencyStep = c.step;
        EXPECT_EQ(resultsLineCount(s), c.lines) << c.f1 << " " << c.f2 << " " << c.step;
    }
}

TEST(ResultsFile, ARefusedOrFailedSaveLeavesTheOldFile) {
    const std::string directory = test::freshDirectory("files/results/refused");
    const std::string path = directory + "/DIV.RES";
    test::writeBytes(path, "old");
    Loaded l;
    l.read(Divider + "!F1 10\r\n!F2 10\r\n!STEP 5\r\n");
    // The refusal comes before the file is touched.
    EXPECT_EQ(saveResults(path, "T", l.circuit, l.settings, l.state).status, ResultsStatus::refused);
    EXPECT_EQ(test::fileBytes(path), "old");
    // The folder still holds the old file alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), {}), 1);

    l.read(Divider + ZeroToTenByFive);
    // The folder "missing" does not exist, so the write fails.
    EXPECT_EQ(saveResults(directory + "/missing/DIV.RES", "T", l.circuit, l.settings, l.state).status,
              ResultsStatus::failed);
    // The failed save does not create the folder.
    EXPECT_FALSE(fs::exists(directory + "/missing"));
}

}  // namespace
}  // namespace tirenka
