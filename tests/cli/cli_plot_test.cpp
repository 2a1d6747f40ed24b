// "plot": the SVG read back by Python's XML parser, its curves against the pixels that
// `render --plot` of the same file lights, its texts and marks, and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_runner.h"
#include "files/file_bytes.h"
#include "platform/png_writer.h"
#include "plot/plot_colours.h"
#include "support/golden.h"
#include "support/rig.h"
#include "support/small_disk.h"
#include "support/xml_elements.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::runCli;
using test::XmlElement;
using Points = std::vector<std::pair<int, int>>;

const char* const Examples[] = {"LOWPASRC", "BANDPRLC", "TANKLCRP", "SALLENKY", "TWINTNOT",
                                "COMEMITR", "COMSOURC", "GYRATORL", "INTEGRAT", "BUTTERW5"};

std::string examplePath(const std::string& name) {
    return std::string(TIRENKA_FIXTURES_DIR) + "/../../examples/" + name + ".CIR";
}

// A file of each test's own, since the tests run side by side.
std::string outputFor(const std::string& name) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    return test::outputPath("cli/plot_" + test + "/" + name);
}

// An example with some of its settings lines replaced and tokens added after them.
std::string variantOf(const std::string& example, const std::vector<std::pair<std::string, std::string>>& replaced,
                      const std::string& added = {}) {
    std::string bytes = test::fileBytes(examplePath(example));
    for (const auto& [from, to] : replaced) {
        const std::size_t at = bytes.find(from + "\r\n");
        EXPECT_NE(at, std::string::npos) << example << " " << from;
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
    }
    const std::string path = outputFor(example + ".CIR");
    test::writeBytes(path, bytes + added);
    return path;
}

struct Picture {
    std::vector<XmlElement> elements;

    std::vector<const XmlElement*> all(const std::string& tag) const {
        std::vector<const XmlElement*> found;
        for (const XmlElement& e : elements)
            if (e.tag == tag) found.push_back(&e);
        return found;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const XmlElement* e : all("text")) t.push_back(e->text);
        return t;
    }
};

Picture pictureOf(const std::vector<std::string>& arguments, const std::string& svg, int status = 0,
                  const std::string& err = {}) {
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, status) << run.err;
    EXPECT_EQ(run.err, err);
    return {test::readXml(svg)};
}

// "#rrggbb" of a colour as the program's palette shows it.
std::string hexColour(int colour) {
    static test::Rig rig;
    const platform::Rgb8 c = rig.screen.colourRgb(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string hexAt(const platform::RgbImage& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]);
    return text;
}

Points pointsOf(const XmlElement& polyline) {
    Points points;
    std::istringstream in(polyline.attributes.at("points"));
    for (std::string pair; in >> pair;) {
        const std::size_t comma = pair.find(',');
        points.emplace_back(std::stoi(pair.substr(0, comma)), std::stoi(pair.substr(comma + 1)));
    }
    return points;
}

std::vector<Points> curvesOf(const Picture& picture) {
    std::vector<Points> curves;
    for (const XmlElement* p : picture.all("polyline")) {
        EXPECT_EQ(p->attributes.at("stroke"), hexColour(plotColour::Curve));
        curves.push_back(pointsOf(*p));
    }
    return curves;
}

// The polylines drawn by the screen's own line routine, as the screen joins its points.
platform::Screen rasterised(const std::vector<Points>& curves) {
    platform::Screen screen;
    const platform::FontSet noFonts;
    platform::Painter painter(screen, noFonts);
    painter.setColor(1);
    for (const Points& c : curves)
        for (std::size_t i = 1; i < c.size(); ++i)
            painter.line(c[i - 1].first, c[i - 1].second, c[i].first, c[i].second);
    return screen;
}

// Every pixel the screen's plot lights in the curves' colour lies on the picture's
// polylines, and every pixel of those is lit on the screen unless the half-power line or
// a label, drawn after the curves, covers it.
void expectTheScreensCurves(const std::string& png, const std::vector<Points>& curves, const std::string& what) {
    platform::RgbImage image;
    ASSERT_TRUE(platform::readRgbPng(png, image)) << what;
    const platform::Screen drawn = rasterised(curves);
    const std::string curve = hexColour(plotColour::Curve);
    const std::string over[] = {hexColour(plotColour::HalfPower), hexColour(plotColour::Mark)};
    int lit = 0, missing = 0, extra = 0;
    for (int y = 5; y <= 433; ++y)
        for (int x = 5; x <= 635; ++x) {
            const std::string shown = hexAt(image, x, y);
            const bool onScreen = shown == curve, inPicture = drawn.pixel(x, y) != 0;
            lit += onScreen;
            if (onScreen && !inPicture) ++missing;
            if (inPicture && !onScreen && std::find(std::begin(over), std::end(over), shown) == std::end(over))
                ++extra;
        }
    EXPECT_GT(lit, 40) << what;
    EXPECT_EQ(missing, 0) << what << ": lit on the screen, not on the picture's curves";
    EXPECT_EQ(extra, 0) << what << ": on the picture's curves, not lit on the screen";
}

struct CurveCase {
    std::string what;
    std::string file;
    std::vector<std::string> options;
    int status = 0;
};

std::vector<CurveCase> curveCases() {
    std::vector<CurveCase> cases;
    for (const char* name : Examples) cases.push_back({name, examplePath(name), {}});
    cases.push_back({"ratio", examplePath("LOWPASRC"), {"--ref", "1"}});
    cases.push_back({"impedance", examplePath("TANKLCRP"), {"--impedance"}});
    cases.push_back({"other node", examplePath("SALLENKY"), {"--node", "2"}});
    // 0 to 0.5 V: the band-pass's peak of 1 V runs off the top of the graph.
    const std::string volts = variantOf("BANDPRLC", {{"!dB", "!VOLT"},
                                                     {"!A-MAX  1.0000000000E+01", "!A-MAX  5.0000000000E-01"},
                                                     {"!A-MIN -6.0000000000E+01", "!A-MIN  0.0000000000E+00"}});
    cases.push_back({"volts, clipped", volts});
    cases.push_back({"linear axis", variantOf("TANKLCRP", {{"!LG", "!LN"}})});
    cases.push_back({"no phase graph", variantOf("SALLENKY", {{"!FASE-ON", "!FASE-OFF"}})});
    cases.push_back({"continuous phase", variantOf("BUTTERW5", {}, "!PHASE=CONT\r\n")});
    cases.push_back({"group delay", variantOf("TWINTNOT", {}, "!PHASE=DELAY\r\n")});
    cases.push_back({"every 7th column", variantOf("GYRATORL", {{"!RES  1", "!RES  7"}})});
    cases.push_back({"a singular point", test::cliFixture("resonance_column.cir"), {}, 3});
    return cases;
}

TEST(CliPlot, TheCurvesAreTheScreensCurves) {
    int index = 0;
    for (const CurveCase& c : curveCases()) {
        const std::string svg = outputFor(std::to_string(index) + ".svg");
        const std::string png = outputFor(std::to_string(index++) + ".png");
        std::vector<std::string> plot{"plot", c.file, svg}, render{"render", c.file, png, "--plot"};
        plot.insert(plot.end(), c.options.begin(), c.options.end());
        render.insert(render.end(), c.options.begin(), c.options.end());
        const CliRun run = runCli(plot);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        ASSERT_EQ(runCli(render).status, 0) << c.what;
        const Picture picture{test::readXml(svg)};
        ASSERT_FALSE(picture.elements.empty()) << c.what;
        const XmlElement& root = picture.elements.front();
        EXPECT_EQ(root.space, "http://www.w3.org/2000/svg") << c.what;
        EXPECT_EQ(root.tag, "svg") << c.what;
        EXPECT_EQ(root.attributes.at("viewBox"), "0 0 640 480") << c.what;
        expectTheScreensCurves(png, curvesOf(picture), c.what);
    }
}

// One polyline for each curve that stays inside its graph.
TEST(CliPlot, EachCurveIsOnePolyline) {
    const std::string svg = outputFor("band.svg");
    const Picture picture = pictureOf({"plot", examplePath("BANDPRLC"), svg}, svg);
    std::vector<std::string> classes;
    for (const XmlElement* p : picture.all("polyline")) classes.push_back(p->attributes.at("class"));
    EXPECT_EQ(classes, (std::vector<std::string>{"curve phase", "curve gain"}));
    const std::vector<Points> curves = curvesOf(picture);
    ASSERT_EQ(curves.size(), 2u);
    for (const Points& c : curves) {
        ASSERT_EQ(c.size(), 551u);  // RES 1: every column from 65 to 615
        for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].first, 65 + static_cast<int>(i));
    }
}

TEST(CliPlot, TheTextsAreTheScreensTextsInTheirColours) {
    const std::string svg = outputFor("ratio.svg");
    const Picture picture = pictureOf({"plot", examplePath("LOWPASRC"), svg, "--ref", "1"}, svg);
    const std::vector<std::string> texts = picture.texts();
    // A-MAX, A-MIN, F1, F2, the decades between, the phase levels, the name, the quantity.
    for (const char* expected : {" 2.000E+01", "-6.000E+01", " 1.000E+01", " 1.000E+06", "100", "1k", "10k", "100k",
                                 "+180", "   0", " -45", "LOWPASRC", "V(2)/V(1)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    // The minimum, the maximum and the half-power value, written last in their own colour.
    ASSERT_GE(texts.size(), 3u);
    const std::vector<std::string> marks(texts.end() - 3, texts.end());
    EXPECT_EQ(marks, (std::vector<std::string>{"-5.596E+01", "-1.714E-04", "-3.000E+00"}));
    for (const XmlElement* t : picture.all("text")) {
        const bool mark = std::find(marks.begin(), marks.end(), t->text) != marks.end();
        EXPECT_EQ(t->attributes.at("fill"), hexColour(mark ? plotColour::Mark : plotColour::Axis)) << t->text;
    }
}

// The band-pass's peak, half-power edges and unity gain each have a short upright mark,
// and the half-power line crosses the graph; each stands where the screen draws it.
TEST(CliPlot, TheLandmarkMarksAndTheHalfPowerLineAreTheScreens) {
    const std::string svg = outputFor("band.svg"), png = outputFor("band.png");
    const Picture picture = pictureOf({"plot", examplePath("BANDPRLC"), svg}, svg);
    ASSERT_EQ(runCli({"render", examplePath("BANDPRLC"), png, "--plot"}).status, 0);
    platform::RgbImage image;
    ASSERT_TRUE(platform::readRgbPng(png, image));
    int marks = 0, halfPower = 0;
    for (const XmlElement* l : picture.all("line")) {
        const std::string& stroke = l->attributes.at("stroke");
        const int x1 = std::stoi(l->attributes.at("x1")), y1 = std::stoi(l->attributes.at("y1"));
        const int x2 = std::stoi(l->attributes.at("x2")), y2 = std::stoi(l->attributes.at("y2"));
        if (stroke == hexColour(plotColour::Landmark)) {
            ++marks;
            EXPECT_EQ(x1, x2);
            EXPECT_EQ(y2 - y1, 8);
            // Under the curve and the half-power line, which cross it.
            for (int y = y1; y <= y2; ++y) {
                const std::string shown = hexAt(image, x1, y);
                EXPECT_TRUE(shown == stroke || shown == hexColour(plotColour::Curve) ||
                            shown == hexColour(plotColour::HalfPower))
                    << x1 << "," << y;
            }
        } else if (stroke == hexColour(plotColour::HalfPower)) {
            ++halfPower;
            EXPECT_EQ(y1, y2);
            for (int x = x1; x <= x2; ++x) EXPECT_EQ(hexAt(image, x, y1), stroke) << x << "," << y1;
        }
    }
    EXPECT_GE(marks, 4);
    EXPECT_EQ(halfPower, 1);
}

// A name holding the characters markup gives a meaning reads back as it is.
TEST(CliPlot, TheCircuitsNameIsEscaped) {
    const std::string name = "R&D <\"'>";
    const std::string circuit = outputFor(name + ".CIR");
    test::writeBytes(circuit, test::fileBytes(examplePath("LOWPASRC")));
    const std::string svg = outputFor("named.svg");
    const std::vector<std::string> texts = pictureOf({"plot", circuit, svg}, svg).texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end());
}

// The curves end at the point without an answer; the picture is written all the same and
// the point is named, as the screen shows and says it.
TEST(CliPlot, APointWithoutAnAnswerEndsTheCurvesAndIsNamed) {
    const std::string svg = outputFor("resonance.svg");
    const Picture picture = pictureOf({"plot", test::cliFixture("resonance_column.cir"), svg}, svg, 3,
                                      "Singular system\n");
    const std::vector<Points> curves = curvesOf(picture);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1].back().first, 105);  // 100 rad/s stands at column 115, RES 10
    // No extremes and no half-power line after a curve cut short.
    for (const XmlElement* l : picture.all("line"))
        EXPECT_NE(l->attributes.at("stroke"), hexColour(plotColour::HalfPower));

    const std::string floating = outputFor("floating.svg");
    const Picture empty = pictureOf({"plot", test::cliFixture("floating.cir"), floating}, floating, 3, "No ground\n");
    EXPECT_TRUE(empty.all("polyline").empty());
    EXPECT_FALSE(empty.all("text").empty()) << "the frame and its labels are drawn";
}

struct Refusal {
    std::vector<std::string> arguments;  // after "plot"; OUT stands for the picture's path
    int status;
    std::string message;  // empty: the usage
};

// Nothing is written, and a file already there stays as it was.
TEST(CliPlot, WrongArgumentsAndAnalysesWithoutAPlotWriteNothing) {
    const Refusal refusals[] = {
        {{"rc_visible.cir"}, 2, ""},
        {{"rc_visible.cir", "OUT", "extra"}, 2, ""},
        {{"rc_visible.cir", "OUT", "--plot"}, 2, ""},
        {{"rc_visible.cir", "OUT", "--points", "5"}, 2, ""},
        {{"rc_visible.cir", "OUT", "--ref", "1", "--impedance"}, 2, ""},
        {{"bad_sweep.cir", "OUT"}, 3, "Invalid data\n"},
        {{"many_nodes.cir", "OUT"}, 3, "Too many nodes\n"},
        {{"lowpass.cir", "OUT", "--ref", "9"}, 3, "Invalid data\n"},
    };
    const std::string usage = runCli({"--help"}).out;
    for (const Refusal& r : refusals) {
        const std::string svg = outputFor("refused.svg");
        test::writeBytes(svg, "the old picture");
        std::vector<std::string> arguments{"plot"};
        for (const std::string& a : r.arguments)
            arguments.push_back(a == "OUT" ? svg : (a.ends_with(".cir") ? test::cliFixture(a) : a));
        const CliRun run = runCli(arguments);
        const std::string what = r.arguments.front() + " " + std::to_string(r.arguments.size());
        EXPECT_EQ(run.status, r.status) << what;
        EXPECT_EQ(run.err, r.message.empty() ? usage : r.message) << what;
        EXPECT_EQ(test::fileBytes(svg), "the old picture") << what;
    }
}

TEST(CliPlot, AnUnwritablePictureIsASaveError) {
    const CliRun run = runCli({"plot", test::cliFixture("rc_visible.cir"), "/nonexistent-dir/x.svg"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Save error : /nonexistent-dir/x.svg\n");
}

// The picture is written beside the old one and renamed over it only when complete.
TEST(CliPlot, AFullDiskLeavesTheOldPictureAsItWas) {
    const test::SmallDisk disk(test::freshDirectory("cli/plot-full-disk"), "64k");
    if (!disk.mounted()) GTEST_SKIP() << disk.reason;
    const std::string picture = disk.folder() + "/plot.svg";
    test::writeBytes(picture, "the old picture");
    disk.fill();
    const CliRun run = runCli({"plot", test::cliFixture("rc_visible.cir"), picture});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Save error : " + picture + "\n");
    EXPECT_EQ(test::fileBytes(picture), "the old picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.folder()), {}), 2);  // and the filler
}

}  // namespace
}  // namespace tirenka
