// A whole session from the title screen, by scripted mouse and keyboard input, through
// the program's own start-up, main loop, dialogs and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "editor/grid_view.h"
#include "editor/properties_dialog.h"
#include "platform/headless_backend.h"
#include "shell/files_menu.h"
#include "shell/start_up.h"
#include "support/golden.h"
#include "support/ui/dialog_driver.h"
#include "toolkit/file_dialog.h"
#include "toolkit/graphics.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;

// Input as a person gives it; dialogs are driven from the keyboard, each item chosen
// by its code.
struct Session {
    test::Driver d;
    EditorState view;  // where the grid stands: the start view

    ScreenPoint cell(int column, int row, int dx) const {
        ScreenPoint corner = gridToPixel(view, makeGridPos(column, row));
        return {corner.x + dx, corner.y - 8};
    }
    void clickCell(int column, int row, int dx) {
        ScreenPoint p = cell(column, row, dx);
        d.backend.click(p.x, p.y);
        backToMainLoop();
    }
    // After a press handled by the main loop: the handler's and the loop's waits for
    // the release take one poll each.
    void backToMainLoop() { d.backend.idle(2); }
    void palette(int mainCode, int groupCode = 0) {
        d.backend.click(412, 460);
        test::chooseByKeys(d, mainCode);
        if (groupCode) test::chooseByKeys(d, groupCode);
        backToMainLoop();
    }
    // The properties dialog of the element under a click: the first value, typed, "Ok".
    void setValue(int column, int row, int dx, const std::string& value) {
        ScreenPoint p = cell(column, row, dx);
        d.backend.click(p.x, p.y);
        test::chooseByKeys(d, 1);
        test::typeIntoField(d, value);
        test::chooseByKeys(d, propertyCode::Ok);
        backToMainLoop();
    }
};

// Codes of the palette's groups and types, the files menu and the file dialog.
constexpr int Capacitor = 3, Sources = 78, Voltage = 11, Connections = 79, Ground = 17;
using filesItem::SaveCircuit;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Session, DrawPlotReadAndSaveAnRcLowPass) {
    fs::path dir = fs::temp_directory_path() / ("tirenka-session-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path before = fs::current_path();
    fs::current_path(dir);  // the program starts in its working directory

    platform::Screen screen;
    platform::HeadlessBackend backend;
    Context ctx(screen, backend);
    Session s{{screen, ctx.gfx.dialogs, backend}, {}};
    bool readoutMatches = false;
    std::vector<std::string> titles;  // the window's, at each step that should change it
    const auto noteTitle = [&] { backend.call([&] { titles.push_back(backend.title()); }); };

    backend.idle(3).move(5, 5).quickClick().idle(2);  // leave the title screen
    noteTitle();
    s.clickCell(70, 72, 8);                            // a resistor, lying
    noteTitle();
    s.palette(Capacitor);
    s.clickCell(71, 71, 0);                            // standing
    s.palette(Sources, Voltage);
    s.clickCell(70, 71, 0);
    s.palette(Connections, Ground);
    s.clickCell(70, 70, 0);
    s.clickCell(71, 70, 0);
    s.setValue(70, 72, 8, "1000");
    s.setValue(71, 71, 0, "1E-7");
    backend.click(211, 459).idle(300);        // plot node 1
    backend.click(185, 448).idle(2);          // analysis node ">" : 2, the output
    backend.click(211, 459).idle(300);        // plot again
    backend.move(255, 300).idle().click(255, 300).idle(3);  // the cursor on a computed column, its readout
    backend.call([&] { readoutMatches = test::matchesGolden(screen, "shell/session_readout"); });
    backend.quickClick().idle(3);
    backend.click(612, 459);                  // files menu
    test::chooseByKeys(s.d, SaveCircuit);
    test::chooseByKeys(s.d, static_cast<int>(FileDialogChoice::name));
    test::typeIntoField(s.d, "RCLOW");
    test::chooseByKeys(s.d, static_cast<int>(FileDialogChoice::action));  // "Save"
    s.backToMainLoop();
    noteTitle();
    backend.close();

    int status = startUp(ctx);
    fs::current_path(before);

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(backend.scriptDone());
    EXPECT_TRUE(readoutMatches);
    EXPECT_FALSE(ctx.state.circuitChanged);
    EXPECT_EQ(titles, (std::vector<std::string>{"Tirenka", "Tirenka *", "Tirenka - RCLOW.CIR"}));
    EXPECT_EQ(backend.titleChanges(), 2) << "a title is passed on once, when it changes";
    std::string saved = readFile(dir / "RCLOW.CIR");
    std::string expected = readFile(test::fixturePath("shell/session_RCLOW.CIR"));
    EXPECT_TRUE(saved == expected) << "saved:\n" << saved;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tirenka
