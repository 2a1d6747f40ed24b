// The real program in its own virtual X display, driven as a user would drive it.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "e2e/x_session.h"
#include "platform/png_writer.h"
#include "support/golden.h"

namespace tirenka::test {
namespace {

using namespace std::chrono_literals;

const std::string ProgramPath = TIRENKA_BINARY_DIR "/tirenka";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

uint32_t pixelAt(const platform::RgbImage& image, int x, int y) {
    std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return (uint32_t{image.rgb[i]} << 16) | (uint32_t{image.rgb[i + 1]} << 8) | image.rgb[i + 2];
}

// Pixels apart from the commonest colour: a blank window with the pointer's arrow on
// it has at most the arrow's box of them (11 x 16 screen pixels at twice the size).
std::size_t pixelsApartFromBackground(const platform::RgbImage& image) {
    std::map<uint32_t, std::size_t> counts;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ++counts[pixelAt(image, x, y)];
    std::size_t commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    return static_cast<std::size_t>(image.width) * image.height - commonest;
}

constexpr std::size_t ArrowBoxPixels = 11 * 16 * 4;
constexpr uint32_t Black = 0x000000, White = 0xffffff;

class ProgramWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder = outputPath(std::string("e2e/") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/");
        std::string error;
        ASSERT_TRUE(session.start(folder + "xvfb.log", error)) << error;
        ASSERT_TRUE(session.startProgram(program, ProgramPath, folder + "stdout.txt", folder + "stderr.txt", error,
                                         programArguments(), sound()))
            << error;
        std::optional<unsigned long> found = session.waitForWindow("Tirenka", 60s);
        ASSERT_TRUE(found) << "no window titled Tirenka; the program wrote: " << readFile(folder + "stderr.txt");
        window = *found;
    }

    // The command line after the program's path; called once the output folder exists.
    virtual std::vector<std::string> programArguments() { return {}; }
    virtual XSession::Sound sound() { return XSession::Sound::silenced; }

    // The program ends by itself, with status 0, after what was just done to it.
    void expectEndsWithStatusZero(const std::string& what) {
        std::optional<int> status = program.waitForExit(60s);
        if (!status) session.screenshot(window, folder + "still-open.png");
        ASSERT_TRUE(status) << "the program is still running after " << what << "; see " << folder;
        EXPECT_EQ(*status, 0) << readFile(folder + "stderr.txt");
    }

    // Screenshots of the window until one satisfies the condition (or time runs out).
    platform::RgbImage waitForPicture(const std::string& name,
                                      const std::function<bool(const platform::RgbImage&)>& condition) {
        platform::RgbImage image;
        std::string png = folder + name + ".png";
        for (auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
            if (session.screenshot(window, png) && platform::readRgbPng(png, image) && condition(image)) break;
            std::this_thread::sleep_for(100ms);
        }
        return image;
    }

    // The window once the program has drawn its first screen (a new window is blank).
    platform::RgbImage drawnWindow(const std::string& name) {
        return waitForPicture(name, [](const platform::RgbImage& image) {
            return pixelsApartFromBackground(image) > ArrowBoxPixels;
        });
    }

    // Waits for the title screen and leaves it with a click at screen pixel (5, 5),
    // which is no control of the main screen.
    void pastTitleScreen() {
        drawnWindow("title-screen");
        ASSERT_TRUE(session.click(window, 10, 10));
    }

    // The window once the arrow's tip is at a window pixel.
    platform::RgbImage arrowAt(const std::string& name, int x, int y) {
        return waitForPicture(name, [x, y](const platform::RgbImage& image) {
            return image.width > x + 3 && image.height > y + 11 && pixelAt(image, x, y) == Black &&
                   pixelAt(image, x + 2, y + 10) == White;
        });
    }

    XSession session;  // declared first: the program ends before its display
    ChildProcess program;
    unsigned long window = 0;
    std::string folder;
};

TEST_F(ProgramWindow, OpensAtTwiceTheScreenSizeOnAFullHdDesktopAndShowsAPicture) {
    std::optional<WindowGeometry> geometry = session.windowGeometry(window);
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->width, 1280);
    EXPECT_EQ(geometry->height, 960);

    platform::RgbImage picture = drawnWindow("first-screen");
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 960);
    EXPECT_GT(pixelsApartFromBackground(picture), ArrowBoxPixels) << "the window stays blank; see " << folder;
}

// The pointer maps through the scale both ways: the system pointer into the screen, and
// the arrow keys' emulation back onto the system pointer and the drawn arrow.
TEST_F(ProgramWindow, ArrowFollowsTheMouseAndTheArrowKeys) {
    pastTitleScreen();
    ASSERT_TRUE(session.moveMouse(window, 600, 400));  // screen pixel (300, 200)
    platform::RgbImage moved = arrowAt("moved", 600, 400);
    EXPECT_EQ(pixelAt(moved, 600, 400), Black) << "see " << folder;
    EXPECT_EQ(pixelAt(moved, 602, 410), White) << "see " << folder;

    ASSERT_TRUE(session.key(window, "Right"));  // 16 screen pixels to the right
    platform::RgbImage stepped = arrowAt("stepped", 632, 400);
    EXPECT_EQ(pixelAt(stepped, 632, 400), Black) << "see " << folder;
    EXPECT_EQ(pixelAt(stepped, 634, 410), White) << "see " << folder;
    std::optional<WindowGeometry> geometry = session.windowGeometry(window);
    std::optional<WindowGeometry> pointer = session.mouseLocation();
    ASSERT_TRUE(geometry && pointer);
    EXPECT_EQ(pointer->x - geometry->x, 633) << "the system pointer follows the keys";
    EXPECT_EQ(pointer->y - geometry->y, 401) << "the system pointer follows the keys";
}

TEST_F(ProgramWindow, ClosingTheUnchangedProgramEndsItWithStatusZero) {
    pastTitleScreen();
    ASSERT_TRUE(session.requestClose(window));
    std::optional<int> status = program.waitForExit(60s);
    if (!status) session.screenshot(window, folder + "still-open.png");
    ASSERT_TRUE(status) << "the program is still running after the window was closed; see " << folder;
    EXPECT_EQ(*status, 0) << readFile(folder + "stderr.txt");
}

// Nothing can be unsaved on the title screen, so a close request there ends the program.
TEST_F(ProgramWindow, ClosingTheWindowOnTheTitleScreenEndsTheProgram) {
    drawnWindow("title-screen");
    ASSERT_TRUE(session.requestClose(window));
    expectEndsWithStatusZero("the window was closed on the title screen");
}

TEST_F(ProgramWindow, SigtermOnTheTitleScreenEndsTheProgram) {
    drawnWindow("title-screen");
    ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
    expectEndsWithStatusZero("SIGTERM on the title screen");
}

// `tirenka FILE.CIR`: the circuit, found without regard to the letter case of its name
// and relative to the working directory, is on the screen after the title screen, as
// the batch tool draws it after loading the same file.
class ProgramWithACircuit : public ProgramWindow {
protected:
    std::vector<std::string> programArguments() override {
        std::filesystem::create_directories(folder + "circuits");
        std::filesystem::copy_file(fixturePath("shell/session_RCLOW.CIR"), folder + "circuits/rclow.cir",
                                   std::filesystem::copy_options::overwrite_existing);
        return {"circuits/RCLOW.CIR"};
    }
};

// Screen pixels whose colour in the window differs from the picture, apart from the box
// of the arrow with its tip at the given screen pixel.
std::size_t differences(const platform::RgbImage& window, const platform::RgbImage& screen, int arrowX, int arrowY) {
    if (screen.width <= 0 || window.width % screen.width != 0 || window.height != screen.height * (window.width / screen.width))
        return static_cast<std::size_t>(-1);
    const int scale = window.width / screen.width;
    std::size_t count = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            bool underArrow = x >= arrowX && x < arrowX + 11 && y >= arrowY && y < arrowY + 16;
            count += !underArrow && pixelAt(window, x * scale, y * scale) != pixelAt(screen, x, y);
        }
    return count;
}

// The machine's own sound, which on a machine without a sound card has no device to
// open: the beep stays silent and nothing is written on standard error.
class ProgramWithTheMachinesSound : public ProgramWindow {
protected:
    XSession::Sound sound() override { return XSession::Sound::machine; }
};

TEST_F(ProgramWithTheMachinesSound, BeepsWithoutAWordOnStandardError) {
    pastTitleScreen();
    ASSERT_TRUE(session.moveMouse(window, 600, 400));
    arrowAt("moved", 600, 400);
    ASSERT_TRUE(session.key(window, "ctrl+z"));  // nothing to undo: the beep
    ASSERT_TRUE(session.key(window, "Right"));   // seen once the beep has been handled
    arrowAt("after-beep", 632, 400);
    ASSERT_TRUE(session.requestClose(window));
    expectEndsWithStatusZero("the window was closed");
    EXPECT_EQ(readFile(folder + "stderr.txt"), "");
}

TEST_F(ProgramWithACircuit, OpensTheFileNamedOnTheCommandLineAfterTheTitleScreen) {
    const std::string rendered = folder + "rendered.png";
    ToolResult render = runTool({TIRENKA_BINARY_DIR "/tirenka-cli", "render", folder + "circuits/rclow.cir", rendered}, {});
    ASSERT_EQ(render.status, 0);
    platform::RgbImage expected;
    ASSERT_TRUE(platform::readRgbPng(rendered, expected));

    pastTitleScreen();  // the arrow stays at screen pixel (5, 5)
    platform::RgbImage shown = waitForPicture(
        "with-circuit", [&](const platform::RgbImage& image) { return differences(image, expected, 5, 5) == 0; });
    EXPECT_EQ(differences(shown, expected, 5, 5), 0u)
        << "the window does not show the loaded circuit; see " << folder << " and " << readFile(folder + "stderr.txt");
    EXPECT_TRUE(session.waitForWindow("Tirenka - RCLOW.CIR", 30s)) << "the title names the file";
}

// SDL falls back to a driver that shows nothing where no display opens; the program must
// not run unseen on it, nor on one asked for by name.
TEST(ProgramStartUp, WithoutADisplayItNeedsAVgaAndAMouseAndFails) {
    struct Case {
        const char* name;
        EnvironmentChanges environment;
    } cases[] = {
        {"no-display", {{"DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}}},
        {"no-x11-display", {{"DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}}},
        {"x11-then-offscreen", {{"DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11,offscreen"}}},
        {"no-server", {{"DISPLAY", ":4093"}, {"SDL_VIDEODRIVER", std::nullopt}}},
        {"offscreen", {{"SDL_VIDEODRIVER", "offscreen"}}},
        {"dummy", {{"SDL_VIDEODRIVER", "dummy"}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder = outputPath(std::string("e2e/no-display/") + c.name + "/");
        c.environment.push_back({"WAYLAND_DISPLAY", std::nullopt});
        c.environment.push_back({"SDL_AUDIODRIVER", "dummy"});
        c.environment.push_back(leakSuppressions());
        ChildProcess program;
        std::string error;
        Launch launch{{ProgramPath}, c.environment, folder, folder + "stdout.txt", folder + "stderr.txt", -1, -1};
        ASSERT_TRUE(program.start(launch, error)) << error;
        std::optional<int> status = program.waitForExit(30s);
        ASSERT_TRUE(status) << "the program did not end";
        EXPECT_EQ(*status, 1);
        EXPECT_EQ(readFile(folder + "stdout.txt"), "I need a VGA\nI need a mouse\n\n");
        // Libraries SDL tries on the way may write their own lines first.
        std::string errors = "\n" + readFile(folder + "stderr.txt");
        std::size_t line = errors.find("\ntirenka: ");
        ASSERT_NE(line, std::string::npos) << "no reason given: " << errors;
        EXPECT_GT(errors.find('\n', line + 1), line + std::string("\ntirenka: ").size()) << errors;
    }
}

TEST(ProgramStartUp, MoreThanOneArgumentGetsTheUsageAndStatusTwo) {
    std::string folder = outputPath("e2e/usage/");
    ChildProcess program;
    std::string error;
    Launch launch{{ProgramPath, "A.CIR", "B.CIR"}, {{"DISPLAY", std::nullopt}}, folder, folder + "stdout.txt",
                  folder + "stderr.txt", -1, -1};
    ASSERT_TRUE(program.start(launch, error)) << error;
    std::optional<int> status = program.waitForExit(60s);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_EQ(*status, 2);
    EXPECT_EQ(readFile(folder + "stdout.txt"), "");
    EXPECT_EQ(readFile(folder + "stderr.txt"), "usage: tirenka [FILE.CIR]\n");
}

}  // namespace
}  // namespace tirenka::test
