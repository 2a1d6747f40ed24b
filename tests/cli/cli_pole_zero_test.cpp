// "pz": the JSON read back by Python's json module against the analysis of the same file,
// the table, the identity K prod / prod = H on every example, and the exit statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/poles/pole_zero_analysis.h"
#include "analysis/poles/pole_zero_identity.h"
#include "cli/cli_runner.h"
#include "files/circuit_read_host.h"
#include "files/circuit_reader.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::cliFixture;
using test::runCli;

const char* const Examples[] = {"LOWPASRC", "BANDPRLC", "TANKLCRP", "SALLENKY", "TWINTNOT",
                                "COMEMITR", "COMSOURC", "GYRATORL", "INTEGRAT", "BUTTERW5"};

std::string examplePath(const std::string& name) {
    return std::string(TIRENKA_FIXTURES_DIR) + "/../../examples/" + name + ".CIR";
}

// Reads on over invalid data, as the batch tool does, or stops at it.
class QuietHost : public SettingsReadHost {
public:
    QuietHost(Settings& settings, ProgramState& state, InvalidDataChoice choice)
        : SettingsReadHost(settings, state), choice_(choice) {}
    InvalidDataChoice onInvalidData(const InvalidDataReport&) override { return choice_; }

private:
    InvalidDataChoice choice_;
};

struct Loaded {
    Netlist netlist;
    QuantityChoice choice;
};

Loaded load(const std::string& path, InvalidDataChoice onInvalid = InvalidDataChoice::abortReading) {
    Circuit circuit;
    Settings settings;
    ProgramState state;
    QuietHost host(settings, state, onInvalid);
    EXPECT_EQ(loadCircuitFile(path, circuit, settings, state, host).outcome, LoadOutcome::Loaded) << path;
    return {numberedNetlist(circuit, state).value_or(Netlist{}), QuantityChoice::of(settings)};
}

// Python checks the object's members, in order, and their types, and that every list of
// roots is sorted by |s|, then imaginary, then real part; it prints the roots and the
// gain as repr gives them, which read back as the same doubles.
std::vector<std::string> readWithPython(const std::string& path) {
    const std::string script =
        "import json, sys\n"
        "d = json.load(open(sys.argv[1]))\n"
        "assert list(d) == ['node', 'quantity', 'frequency_unit', 'poles', 'zeros', 'gain', 'cancelled'], list(d)\n"
        "assert isinstance(d['node'], int) and d['quantity'] in ('voltage', 'ratio', 'impedance')\n"
        "assert d['frequency_unit'] in ('Hz', 'rad/s')\n"
        "assert d['gain'] is None or isinstance(d['gain'], (int, float))\n"
        "for key in ('poles', 'zeros', 'cancelled'):\n"
        "    roots = d[key]\n"
        "    assert all(len(r) == 2 and all(isinstance(x, (int, float)) for x in r) for r in roots)\n"
        "    assert roots == sorted(roots, key=lambda r: (abs(complex(*r)), r[1], r[0])), key\n"
        "    print(key, ' '.join(repr(float(x)) for r in roots for x in r))\n"
        "print('gain', 'null' if d['gain'] is None else repr(float(d['gain'])))\n";
    setenv("TIRENKA_JSON_SCRIPT", script.c_str(), 1);
    FILE* pipe = popen(("python3 -c \"$TIRENKA_JSON_SCRIPT\" '" + path + "'").c_str(), "r");
    std::string out;
    char buffer[4096];
    for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << "python3 refused " << path;
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The numbers after the key on Python's line, as roots.
std::vector<Complex> rootsOf(const std::string& line, const std::string& key) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    EXPECT_EQ(word, key);
    std::vector<Complex> roots;
    for (std::string re, im; in >> re >> im;) roots.push_back({std::strtod(re.c_str(), nullptr), std::strtod(im.c_str(), nullptr)});
    return roots;
}

TEST(CliPoleZero, JsonOfEveryExampleCarriesTheAnalysisAndItsIdentityHolds) {
    for (const char* name : Examples) {
        const std::string path = examplePath(name);
        const std::string out = test::outputPath(std::string("cli/pz_") + name + ".json");
        const test::CliRun run = runCli({"pz", path, "--json"}, out);
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        const Loaded loaded = load(path);
        const PoleZeroAnalysis a = analysePoleZeros(loaded.netlist, loaded.choice);
        ASSERT_TRUE(a.result) << name;
        ASSERT_EQ(a.result->status, PoleZeroStatus::exact) << name;
        const std::vector<std::string> lines = readWithPython(out);
        ASSERT_EQ(lines.size(), 4u) << name;
        EXPECT_EQ(rootsOf(lines[0], "poles"), a.result->poles) << name;
        EXPECT_EQ(rootsOf(lines[1], "zeros"), a.result->zeros) << name;
        EXPECT_EQ(rootsOf(lines[2], "cancelled"), a.result->cancelled) << name;
        ASSERT_TRUE(a.result->gain) << name;
        EXPECT_EQ(std::strtod(lines[3].substr(5).c_str(), nullptr), *a.result->gain) << lines[3];
        const test::IdentityCheck check = test::checkIdentity(loaded.netlist, loaded.choice, *a.result);
        EXPECT_GE(check.points, 15) << name;
        EXPECT_LE(check.worst, 1e-9) << name;
    }
}

TEST(CliPoleZero, TableListsTheRootsWithFrequencyAndQThenK) {
    const test::CliRun run = runCli({"pz", examplePath("SALLENKY")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Poles and zeros : V(4)\n"
              "Real rad/s         Imaginary rad/s    Frequency Hz       Q\n"
              "Poles\n"
              "-5.0000000000E+03  -5.0000000000E+03   1.1253953952E+03   7.0710678119E-01\n"
              "-5.0000000000E+03   5.0000000000E+03   1.1253953952E+03   7.0710678119E-01\n"
              "Zeros : none\n"
              "Cancelled : none\n"
              "K :  5.0000000000E+07\n");
}

TEST(CliPoleZero, QuantityOptionsChooseWhatIsFactored) {
    const std::string path = examplePath("TANKLCRP");
    const test::CliRun impedance = runCli({"pz", path, "--impedance", "--json"});
    EXPECT_EQ(impedance.status, 0) << impedance.err;
    EXPECT_NE(impedance.out.find("\"quantity\": \"impedance\""), std::string::npos) << impedance.out;
    const test::CliRun ratio = runCli({"pz", examplePath("SALLENKY"), "--ref", "2"});
    EXPECT_EQ(ratio.status, 0) << ratio.err;
    EXPECT_EQ(ratio.out.rfind("Poles and zeros : V(4)/V(2)\n", 0), 0u) << ratio.out;
}

std::string fuzzCorpus(const std::string& name) {
    return std::string(TIRENKA_FIXTURES_DIR) + "/../fuzz/corpus/circuit_file/" + name;
}

// A file the fuzz target found: the rank steps once read outside a matrix on it (under
// the sanitizers). Whatever it answers must be the solver's response where it is exact.
TEST(CliPoleZero, FuzzFindingIsAnalysedWithinBounds) {
    const Loaded loaded = load(fuzzCorpus("pole_zero_rank.cir"), InvalidDataChoice::continueReading);
    ASSERT_GT(loaded.netlist.nodeCount, 0);
    const PoleZeroAnalysis a = analysePoleZeros(loaded.netlist, loaded.choice);
    if (!a.result || a.result->status != PoleZeroStatus::exact) return;
    EXPECT_LE(test::checkIdentity(loaded.netlist, loaded.choice, *a.result).worst, 1e-9);
}

// Another: a 259 V source drives a transformer winding from node 4 to node 1 (the other
// winding has both ends on node 4), and nothing outside that loop carries current to node
// 4, so V(1) = -259 at every frequency; the circuit's three roots at the origin cancel.
// The solver strays from -259 by 1e-4 near 0.1 rad/s; the factored form does not.
TEST(CliPoleZero, ConstantResponseOfAShortedWindingIsExact) {
    const Loaded loaded = load(fuzzCorpus("pole_zero_shorted_winding.cir"), InvalidDataChoice::continueReading);
    const PoleZeroAnalysis a = analysePoleZeros(loaded.netlist, loaded.choice);
    ASSERT_TRUE(a.result);
    EXPECT_EQ(a.result->status, PoleZeroStatus::exact);
    EXPECT_TRUE(a.result->poles.empty() && a.result->zeros.empty());
    EXPECT_EQ(a.result->cancelled, (std::vector<Complex>(3, Complex{})));
    ASSERT_TRUE(a.result->gain);
    EXPECT_NEAR(*a.result->gain, -259, 1e-12 * 259);
}

struct Refused {
    std::vector<std::string> arguments;
    int status;
    std::string message;  // the whole of standard error; empty: the usage
};

TEST(CliPoleZero, RefusesWithTheRightStatusAndMessageAndWritesNothing) {
    const std::string ladder = cliFixture("ladder38.cir");
    const Refused cases[] = {
        // Its roots come in clusters no double can resolve: the check refuses them.
        {{"pz", ladder}, 3, "Poles and zeros inexact\n"},
        {{"pz", cliFixture("no_source.cir")}, 3, "No source\n"},
        {{"pz", cliFixture("floating_node.cir")}, 3, ""},
        {{"pz", examplePath("SALLENKY"), "--ref", "99"}, 3, "Invalid data\n"},
        {{"pz", examplePath("SALLENKY"), "--ref", "2", "--impedance"}, 2, ""},
        {{"pz", examplePath("SALLENKY"), "1000"}, 2, ""},
        {{"pz", examplePath("SALLENKY"), "--points", "3"}, 2, ""},
    };
    const std::string usage = runCli({"--help"}).out;
    for (const Refused& c : cases) {
        const test::CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments[1];
        EXPECT_EQ(run.out, "") << c.arguments[1];
        if (c.status == 2) EXPECT_EQ(run.err, usage) << c.arguments[1];
        else if (!c.message.empty()) EXPECT_EQ(run.err, c.message) << c.arguments[1];
        else EXPECT_NE(run.err.find("Floating node : "), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace tirenka
