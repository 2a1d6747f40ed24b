/*
 * Renders a fixture circuit with the CLI's render command, as the editor screen or, with --plot,
 * as the plot of the whole sweep, and compares each PNG with a golden image. It also checks the
 * exit statuses for a wrong argument list and an unwritable path. On a small mounted disk that is
 * filled before the run, it checks that a failed save leaves the earlier file untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "cli/cli_runner.h"
#include "files/file_bytes.h"
#include "support/golden.h"
#include "support/small_disk.h"

namespace tirenka::test {
namespace {

TEST(CliRender, TheEditorScreenAfterLoadingShowsTheFilesSettings) {
    std::string out = outputPath("cli/render_schematic.png");
    CliRun run = runCli({"render", cliFixture("rc_visible.cir"), out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(matchesGoldenFile(out, "cli/render_schematic"));
}

TEST(CliRender, PlotDrawsTheWholeSweep) {
    std::string out = outputPath("cli/render_plot.png");
    CliRun run = runCli({"render", cliFixture("rc_visible.cir"), out, "--plot"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(matchesGoldenFile(out, "cli/render_plot"));
}

TEST(CliRender, WrongArgumentsAndUnwritablePictures) {
    // Status 2 is for a render without a picture path and for --plot given to netlist, while
    // status 1 with a save error is for a directory that does not exist.
    EXPECT_EQ(runCli({"render", cliFixture("rc_visible.cir")}).status, 2);
    EXPECT_EQ(runCli({"netlist", cliFixture("rc_visible.cir"), "--plot"}).status, 2);
    CliRun run = runCli({"render", cliFixture("rc_visible.cir"), "/nonexistent-dir/x.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Save error"), std::string::npos);
}

// The picture is written beside the old one and renamed over it only when complete.
TEST(CliRender, AFullDiskLeavesTheOldPictureAsItWas) {
    const SmallDisk disk(freshDirectory("cli/full-disk"), "64k");
    if (!disk.mounted()) GTEST_SKIP() << disk.reason;
    const std::string picture = disk.folder() + "/schematic.png";
    writeBytes(picture, "the old picture");
    disk.fill();
    const CliRun run = runCli({"render", cliFixture("rc_visible.cir"), picture});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Save error : " + picture + "\n");
    EXPECT_EQ(fileBytes(picture), "the old picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.folder()), {}), 2);  // and the filler
}

}  // namespace
}  // namespace tirenka::test
