// The plot's title line names the circuit as it is saved.
#include "plot/plot_title.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "analysis_views/analysis_command.h"
#include "shell/files_menu.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/file_dialog.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;
using test::Rig;

// The work area of the RC low-pass plotted under a name.
struct PlottedAs : Rig {
    explicit PlottedAs(const std::string& name) {
        test::rcLowPass(ctx);
        ctx.state.fileName = name;
        analysisCommand(ctx, true);
        backend.clearCloseRequest();
    }
};

bool sameWorkArea(const platform::Screen& a, const platform::Screen& b) {
    for (int y = 0; y <= 437; ++y)
        for (int x = 0; x < platform::Screen::Width; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Saved under a new name, the plot on the screen (and so every picture taken of it) names
// the new file at once, as a plot drawn under that name does; a save that keeps the name
// changes nothing on the screen.
TEST(PlotTitle, ASaveUnderANewNameNamesThePlotAtOnce) {
    const fs::path dir = fs::temp_directory_path() / ("tirenka-title-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const std::string name : {"NEWNAME", "RCLOW", "R"}) {
        SCOPED_TRACE(name);
        PlottedAs rig("RCLOW");
        rig.ctx.state.workingDirectory = dir.string();
        test::chooseByKeys(rig, filesItem::SaveCircuit);
        test::chooseByKeys(rig, static_cast<int>(FileDialogChoice::name));
        test::typeIntoField(rig, name);
        test::chooseByKeys(rig, static_cast<int>(FileDialogChoice::action));
        filesMenu(rig.ctx);
        EXPECT_TRUE(rig.backend.scriptDone());
        EXPECT_TRUE(fs::exists(dir / (name + ".CIR")));
        EXPECT_EQ(rig.ctx.plot.title, name);
        EXPECT_TRUE(sameWorkArea(rig.screen, PlottedAs(name).screen));
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tirenka
