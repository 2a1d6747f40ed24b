#include <gtest/gtest.h>

#include "cli/cli_runner.h"
#include "support/golden.h"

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
    EXPECT_EQ(runCli({"render", cliFixture("rc_visible.cir")}).status, 2);
    EXPECT_EQ(runCli({"netlist", cliFixture("rc_visible.cir"), "--plot"}).status, 2);
    CliRun run = runCli({"render", cliFixture("rc_visible.cir"), "/nonexistent-dir/x.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Save error"), std::string::npos);
}

}  // namespace
}  // namespace tirenka::test
