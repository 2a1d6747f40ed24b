// "Export table" and "Export plot" of the analysis dialog, through the file dialog.
#include "files/export_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis_views/analysis_dialog.h"
#include "files/file_bytes.h"
#include "files/file_commands_fixture.h"
#include "files/table_file.h"
#include "plot/analyse_point.h"
#include "plot/plot_picture.h"
#include "toolkit/graphics.h"

namespace tirenka {
namespace {

using test::Rig;
using namespace files_test;

// Ties an analysis dialog item to the command it runs and the extension of the file it writes.
struct Export {
    const char* what;
    int item;
    void (*command)(Context&);
    const char* extension;
};

// The order matters: the refused-export suite names index 0 "Table" and index 1 "Plot".
const Export Exports[] = {
    {"table", analysisItem::ExportTable, exportTable, ".CSV"},
    {"plot", analysisItem::ExportPlot, exportPlot, ".SVG"},
};

// What the batch tool writes for the same circuit and settings.
std::string expectedFile(Context& ctx, const Export& e) {
    // Builds the same output a batch run would produce from ctx. For the plot it returns the SVG
    // text. For the table it collects every chunk writeTable passes to the sink.
    SweepStart start = startSweep(ctx.circuit, ctx.settings, ctx.state);
    if (e.command == exportPlot) return plotDocument(ctx, *start.netlist)->svg;
    std::string table;
    // Returns true for every chunk, so writeTable treats each write as succeeded.
    const auto sink = [&table](std::string_view bytes) {
        table += bytes;
        return true;
    };
    writeTable(sink, *start.netlist, ctx.settings, plotColumnGrid(ctx.settings));
    return table;
}

// Sorted, so that comparisons do not depend on the order the directory lists its entries.
std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> files(fs::directory_iterator(dir), {});
    std::sort(files.begin(), files.end());
    return files;
}

// Each item names its file beside the circuit, writes what the batch tool writes, and
// the dialog opens again afterwards.
TEST_F(FileCommands, EachExportItemWritesItsFileThroughTheFileDialog) {
    addResistor();
    addSourceAndGround(rig);
    rig.ctx.state.fileName = "DIVIDER";
    for (const Export& e : Exports) {
        // The answers are set up before runAnalysisDialog runs, in the order the dialog asks for
        // them. Pick the item, accept the file dialog's suggested name, wait for the analysis
        // dialog to show again, then close it with Escape.
        test::choose(rig, e.item);
        choose(rig, FileDialogChoice::action);  // under the circuit's name
        test::waitForDialogWith(rig, e.item);
        rig.backend.key(key::Escape);
        runAnalysisDialog(rig.ctx);
        // With the name DIVIDER, the table lands in DIVIDER.CSV and the plot in DIVIDER.SVG, in
        // the fixture's folder.
        const fs::path written = dir / (std::string("DIVIDER") + e.extension);
        ASSERT_TRUE(fs::exists(written)) << e.what;
        EXPECT_EQ(test::fileBytes(written), expectedFile(rig.ctx, e)) << e.what;
        // After each export, the state's file path points at the file just written.
        EXPECT_EQ(rig.ctx.state.filePath, written.string()) << e.what;
    }
    EXPECT_EQ(test::fileBytes(dir / "DIVIDER.CSV").substr(0, 22), "frequency_hz,module,mo");
    EXPECT_EQ(test::fileBytes(dir / "DIVIDER.SVG").substr(0, 5), "<?xml");
    EXPECT_EQ(rig.backend.beeps(), 0);
}

// prepare builds the circuit and settings. script sets up the user's answers. messages lists each
// message shown, in order, and is empty when the command is expected to show none.
struct Refusal {
    const char* what;
    void (*prepare)(FileCommands&);  // the circuit and settings
    void (*script)(Rig&);            // the answers
    std::vector<std::string> messages;  // as the user is told
};

// A resistor with a source and ground: a circuit both exports accept when nothing else is wrong.
void divider(FileCommands& f) {
    f.addResistor();
    addSourceAndGround(f.rig);
}

// Types OUT as the file name and accepts it.
void named(Rig& rig) {
    typeName(rig, "OUT");
    choose(rig, FileDialogChoice::action);
}

// NoSource answers nothing, so the refusal must come before the file dialog. The two "Invalid
// data" cases fail only after a name is given. ReplacingRefused creates both old files, so either
// export meets an existing file and is answered No.
const Refusal Refusals[] = {
    {"Abort", divider, [](Rig& rig) { choose(rig, FileDialogChoice::abort); }, {}},
    {"NoSource", [](FileCommands& f) { f.addResistor(); }, [](Rig&) {}, {"No source"}},
    {"NoPlotOfF1ZeroOnALogarithmicAxis",
     [](FileCommands& f) {
         divider(f);
         f.rig.ctx.settings.initialFrequency = 0;
     },
     named, {"Invalid data"}},
    {"ARatioToANodeTheCircuitLacks",
     [](FileCommands& f) {
         divider(f);
         f.rig.ctx.settings.quantity = PlotQuantity::ratio;
         f.rig.ctx.settings.referenceNode = 9;
     },
     named, {"Invalid data"}},
    {"ReplacingRefused",
     [](FileCommands& f) {
         divider(f);
         std::ofstream(f.dir / "OUT.CSV") << "old";
         std::ofstream(f.dir / "OUT.SVG") << "old";
     },
     [](Rig& rig) {
         named(rig);
         test::dismissMessage(rig);  // "Existing file"
         test::chooseByKeys(rig, answer::No);
     },
     {}},
};

// The parameter pairs a Refusals index with an Exports index, so each refusal is tried with both
// exports.
class RefusedExport : public FileCommands, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// A file refused or given up on is not written, and one already there stays as it was.
TEST_P(RefusedExport, LeavesNothingBehind) {
    const Refusal& r = Refusals[std::get<0>(GetParam())];
    const Export& e = Exports[std::get<1>(GetParam())];
    r.prepare(*this);
    // Taken after prepare, so any file prepare created counts as already there.
    const std::vector<fs::path> before = filesIn(dir);
    r.script(rig);
    std::vector<std::string> told;
    // One message note is set up for each expected message before the command runs.
    for (std::size_t i = 0; i < r.messages.size(); ++i) noteMessage(rig, told);
    e.command(rig.ctx);
    // Every scripted answer was used, so the command asked each question the script expected.
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(told, r.messages);
    EXPECT_EQ(filesIn(dir), before);
    // Only ReplacingRefused leaves files here; their content must still be "old".
    for (const fs::path& old : before) EXPECT_EQ(test::fileBytes(old), "old");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedExport,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(Refusals))),
                                            ::testing::Range(0, static_cast<int>(std::size(Exports)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             // For example, index pair (1, 0) gives "NoSourceTable".
                             return std::string(Refusals[std::get<0>(info.param)].what) +
                                    (std::get<1>(info.param) == 0 ? "Table" : "Plot");
                         });

// A folder that cannot take the file says so under the file's name, as saving results
// does; nothing is left there.
TEST_F(FileCommands, AnExportThatCannotBeWrittenIsASaveError) {
    addResistor();
    addSourceAndGround(rig);
    for (const Export& e : Exports) {
        // Points the folder at a subfolder that does not exist, for each export in turn. The write
        // must fail with a message under the typed name, such as "Save error : OUT.CSV", and must
        // not create the folder.
        rig.ctx.state.workingDirectory = (dir / "gone").string();
        typeName(rig, "OUT");
        choose(rig, FileDialogChoice::action);
        std::vector<std::string> told;
        noteMessage(rig, told);
        e.command(rig.ctx);
        EXPECT_EQ(told, std::vector<std::string>{std::string("Save error : OUT") + e.extension}) << e.what;
        EXPECT_FALSE(fs::exists(dir / "gone")) << e.what;
    }
}

}  // namespace
}  // namespace tirenka
