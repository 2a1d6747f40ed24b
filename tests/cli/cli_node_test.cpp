// The option --node: the analysis node over the file's own, and a node the circuit
// does not have.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_runner.h"

namespace tirenka {
namespace {

using test::cliFixture;
using test::runCli;

// The divider's nodes: 1 is the middle, 2 the source; its file analyses node 2.
const std::string Source = " 1.0000000000E+03    0.0000000000E+00    1.0000000000E+00    1.0000000000E+00    "
                           "0.0000000000E+00    0.0000000000E+00\r\n";
const std::string Middle = " 1.0000000000E+03    0.0000000000E+00    5.0000000000E-01    5.0000000000E-01    "
                           "0.0000000000E+00   -6.0205999133E+00\r\n";

// Without --node, solve reports node 2, the node saved in the file. With --node 1 it reports the
// middle node instead, and the option works both after and before the file and frequency.
TEST(CliNode, TheFilesNodeUnlessTheOptionNamesAnother) {
    const std::string divider = cliFixture("divider.cir");
    EXPECT_EQ(runCli({"solve", divider, "1000"}).out, Source);
    EXPECT_EQ(runCli({"solve", divider, "1000", "--node", "1"}).out, Middle);
    EXPECT_EQ(runCli({"solve", "--node", "1", divider, "1000"}).out, Middle);
}

// Node 3 and node 7 both exceed the divider's two nodes. Each is replaced by node 1, "Nodes
// changed" goes to standard error, and the run still exits 0, for solve and results alike.
TEST(CliNode, ANodeTheCircuitLacksIsResetTo1WithTheNotice) {
    const test::CliRun run = runCli({"solve", cliFixture("divider.cir"), "1000", "--node", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Nodes changed\n");
    EXPECT_EQ(run.out, Middle);

    const test::CliRun table = runCli({"results", cliFixture("divider.cir"), "--node", "7"});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.err, "Nodes changed\n");
    // The 5 Hz row showing 0.5 proves the table describes node 1, the middle node.
    EXPECT_NE(table.out.find(" 5.0000000000E+00    0.0000000000E+00    5.0000000000E-01"), std::string::npos);
}

// A --node value ends up in the saved settings as a "!NO" line. The second check shows that the
// fixture itself has no "!NO 12", so the line comes only from the option.
TEST(CliNode, IsTheSettingThatSaveWrites) {
    const std::string saved = runCli({"save", cliFixture("divider.cir"), "--node", "12"}).out;
    EXPECT_NE(saved.find("\r\n!NO 12\r\n"), std::string::npos);
    EXPECT_EQ(runCli({"save", cliFixture("divider.cir")}).out.find("\r\n!NO 12\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tirenka
