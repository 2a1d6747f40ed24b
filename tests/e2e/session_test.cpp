// A whole working session with the real program, driven through its window as a person
// drives it: an RC low pass drawn from the element palette, its values typed into the
// properties dialog, plotted, saved through the file dialog, and the window closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "e2e/x_session.h"
#include "platform/png_writer.h"
#include "support/golden.h"

namespace tirenka::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string ProgramPath = TIRENKA_BINARY_DIR "/tirenka";
constexpr auto StepTimeout = 10s;

// ---- The screen (640 x 480 screen pixels) -------------------------------------------

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

constexpr int ScreenWidth = 640, ScreenHeight = 480;
constexpr int DialogRow = 16;  // one dialog row, and one step of the arrow keys

constexpr Point TitleScreenExit{5, 5};      // no control of the main screen lies there
constexpr Point PaletteButton{412, 459};    // current-element button (400, 447)-(424, 471)
constexpr Point AnalysisButton{211, 459};   // (199, 447)-(223, 471)
constexpr Point FilesButton{612, 459};      // (600, 447)-(624, 471)
constexpr Point ReflectButton{500, 467};    // caption button "Ref" at (494, 461)
constexpr Point ReflectButtonFace{496, 463};
constexpr Point WireButton{382, 448};       // caption button "Wir" at (370, 443)
constexpr Point ToolbarFace{300, 476};      // panel 2 below its buttons
constexpr Point GridDot{320, 216};          // drawn last of the main screen

// Colours as the window shows them: the 16-colour palette with the start-up changes.
constexpr uint32_t PanelGrey = 0xAAAAAA;   // colour 7, raised faces
constexpr uint32_t DialogGrey = 0xA2A2A2;  // colour 1, dialog bodies and pressed buttons
constexpr uint32_t Cyan = 0x00AAAA;        // colour 3, elements and grid dots
constexpr uint32_t CurveGreen = 0x55FF55;  // colour 10, the response curves
constexpr uint32_t Red = 0xFF6565;         // colour 12, the title text and the half-power line

// A screenshot of the window, read in screen pixels.
struct Picture {
    platform::RgbImage image;
    int scale = 1;

    uint32_t at(Point p) const {
        std::size_t i = (static_cast<std::size_t>(p.y * scale) * image.width + p.x * scale) * 3;
        return (uint32_t{image.rgb[i]} << 16) | (uint32_t{image.rgb[i + 1]} << 8) | image.rgb[i + 2];
    }
    // Pixels of a colour in a rectangle, corners inclusive.
    int count(uint32_t colour, Point from, Point to) const {
        int n = 0;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x) n += at({x, y}) == colour;
        return n;
    }
    // The bodies of the open dialogs: nothing else in the work area has their grey.
    int dialogArea() const { return count(DialogGrey, {5, 5}, {634, 432}); }
};

// ---- The schematic --------------------------------------------------------------------

// A grid point, drawn where the start view (origin column 64, row 64) puts it.
struct GridPoint {
    int column = 0;
    int row = 0;
    int word() const { return row * 256 + column; }  // as the circuit file writes it
    Point pixel() const { return {(column - 64 + 1) * 16, 440 - (row - 64) * 16}; }
    GridPoint above() const { return {column, row + 1}; }
    GridPoint right() const { return {column + 1, row}; }
};

// One element, placed with a click in the grid cell whose lower-left corner is `foot`:
// just right of the cell's left edge places it upward along that edge, above the middle
// of the bottom edge places it rightward along that one.
struct Piece {
    std::string code;  // the name a new element gets
    GridPoint foot;
    bool upward;
    bool reflected;  // "Ref" was on: the terminals run the other way
    std::vector<std::string> values;  // as the file holds them

    Point click() const {
        Point corner = foot.pixel();
        return upward ? Point{corner.x + 2, corner.y - 8} : Point{corner.x + 8, corner.y - 4};
    }
    GridPoint head() const { return upward ? foot.above() : foot.right(); }
    GridPoint first() const { return reflected ? head() : foot; }
    GridPoint last() const { return reflected ? foot : head(); }

    std::string fileLine() const {
        std::string line = code + "  " + std::to_string(first().word()) + "  " + std::to_string(last().word()) + "  ";
        for (const std::string& value : values) line += value + "  ";
        return line;
    }
};

// The low pass: the resistor from the source's top (input) to the capacitor's top
// (output). A square grid has no triangle, so the feet of the source and the capacitor
// are two grid points, each with its own ground. The resistor's first terminal is the
// first terminal of the sorted circuit, so the output is node 1, the analysed node. The
// source is reflected to have its positive terminal on top.
const Piece Resistor{"R", {74, 71}, false, false, {"1000"}};
const Piece Capacitor{"C", {74, 70}, true, false, {"1E-7"}};
const Piece Source{"V", {75, 70}, true, true, {"1", "AC"}};
const Piece CapacitorGround{"=", {74, 69}, true, false, {}};
const Piece SourceGround{"=", {75, 69}, true, false, {}};
constexpr double Ohms = 1000, Farads = 1e-7;
constexpr std::size_t SettingsLines = 15;  // after the element lines

// Rows of the dialogs, counted from 1.
constexpr int CapacitorRow = 3, SourcesRow = 9, ConnectionsRow = 10, FirstRow = 1;  // palette
constexpr int ValueRow = 3, OkRow = 10;     // properties of a two-terminal component
constexpr int SaveCircuitRow = 2;           // files menu
constexpr int NameRow = 2, ActionRow = 5;   // file dialog

// ---- The plot, for the start settings -------------------------------------------------

constexpr int PlotLeft = 65, PlotRight = 615, Resolution = 10;
constexpr int GainTop = 200, GainBottom = 410, PhaseTop = 17, PhaseBottom = 167;
constexpr double LowestFrequency = 0.1, HighestFrequency = 1e9, UpperGain = 80, LowerGain = -80;

double columnFrequency(int x) {
    return LowestFrequency *
           std::pow(HighestFrequency / LowestFrequency, static_cast<double>(x - PlotLeft) / (PlotRight - PlotLeft));
}

int gainRow(double decibels) {
    double perDecibel = static_cast<double>(GainBottom - GainTop) / (LowerGain - UpperGain);
    double zero = std::round(GainTop - UpperGain * perDecibel);
    return static_cast<int>(std::round(zero + perDecibel * decibels));
}

int phaseRow(double degrees) {
    double perDegree = static_cast<double>(PhaseBottom - PhaseTop) / -360;
    double zero = std::round(PhaseTop - 180 * perDegree);
    return static_cast<int>(std::round(zero + perDegree * degrees));
}

// The low pass's output over its 1 V input: 1 / (1 + j w R C).
double lowPassDecibels(double hertz) {
    double wrc = 2 * std::numbers::pi * hertz * Ohms * Farads;
    return -10 * std::log10(1 + wrc * wrc);
}
double lowPassDegrees(double hertz) {
    return -std::atan(2 * std::numbers::pi * hertz * Ohms * Farads) * 180 / std::numbers::pi;
}

// The computed columns at which the green curve misses the expected row by more than a
// pixel; the gain curve is only checked strictly inside its clip rows.
std::string columnsOffTheCurves(const Picture& plot) {
    std::ostringstream off;
    auto near = [&plot](int x, int row) {
        return plot.count(CurveGreen, {x, row - 1}, {x, row + 1}) > 0;
    };
    for (int x = PlotLeft; x <= PlotRight; x += Resolution) {
        double hertz = columnFrequency(x);
        int gain = gainRow(lowPassDecibels(hertz)), phase = phaseRow(lowPassDegrees(hertz));
        if (gain > GainTop && gain < GainBottom && !near(x, gain)) off << " gain at x " << x << " (row " << gain << ")";
        if (!near(x, phase)) off << " phase at x " << x << " (row " << phase << ")";
    }
    return off.str();
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lines ended by CR LF; a last line without its end is kept with a marker.
std::vector<std::string> crLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
    return lines;
}

// ---- The session ------------------------------------------------------------------------

class WorkingSession : public ::testing::Test {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = outputPath("e2e/" + test + "/");
        workingDirectory = fs::temp_directory_path() / ("tirenka-e2e-session-" + std::to_string(getpid()));
        fs::remove_all(workingDirectory);
        fs::create_directories(workingDirectory);
        std::string error;
        ASSERT_TRUE(session.start(folder + "xvfb.log", error)) << error;
        ASSERT_TRUE(session.startProgramIn(program, ProgramPath, workingDirectory.string(), folder + "stdout.txt",
                                           folder + "stderr.txt", error))
            << error;
        std::optional<unsigned long> found = session.waitForWindow("Tirenka", 60s);
        ASSERT_TRUE(found) << "no window titled Tirenka; the program wrote: " << readFile(folder + "stderr.txt");
        window = *found;
        std::optional<WindowGeometry> geometry = session.windowGeometry(window);
        ASSERT_TRUE(geometry);
        origin = {geometry->x, geometry->y};
        scale = geometry->width / ScreenWidth;
        ASSERT_GE(scale, 1);
    }

    void TearDown() override { fs::remove_all(workingDirectory); }

    // Input, in screen pixels.
    ::testing::AssertionResult click(Point p) {
        if (session.click(window, p.x * scale, p.y * scale)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "xdotool cannot click at " << p.x << ", " << p.y;
    }
    bool keys(const std::vector<std::string>& names) {
        std::vector<std::string> arguments{"key", "--window", std::to_string(window)};
        arguments.insert(arguments.end(), names.begin(), names.end());
        return session.xdotool(arguments).status == 0;
    }
    bool type(const std::string& text) {
        return session.xdotool({"type", "--window", std::to_string(window), text}).status == 0;
    }

    // The system pointer, on the display.
    std::optional<Point> pointer() const {
        std::optional<WindowGeometry> at = session.mouseLocation();
        return at ? std::optional<Point>(Point{at->x, at->y}) : std::nullopt;
    }
    Point onDisplay(Point p) const { return {origin.x + p.x * scale, origin.y + p.y * scale}; }
    Point rowsBelow(Point p, int rows) const { return {p.x, p.y + rows * DialogRow * scale}; }

    // Screenshots are numbered by step and kept for a person to look at.
    std::string shotPath(const std::string& step) {
        ++shots;
        return folder + (shots < 10 ? "0" : "") + std::to_string(shots) + "-" + step + ".png";
    }
    Picture picture(const std::string& png) {
        Picture taken{{}, scale};
        if (!session.screenshot(window, png) || !platform::readRgbPng(png, taken.image)) taken.image = {};
        return taken;
    }

    ::testing::AssertionResult waitForScreen(const std::string& step, const std::function<bool(const Picture&)>& ready,
                                             Picture* shown = nullptr) {
        std::string png = shotPath(step);
        for (auto deadline = std::chrono::steady_clock::now() + StepTimeout;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
            Picture now = picture(png);
            if (now.image.width < ScreenWidth * scale || now.image.height < ScreenHeight * scale || !ready(now))
                continue;
            if (shown) *shown = std::move(now);
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the screen never showed: " << step << "; see " << folder;
    }

    // Waits for the pointer to satisfy the condition; the dialogs move it when they open
    // (to their first row), when a text field confines it, and on every arrow key.
    ::testing::AssertionResult waitForPointer(const std::string& step, const std::function<bool(Point)>& ready,
                                              Point* found = nullptr) {
        for (auto deadline = std::chrono::steady_clock::now() + StepTimeout;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
            std::optional<Point> now = pointer();
            if (!now || !ready(*now)) continue;
            if (found) *found = *now;
            picture(shotPath(step));
            return ::testing::AssertionSuccess();
        }
        picture(shotPath(step + "-missed"));
        return ::testing::AssertionFailure() << "the pointer never moved as expected: " << step << "; see " << folder;
    }

    // The next dialog or text field has opened when the pointer leaves where it stood.
    ::testing::AssertionResult waitForDialog(const std::string& step, Point left, Point& home) {
        return waitForPointer(step, [left](Point p) { return !(p == left); }, &home);
    }

    ::testing::AssertionResult waitForNoDialog(const std::string& step) {
        return waitForScreen(step, [](const Picture& p) { return p.dialogArea() == 0; });
    }

    // In a dialog that has just put the pointer on its first row (home): the arrow keys
    // step down to the row, Enter picks it. Returns where the pointer then stands.
    ::testing::AssertionResult pickRow(const std::string& step, Point home, int row, Point& picked) {
        picked = rowsBelow(home, row - 1);
        // One row at a time: a slow program (under the sanitizers) must have taken each
        // key before the next, and before Enter.
        for (int k = 1; k < row; ++k) {
            if (!keys({"Down"})) return ::testing::AssertionFailure() << "xdotool failed";
            const Point target = rowsBelow(home, k);
            const std::string name = k + 1 == row ? step + "-row" : step + "-down-" + std::to_string(k);
            if (auto moved = waitForPointer(name, [target](Point p) { return p == target; }); !moved) return moved;
        }
        if (!keys({"Return"})) return ::testing::AssertionFailure() << "xdotool failed";
        return ::testing::AssertionSuccess();
    }

    // Clears the open text field, types the text and confirms it.
    ::testing::AssertionResult typeIntoField(const std::string& text) {
        if (keys({"Delete"}) && type(text) && keys({"Return"})) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "xdotool failed";
    }

    // ---- Steps ----

    ::testing::AssertionResult leaveTitleScreen() {
        auto titleText = [](const Picture& p) { return p.count(Red, {0, 450}, {200, 479}) > 0; };
        if (auto shown = waitForScreen("title-screen", titleText); !shown) return shown;
        if (auto clicked = click(TitleScreenExit); !clicked) return clicked;
        return waitForScreen("main-screen",
                             [](const Picture& p) { return p.at(ToolbarFace) == PanelGrey && p.at(GridDot) == Cyan; });
    }

    // The current type through the palette: its main dialog, then a group's dialog
    // when `rows` has two entries.
    ::testing::AssertionResult choosePaletteType(const std::string& name, const std::vector<int>& rows) {
        Point home, picked;
        if (auto clicked = click(PaletteButton); !clicked) return clicked;
        if (auto opened = waitForDialog("palette-for-" + name, onDisplay(PaletteButton), home); !opened) return opened;
        for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
            if (auto chosen = pickRow("palette-group", home, rows[k], picked); !chosen) return chosen;
            if (auto opened = waitForDialog("palette-group-for-" + name, picked, home); !opened) return opened;
        }
        if (auto chosen = pickRow("palette-" + name, home, rows.back(), picked); !chosen) return chosen;
        return waitForNoDialog(name + "-chosen");
    }

    // Cyan pixels strictly between the piece's terminals, up to 4 pixels to either side.
    static int piecePixels(const Picture& p, const Piece& piece) {
        Point a = piece.foot.pixel();
        return piece.upward ? p.count(Cyan, {a.x - 4, a.y - 15}, {a.x + 4, a.y - 1})
                            : p.count(Cyan, {a.x + 1, a.y - 4}, {a.x + 15, a.y + 4});
    }

    ::testing::AssertionResult place(const std::string& name, const Piece& piece) {
        if (auto clicked = click(piece.click()); !clicked) return clicked;
        return waitForScreen(name + "-placed", [&piece](const Picture& p) { return piecePixels(p, piece) >= 3; });
    }

    ::testing::AssertionResult setReflect(bool on) {
        if (auto clicked = click(ReflectButton); !clicked) return clicked;
        uint32_t face = on ? DialogGrey : PanelGrey;  // pressed or raised
        return waitForScreen(on ? "reflect-on" : "reflect-off",
                             [face](const Picture& p) { return p.at(ReflectButtonFace) == face; });
    }

    // The properties dialog of a two-terminal component: its value line, the text field,
    // the dialog again with the new value, and "Ok".
    ::testing::AssertionResult setValue(const std::string& name, const Piece& piece, const std::string& value) {
        Point home, picked, field, again;
        if (auto clicked = click(piece.click()); !clicked) return clicked;
        if (auto opened = waitForDialog(name + "-properties", onDisplay(piece.click()), home); !opened) return opened;
        if (auto chosen = pickRow(name + "-value", home, ValueRow, picked); !chosen) return chosen;
        if (auto opened = waitForDialog(name + "-field", picked, field); !opened) return opened;
        if (auto typed = typeIntoField(value); !typed) return typed;
        if (auto opened = waitForDialog(name + "-properties-again", field, again); !opened) return opened;
        if (auto chosen = pickRow(name + "-ok", again, OkRow, picked); !chosen) return chosen;
        return waitForNoDialog(name + "-set");
    }

    ::testing::AssertionResult drag(Point from, Point to) {
        if (session.drag(window, from.x * scale, from.y * scale, to.x * scale, to.y * scale))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "xdotool cannot drag";
    }

    ::testing::AssertionResult pressKeys(const std::string& step, const std::vector<std::string>& names,
                                         const std::function<bool(const Picture&)>& ready) {
        if (!keys(names)) return ::testing::AssertionFailure() << "xdotool failed";
        return waitForScreen(step, ready);
    }

    ::testing::AssertionResult plot(Picture& shown) {
        if (auto clicked = click(AnalysisButton); !clicked) return clicked;
        return waitForScreen(
            "plot",
            [](const Picture& p) {
                return p.count(Red, {PlotLeft + 1, GainTop + 1}, {PlotRight, GainBottom - 1}) > 100;
            },
            &shown);
    }

    // "Save circuit" from the files menu; the file dialog's name field, then its action.
    ::testing::AssertionResult saveCircuitAs(const std::string& name, const fs::path& file) {
        Point menu, picked, dialog, field, again;
        if (auto clicked = click(FilesButton); !clicked) return clicked;
        if (auto opened = waitForDialog("files-menu", onDisplay(FilesButton), menu); !opened) return opened;
        if (auto chosen = pickRow("save-circuit", menu, SaveCircuitRow, picked); !chosen) return chosen;
        if (auto opened = waitForDialog("file-dialog", picked, dialog); !opened) return opened;
        if (auto chosen = pickRow("name-line", dialog, NameRow, picked); !chosen) return chosen;
        if (auto opened = waitForDialog("name-field", picked, field); !opened) return opened;
        if (auto typed = typeIntoField(name); !typed) return typed;
        if (auto opened = waitForDialog("file-dialog-named", field, again); !opened) return opened;
        if (auto chosen = pickRow("save", again, ActionRow, picked); !chosen) return chosen;
        return waitForScreen("saved", [&file](const Picture& p) { return p.dialogArea() == 0 && fs::exists(file); });
    }

    XSession session;  // declared first: the program ends before its display
    ChildProcess program;
    unsigned long window = 0;
    Point origin;
    int scale = 1;
    int shots = 0;
    std::string folder;
    fs::path workingDirectory;
};

TEST_F(WorkingSession, DrawsAnRcLowPassPlotsItSavesItAndEnds) {
    ASSERT_TRUE(leaveTitleScreen());
    ASSERT_TRUE(place("resistor", Resistor));  // the start type
    ASSERT_TRUE(choosePaletteType("capacitor", {CapacitorRow}));
    ASSERT_TRUE(place("capacitor", Capacitor));
    ASSERT_TRUE(choosePaletteType("source", {SourcesRow, FirstRow}));
    ASSERT_TRUE(setReflect(true));
    ASSERT_TRUE(place("source", Source));
    ASSERT_TRUE(setReflect(false));
    ASSERT_TRUE(choosePaletteType("ground", {ConnectionsRow, FirstRow}));
    ASSERT_TRUE(place("capacitor-ground", CapacitorGround));
    ASSERT_TRUE(place("source-ground", SourceGround));
    ASSERT_TRUE(setValue("resistor", Resistor, Resistor.values[0]));
    ASSERT_TRUE(setValue("capacitor", Capacitor, Capacitor.values[0]));

    Picture response;
    ASSERT_TRUE(plot(response));
    EXPECT_EQ(columnsOffTheCurves(response), "") << "the plot is not the low pass's response; see " << folder;

    fs::path file = workingDirectory / "RCLOW.CIR";
    ASSERT_TRUE(saveCircuitAs("RCLOW", file));
    std::vector<std::string> lines = crLfLines(readFile(file));
    std::vector<std::string> expected;
    for (const Piece* piece : {&Resistor, &Capacitor, &Source, &CapacitorGround, &SourceGround})
        expected.push_back(piece->fileLine());  // sorted by type, as placed
    ASSERT_EQ(lines.size(), expected.size() + SettingsLines) << readFile(file);
    auto settings = lines.begin() + static_cast<std::ptrdiff_t>(expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), settings), expected);
    EXPECT_EQ(*settings, "!Idioma 2");
    for (auto line = settings; line != lines.end(); ++line) EXPECT_EQ(line->substr(0, 1), "!") << *line;

    // Saved, the circuit counts as unchanged: closing the window ends the program at once.
    ASSERT_TRUE(session.requestClose(window));
    std::optional<int> status = program.waitForExit(20s);
    if (!status) picture(shotPath("still-open"));
    ASSERT_TRUE(status) << "the program is still running after the window was closed; see " << folder;
    EXPECT_EQ(*status, 0) << readFile(folder + "stderr.txt");
}

// Undo and redo from the keyboard, a resistor dragged five cells and a run of six wires
// dragged along a row, then saved.
TEST_F(WorkingSession, UndoesRedoesMovesAndDrawsAWireRun) {
    const Piece first{"R", {68, 72}, false, false, {"1"}};
    const Piece second{"R", {70, 72}, false, false, {"1"}};
    const Piece moved{"R", {73, 72}, false, false, {"1"}};
    auto shown = [](const Piece& piece) { return [piece](const Picture& p) { return piecePixels(p, piece) >= 3; }; };
    auto gone = [](const Piece& piece) { return [piece](const Picture& p) { return piecePixels(p, piece) == 0; }; };

    ASSERT_TRUE(leaveTitleScreen());
    ASSERT_TRUE(place("first", first));
    ASSERT_TRUE(place("second", second));
    ASSERT_TRUE(pressKeys("undone-once", {"ctrl+z"}, gone(second)));
    ASSERT_TRUE(pressKeys("undone-twice", {"ctrl+z"}, gone(first)));
    ASSERT_TRUE(pressKeys("redone", {"ctrl+y"}, shown(first)));
    ASSERT_TRUE(waitForScreen("second-still-undone", gone(second)));

    const Point press = first.click();
    ASSERT_TRUE(drag(press, {press.x + 5 * 16, press.y}));
    ASSERT_TRUE(waitForScreen("dragged", [&](const Picture& p) { return shown(moved)(p) && gone(first)(p); }));

    std::vector<Piece> wires;
    for (int k = 0; k < 6; ++k) wires.push_back({"-", {66 + k, 74}, false, false, {}});
    ASSERT_TRUE(click(WireButton));
    const Point start = wires.front().foot.pixel();
    ASSERT_TRUE(drag({start.x + 2, start.y - 2}, {start.x + 6 * 16 + 2, start.y - 2}));
    ASSERT_TRUE(waitForScreen("wire-run", [&](const Picture& p) {
        for (const Piece& wire : wires)
            if (piecePixels(p, wire) < 3) return false;
        return true;
    }));

    fs::path file = workingDirectory / "EDITS.CIR";
    ASSERT_TRUE(saveCircuitAs("EDITS", file));
    std::vector<std::string> lines = crLfLines(readFile(file));
    std::vector<std::string> expected{moved.fileLine()};
    for (const Piece& wire : wires) expected.push_back(wire.fileLine());
    ASSERT_EQ(lines.size(), expected.size() + SettingsLines) << readFile(file);
    std::vector<std::string> elements(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(elements.front(), expected.front());  // components before connections
    std::sort(elements.begin(), elements.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(elements, expected);
}

}  // namespace
}  // namespace tirenka::test
