#include <gtest/gtest.h>

#include "analysis/analysis_setup.h"
#include "editor/edit_operations.h"
#include "editor/edit_tracking.h"
#include "editor/editor_fixture.h"
#include "program/node_following.h"
#include "shell/spinner_commands.h"
#include "toolbar/toolbar_spinners.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::addElement;
using test::at;
using test::Rig;

// R1 from A to B, R2 from B to C, R3 from C to D: nodes A=1, B=2, C=3, D=4.
struct Chain : Rig {
    Chain() {
        addElement(ctx, Resistor, at(70, 70), at(71, 70));
        addElement(ctx, Resistor, at(71, 70), at(72, 70));
        addElement(ctx, Resistor, at(72, 70), at(73, 70));
        renumberNodes(ctx);
    }
    void remove(GridPos a, GridPos b) {
        ctx.editor.clickPoints = {a, b, 0, 0};
        deleteElementAtClick(ctx);
    }
    int nodeAt(GridPos p) const {
        for (int i = 1; i <= ctx.circuit.componentCount; ++i)
            for (size_t k = 0; k < 2; ++k)
                if (ctx.circuit.element(i).terminals[k] == p) return ctx.circuit.element(i).nodes[k];
        return -1;
    }
};

TEST(AnalysisNode, FollowsItsWireWhenTheNumbersMove) {
    Chain rig;
    rig.ctx.settings.analysisNode = 3;  // C
    rig.remove(at(70, 70), at(71, 70));  // R1 goes: B and C move down by one
    EXPECT_EQ(rig.ctx.settings.analysisNode, 3) << "nothing happens before the numbering";
    const uint64_t screen = rig.screen.version();
    EXPECT_EQ(renumberNodes(rig.ctx).node, AnalysisNodeChange::Redrawn);
    EXPECT_EQ(rig.ctx.settings.analysisNode, 2);
    EXPECT_EQ(rig.nodeAt(at(72, 70)), 2);
    EXPECT_EQ(rig.screen.version(), screen) << "the change draws nothing: its command shows it";
    EXPECT_EQ(rig.backend.beeps(), 0) << "silently";
    EXPECT_EQ(rig.backend.polls(), 0) << "no click is waited for";
}

TEST(AnalysisNode, SeveralEditsBeforeANumberingFollowTheFirstNumbers) {
    Chain rig;
    rig.ctx.settings.analysisNode = 4;  // D
    rig.remove(at(70, 70), at(71, 70));
    addElement(rig.ctx, Resistor, at(60, 60), at(61, 60));  // placed after: numbers even further off
    recordEdit(rig.ctx, CircuitEdit::placed);
    renumberNodes(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.analysisNode, rig.nodeAt(at(73, 70)));
    EXPECT_EQ(rig.backend.beeps(), 0);
}

TEST(AnalysisNode, AnotherTerminalOfTheNodeKeepsIt) {
    Chain rig;
    rig.ctx.settings.analysisNode = 2;  // B: R1's end and R2's start
    rig.remove(at(70, 70), at(71, 70));
    renumberNodes(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.analysisNode, rig.nodeAt(at(71, 70)));
    EXPECT_EQ(rig.backend.beeps(), 0);
}

TEST(AnalysisNode, GoesBackToOneWithTheNoticeOnlyWhenNothingOfItRemains) {
    Chain rig;
    rig.ctx.settings.analysisNode = 4;  // D: only R3's end
    rig.remove(at(72, 70), at(73, 70));
    const uint64_t screen = rig.screen.version();
    const AnalysisNodeChange change = renumberNodes(rig.ctx).node;
    EXPECT_EQ(change, AnalysisNodeChange::Reset);
    EXPECT_EQ(rig.ctx.settings.analysisNode, 1);
    EXPECT_EQ(rig.screen.version(), screen);
    EXPECT_EQ(rig.backend.beeps(), 0) << "the notice is its command's";
    test::dismissMessage(rig);  // "Nodes changed"
    showAnalysisNodeChange(rig.ctx, change);
    EXPECT_EQ(rig.backend.beeps(), 1);
}

// A node chosen on the spinner while the numbers are out of date is the one the next
// numbering follows: the place remembered at the edit no longer takes the choice back.
TEST(AnalysisNode, AChoiceOnTheSpinnerAfterAnEditWins) {
    Chain rig;
    rig.ctx.settings.analysisNode = 4;  // D
    rig.remove(at(70, 70), at(71, 70));  // B, C and D will move down by one
    showAnalysisNode(rig.ctx, SpinnerMode::Draw);
    rig.ctx.pointer.x = 118;  // over "<"
    rig.backend.idle();
    analysisNodeClicked(rig.ctx);
    ASSERT_EQ(rig.ctx.settings.analysisNode, 3) << "C in the numbers on the screen";
    renumberNodes(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.analysisNode, 2);
    EXPECT_EQ(rig.nodeAt(at(72, 70)), 2);
    EXPECT_EQ(rig.backend.beeps(), 0);
}

TEST(AnalysisNode, ALoadOrRestartForgetsTheOldPlace) {
    Chain rig;
    rig.ctx.settings.analysisNode = 3;
    rig.remove(at(70, 70), at(71, 70));
    forgetAnalysisNodePlace(rig.ctx);
    rig.ctx.settings.analysisNode = 1;  // as the new circuit's file says
    EXPECT_EQ(renumberNodes(rig.ctx).node, AnalysisNodeChange::Untouched);
    EXPECT_EQ(rig.ctx.settings.analysisNode, 1);
    EXPECT_EQ(rig.backend.beeps(), 0);
}

}  // namespace
}  // namespace tirenka
