// The script steps that wait for a condition and the steps made when they are reached.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/headless_backend.h"

namespace tirenka::platform {
namespace {

// A wait whose condition already holds is passed without using a poll, so the first read already
// plays the move and ends the script.
TEST(HeadlessWait, AWaitThatHoldsCostsNoPoll) {
    HeadlessBackend b;
    b.waitUntil([] { return true; }, "nothing").move(10, 20);
    MouseReading first = b.readMouse();
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(first.y, 20);
    EXPECT_TRUE(b.scriptDone());
}

TEST(HeadlessWait, IdlesUntilTheConditionHoldsThenPlaysTheNextStepAtThatPoll) {
    HeadlessBackend b;
    // polls() counts mouse reads, and 320 is the x read while no move has played.
    b.waitUntil([&b] { return b.polls() >= 4; }, "the fourth poll").move(10, 20);
    for (int poll = 1; poll <= 3; ++poll) EXPECT_EQ(b.readMouse().x, 320) << poll;
    EXPECT_EQ(b.readMouse().x, 10);
}

TEST(HeadlessWait, AWaitThatNeverHoldsFailsWithItsDescription) {
    HeadlessBackend b;
    // The third argument caps the polls: the fifth read gives up with a runtime_error naming the
    // description and the count, and the rest of the script is dropped.
    b.waitUntil([] { return false; }, "a dialog", 5).move(10, 20);
    for (int poll = 1; poll < 5; ++poll) b.readMouse();
    try {
        b.readMouse();
        ADD_FAILURE() << "the fifth poll should give up";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("a dialog after 5 polls"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(b.scriptDone()) << "the rest of the script is dropped";
}

TEST(HeadlessWait, OnStuckReplacesTheException) {
    HeadlessBackend b;
    std::string reported;
    // With onStuck set, giving up calls it with the message instead of throwing, and later reads
    // play nothing.
    b.onStuck = [&](const std::string& what) { reported = what; };
    b.waitUntil([] { return false; }, "the field", 1).move(10, 20);
    b.readMouse();
    EXPECT_NE(reported.find("the field"), std::string::npos);
    EXPECT_EQ(b.readMouse().x, 320) << "nothing of the script is played after it";
}

TEST(HeadlessWait, TheScriptIsDoneOnlyWhenTheWaitsLeftHold) {
    bool holds = false;
    HeadlessBackend b;
    // scriptDone tests the remaining waits' conditions when it is called, not only at polls.
    b.waitUntil([&] { return holds; }, "the flag");
    EXPECT_FALSE(b.scriptDone());
    holds = true;
    EXPECT_TRUE(b.scriptDone());
}

TEST(HeadlessWait, ABusyKeyBehindAWaitThatHoldsArrivesWithoutAPoll) {
    bool holds = false;
    HeadlessBackend b;
    // keyAvailable also passes a wait that now holds, so the key comes through with the poll count
    // still zero.
    b.waitUntil([&] { return holds; }, "the flag").busyKey(27);
    EXPECT_FALSE(b.keyAvailable());
    holds = true;
    ASSERT_TRUE(b.keyAvailable());
    EXPECT_EQ(b.readKey(), 27);
    EXPECT_EQ(b.polls(), 0);
}

TEST(HeadlessThen, StepsAreMadeFromTheStateWhenReachedAndTheFirstPlaysAtOnce) {
    HeadlessBackend b;
    int target = 0;
    // The callback runs when reached, so it sees target as 40, not 1; its moves go ahead of
    // move(99, 99), and the first plays at the read that reaches it.
    b.idle().then([&](HeadlessBackend& s) { s.move(target, 5).move(target + 1, 5); }).move(99, 99);
    target = 1;
    b.readMouse();  // the idle
    target = 40;
    EXPECT_EQ(b.readMouse().x, 40);
    EXPECT_EQ(b.readMouse().x, 41);
    EXPECT_EQ(b.readMouse().x, 99) << "the made steps come before the rest";
}

TEST(HeadlessThen, MadeStepsMayWaitInTurn) {
    HeadlessBackend b;
    bool open = false;
    b.then([&](HeadlessBackend& s) { s.waitUntil([&] { return open; }, "open").move(7, 7); });
    EXPECT_EQ(b.readMouse().x, 320);
    open = true;
    EXPECT_EQ(b.readMouse().x, 7);
}

}  // namespace
}  // namespace tirenka::platform
