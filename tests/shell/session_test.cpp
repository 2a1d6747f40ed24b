// A whole session from the title screen, by scripted mouse and keyboard input, through
// the program's own start-up, main loop, dialogs and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "circuit/ui/grid_view.h"
#include "platform/headless_backend.h"
#include "shell/start_up.h"
#include "support/golden.h"
#include "toolkit/graphics.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;

// Input as a person gives it; dialogs are driven from the keyboard, where each Down
// moves the pointer one row from the first row, on which every dialog opens.
struct Session {
    platform::HeadlessBackend& b;
    EditorState view;  // where the grid stands: the start view

    ScreenPoint cell(int column, int row, int dx) const {
        ScreenPoint corner = gridToPixel(view, makeGridPos(column, row));
        return {corner.x + dx, corner.y - 8};
    }
    void clickCell(int column, int row, int dx) {
        ScreenPoint p = cell(column, row, dx);
        b.click(p.x, p.y).idle(2);
    }
    void chooseRow(int row) {
        std::vector<int> codes;
        for (int k = 1; k < row; ++k) codes.insert(codes.end(), {key::Extended, key::Down});
        codes.push_back(key::Enter);
        b.idle(3).keys(codes).idle(static_cast<int>(codes.size()) + 2);
    }
    void typeField(const std::string& text) {
        b.idle().keys({key::Extended, key::Delete}).text(text).key(key::Enter).idle(2);
    }
    void palette(int mainRow, int groupRow = 0) {
        b.click(412, 460).idle();
        chooseRow(mainRow);
        if (groupRow) chooseRow(groupRow);
    }
    // The properties dialog of the element under a click: value row, typed text, "Ok".
    void setValue(int column, int row, int dx, const std::string& value, int okRow) {
        clickCell(column, row, dx);
        chooseRow(3);  // name, a separator, then the value
        typeField(value);
        chooseRow(okRow);
    }
};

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
    Session s{backend, {}};
    bool readoutMatches = false;

    backend.idle(3).move(5, 5).quickClick().idle(2);  // leave the title screen
    s.clickCell(70, 72, 8);                            // a resistor, lying
    s.palette(3);                                      // "Capacitor"
    s.clickCell(71, 71, 0);                            // standing
    s.palette(9, 1);                                   // "Sources", "Voltage"
    s.clickCell(70, 71, 0);
    s.palette(10, 1);  // "Connections", "Ground"
    s.clickCell(70, 70, 0);
    s.clickCell(71, 70, 0);
    s.setValue(70, 72, 8, "1000", 8);
    s.setValue(71, 71, 0, "1E-7", 8);
    backend.click(211, 459).idle(300);        // plot node 1
    backend.click(185, 448).idle(2);          // analysis node ">" : 2, the output
    backend.click(211, 459).idle(300);        // plot again
    backend.move(255, 300).idle().click(255, 300).idle(3);  // the cursor on a computed column, its readout
    backend.call([&] { readoutMatches = test::matchesGolden(screen, "shell/session_readout"); });
    backend.quickClick().idle(3);
    backend.click(612, 459).idle();           // files menu
    s.chooseRow(2);                           // "Save circuit"
    s.chooseRow(2);                           // the name field
    s.typeField("RCLOW");
    s.chooseRow(5);                           // "Save"
    backend.idle(3).close();

    int status = startUp(ctx);
    fs::current_path(before);

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(backend.scriptDone());
    EXPECT_TRUE(readoutMatches);
    EXPECT_FALSE(ctx.state.circuitChanged);
    std::string saved = readFile(dir / "RCLOW.CIR");
    std::string expected = readFile(test::fixturePath("shell/session_RCLOW.CIR"));
    EXPECT_TRUE(saved == expected) << "saved:\n" << saved;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tirenka
