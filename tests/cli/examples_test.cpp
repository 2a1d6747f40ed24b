// The example circuits: each one's landmarks, as `measure --json` prints them, against
// the formula the circuit was designed by, and against ngspice's .meas of the same
// quantities on the SPICE export, swept densely.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ngspice_runner.h"
#include "cli/cli_runner.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::runCli;

std::string examplePath(const std::string& name) {
    return std::string(TIRENKA_FIXTURES_DIR) + "/../../examples/" + name + ".CIR";
}

// The number after "key": within the object or the first element of the array `within`.
std::optional<double> jsonValue(const std::string& json, const std::string& within, const std::string& key) {
    const std::size_t start = json.find("\"" + within + "\": ");
    if (start == std::string::npos) return std::nullopt;
    const std::size_t end = json.find_first_of("}]", start);
    const std::size_t at = json.find("\"" + key + "\": ", start);
    if (at == std::string::npos || at > end) return std::nullopt;
    const std::string value = json.substr(at + key.size() + 4);
    if (value.starts_with("null")) return std::nullopt;
    return std::stod(value);
}

struct Measured {
    std::string json;
    double at(const std::string& within, const std::string& key) const {
        const std::optional<double> v = jsonValue(json, within, key);
        EXPECT_TRUE(v) << within << "." << key << " in " << json;
        return v.value_or(NAN);
    }
};

void expectRelative(double value, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(value, expected, tolerance * std::abs(expected)) << what;
}

constexpr double Pi = M_PI;
double parallel(double a, double b) { return a * b / (a + b); }

// A crossing that ngspice is asked for: the landmark's frequency, and the .meas that
// finds the same crossing.
struct SpiceCrossing {
    const char* kind;    // the worst difference is reported per kind
    const char* within;  // where the frequency stands in the JSON
    std::string measure;  // WHEN condition, with LEVEL for the half-power level
};

struct ExampleCase {
    const char* name;
    std::function<void(const Measured&)> formula;
    std::vector<SpiceCrossing> crossings;
};

const SpiceCrossing Low{"half-power", "low", "vm(N)=LEVEL RISE=1"};
const SpiceCrossing High{"half-power", "high", "vm(N)=LEVEL FALL=1"};

const ExampleCase Examples[] = {
    {"LOWPASRC",
     [](const Measured& m) {
         const double fc = 1 / (2 * Pi * 1e3 * 1e-7), p = m.at("peak", "module");
         expectRelative(m.at("half_power", "high"), fc * std::sqrt(2 / (p * p) - 1), 1e-9, "cutoff");
     },
     {High}},
    {"BANDPRLC",
     [](const Measured& m) {
         expectRelative(m.at("half_power", "center"), 1 / (2 * Pi * std::sqrt(1e-2 * 1e-7)), 1e-9, "f0");
         expectRelative(m.at("half_power", "q"), std::sqrt(1e-2 / 1e-7) / 100, 1e-8, "Q");
         expectRelative(m.at("peak", "module"), 1, 1e-12, "peak");
     },
     {Low, High}},
    {"TANKLCRP",
     [](const Measured& m) {
         expectRelative(m.at("half_power", "center"), 1 / (2 * Pi * std::sqrt(1e-3 * 1e-8)), 1e-9, "f0");
         expectRelative(m.at("half_power", "q"), 1e4 * std::sqrt(1e-8 / 1e-3), 1e-8, "Q");
         expectRelative(m.at("peak", "module"), 1e-3 * 1e4, 1e-12, "I R");
     },
     {Low, High, {"unity gain", "unity_gain", "vm(N)=1 CROSS=1"}}},
    {"SALLENKY",
     [](const Measured& m) {
         const double f0 = 1 / (2 * Pi * std::sqrt(1e4 * 1e4 * 2e-8 * 1e-8)), p = m.at("peak", "module");
         expectRelative(m.at("half_power", "high"), f0 * std::pow(2 / (p * p) - 1, 0.25), 1e-9, "Butterworth cutoff");
     },
     {High}},
    {"TWINTNOT",
     [](const Measured& m) {
         // The phase turns half a circle through -180 at the null.
         expectRelative(m.at("phase_crossover", "frequency"), 1 / (2 * Pi * 1e4 * 1e-8), 1e-9, "notch");
     },
     // At an exact null the phase may turn either way: ngspice's turns up, so only the
     // edge is compared with it.
     {Low}},
    {"COMEMITR",
     [](const Measured& m) {
         expectRelative(m.at("peak", "module"), 100 * parallel(4700, 1e4) / 2500, 1e-6, "mid-band gain");
     },
     {Low}},
    {"COMSOURC",
     [](const Measured& m) {
         const double load = 1 / (1 / 1e4 + 1 / 1e4 + 2e-5);
         expectRelative(m.at("peak", "module"), 5e-3 * load, 1e-4, "mid-band gain");
         expectRelative(m.at("half_power", "high"), 1 / (2 * Pi * 1e-10 * load), 1e-3, "output pole");
     },
     {Low, High, {"unity gain", "unity_gain", "vm(N)=1 CROSS=1"}, {"phase crossover", "phase_crossover", "ph=-180 CROSS=1"}}},
    {"GYRATORL",
     [](const Measured& m) {
         const double l = 1e3 * 1e3 * 1e-7;  // Rg^2 C
         expectRelative(m.at("half_power", "center"), 1 / (2 * Pi * std::sqrt(l * 1e-7)), 1e-9, "f0");
         expectRelative(m.at("half_power", "q"), 1e4 * std::sqrt(1e-7 / l), 1e-8, "Q");
     },
     {Low, High}},
    {"INTEGRAT",
     [](const Measured& m) {
         // 1/RC, and the 90 degrees of an integrator, less what the finite bandwidth takes.
         expectRelative(m.at("unity_gain", "frequency"), 1 / (2 * Pi * 1e4 * 1e-8), 1e-2, "unity gain");
         EXPECT_NEAR(m.at("unity_gain", "phase_margin"), 90, 1);
     },
     {{"unity gain", "unity_gain", "vm(N)=1 CROSS=1"}, {"phase crossover", "phase_crossover", "ph=-180 CROSS=1"}}},
    {"BUTTERW5",
     [](const Measured& m) {
         expectRelative(m.at("peak", "module"), 0.5, 1e-9, "matched terminations");
         expectRelative(m.at("half_power", "high"), 1e4, 1e-4, "cutoff of the rounded values");
     },
     {High}},
};

// ngspice's own values of the .meas lines, by name.
std::map<std::string, double> runMeasures(const std::string& deck, const std::string& name) {
    const std::string path = test::outputPath("cli/examples/" + name + ".cir");
    std::ofstream(path) << deck;
    std::map<std::string, double> values;
    FILE* pipe = popen(("ngspice -b " + path + " 2>&1").c_str(), "r");
    if (!pipe) return values;
    const std::regex line(R"(^(m\d+)\s+=\s+([-+0-9.eE]+))");
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::smatch match;
        const std::string text(buffer);
        if (std::regex_search(text, match, line)) values[match[1]] = std::stod(match[2]);
    }
    pclose(pipe);
    return values;
}

// The export with a sweep dense enough for ngspice's linear interpolation, and the
// measures in place of its printing.
std::string measureDeck(const std::string& exported, int node, const std::vector<std::string>& measures) {
    std::istringstream in(test::withoutControlBlock(exported));
    std::string deck, line;
    const std::string v = "v(" + std::to_string(node) + ")";
    while (std::getline(in, line)) {
        if (line.starts_with(".ac")) {
            std::istringstream words(line);
            std::string ac, kind, count, f1, f2;
            words >> ac >> kind >> count >> f1 >> f2;
            line = ".ac dec 20000 " + f1 + " " + f2;
        }
        if (line == ".end") {
            deck += ".control\nrun\nlet ph = cph(" + v + ")*180/pi\n";
            for (std::size_t i = 0; i < measures.size(); ++i)
                deck += "meas ac m" + std::to_string(i) + " WHEN " + measures[i] + "\n";
            deck += ".endc\n";
        }
        deck += line + "\n";
    }
    return deck;
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.replace(at, what.size(), with);
    return text;
}

TEST(Examples, LandmarksMatchTheirFormulasAndNgspice) {
    std::map<std::string, double> worst;
    for (const ExampleCase& e : Examples) {
        SCOPED_TRACE(e.name);
        const test::CliRun run = runCli({"measure", examplePath(e.name), "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Measured m{run.out};
        e.formula(m);

        const int node = static_cast<int>(m.at("node", "node"));
        char level[32];
        std::snprintf(level, sizeof level, "%.15g", m.at("peak", "module") / std::sqrt(2.0));
        std::vector<std::string> measures;
        for (const SpiceCrossing& c : e.crossings)
            measures.push_back(replaced(replaced(c.measure, "LEVEL", level), "(N)", "(" + std::to_string(node) + ")"));
        const test::CliRun spice = runCli({"spice", examplePath(e.name)});
        ASSERT_EQ(spice.status, 0) << spice.err;
        const std::map<std::string, double> spiceValues = runMeasures(measureDeck(spice.out, node, measures), e.name);
        for (std::size_t i = 0; i < e.crossings.size(); ++i) {
            const SpiceCrossing& c = e.crossings[i];
            const std::string key = c.within == std::string("low") || c.within == std::string("high") ? c.within : "frequency";
            const double ours = m.at(c.within == key ? "half_power" : c.within, key);
            const auto found = spiceValues.find("m" + std::to_string(i));
            ASSERT_NE(found, spiceValues.end()) << c.measure;
            const double difference = std::abs(found->second - ours) / ours;
            // ngspice prints seven digits and interpolates between its points.
            EXPECT_LT(difference, 2e-6) << c.kind << " " << c.measure << ": " << ours << " vs " << found->second;
            worst[c.kind] = std::max(worst[c.kind], difference);
        }
    }
    for (const auto& [kind, difference] : worst)
        std::cout << "worst relative difference from ngspice, " << kind << ": " << difference << "\n";
}

}  // namespace
}  // namespace tirenka
