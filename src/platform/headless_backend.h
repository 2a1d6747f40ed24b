#pragma once
// A backend without a display: it plays a script of pointer moves, presses, releases
// and keys, one step per poll, and draws into screen memory only.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/button_latch.h"
#include "platform/display_state.h"

namespace tirenka::platform {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend() = default;

    // Script: each call appends one step, played by one poll.
    HeadlessBackend& move(int x, int y);
    HeadlessBackend& press(unsigned buttons = 1);
    HeadlessBackend& release();
    HeadlessBackend& quickClick(unsigned buttons = 1);  // press and release before the same poll
    HeadlessBackend& click(int x, int y, unsigned buttons = 1);  // move, press, release: three polls
    HeadlessBackend& moveAndPress(int x, int y, unsigned buttons = 1);  // both seen by one poll
    HeadlessBackend& key(int code);                      // queued at its poll
    HeadlessBackend& keys(const std::vector<int>& codes);  // all queued at one poll
    HeadlessBackend& text(const std::string& cp860);      // each byte a key, one poll
    HeadlessBackend& idle(int polls = 1);
    HeadlessBackend& wheel(int notches);  // turned before its poll: away from the user counted up
    // A key typed while the program works without polling (a capture checking for
    // Escape): it arrives at the next key check, or at the next poll.
    HeadlessBackend& busyKey(int code);
    HeadlessBackend& close();  // a window-close request at its poll
    HeadlessBackend& call(std::function<void()> action);  // runs at its poll (inspect state mid-script)
    // Idle polls until the condition holds; the step after it plays at the first poll
    // that finds it true, so a wait that already holds costs no poll. After maxPolls
    // polls without it, onStuck is called with the description.
    HeadlessBackend& waitUntil(std::function<bool()> condition, std::string what, int maxPolls = 1000);
    // Steps made when this one is reached, from what the program shows then; they take
    // its place, and the first of them plays at the same poll.
    HeadlessBackend& then(std::function<void(HeadlessBackend&)> make);
    bool scriptDone() const;  // nothing left to play but waits that already hold

    int polls() const { return polls_; }
    int beeps() const { return beeps_; }
    int presents() const { return presents_; }
    const std::string& title() const { return title_.text(); }
    int titleChanges() const { return titleChanges_; }  // pushes of a title that differed
    bool pointerVisible() const { return pointerVisible_; }
    int limitX1() const { return limX1_; }
    int limitY1() const { return limY1_; }
    int limitX2() const { return limX2_; }
    int limitY2() const { return limY2_; }

    // Called when the program keeps polling long after the script ended (a test that
    // would otherwise hang). Default: print a note and abort.
    std::function<void()> onExhausted;
    int exhaustedPollLimit = 100000;
    // Called when a wait's condition did not hold in time. Default: throw, so the test
    // fails with the description instead of hanging in a dialog.
    std::function<void(const std::string& what)> onStuck;

    // Start-up failure for tests: open() fails with this reason when it is not empty.
    std::string openFailure;

    bool open(std::string& reason) override {
        reason = openFailure;
        return openFailure.empty();
    }
    MouseReading readMouse() override;
    void setMousePosition(int x, int y) override;
    void setMouseLimits(int x1, int y1, int x2, int y2) override;
    void setPointerVisible(bool visible) override { pointerVisible_ = visible; }
    bool keyAvailable() override;
    int readKey() override;
    void beep(int, int) override { ++beeps_; }
    uint64_t millis() override { return clock_; }
    void present() override { ++presents_; }
    void setTitle(const std::string& title) override {
        if (title_.take(title)) ++titleChanges_;
    }
    bool closeRequested() override { return closeRequested_; }
    void clearCloseRequest() override { closeRequested_ = false; }

private:
    struct Step {
        enum class Kind { Move, MovePress, Press, Release, QuickClick, Keys, BusyKey, Idle, Wheel, Close, Call, Wait, Then } kind;
        int x = 0, y = 0;
        unsigned buttons = 0;
        std::vector<int> codes{};
        std::function<void()> action{};
        std::function<bool()> condition{};             // Wait
        std::function<void(HeadlessBackend&)> make{};  // Then
        std::string what{};
        int waited = 0, limit = 0;
    };
    HeadlessBackend& push(Step step);
    void play(Step& step);
    void settle();          // expands computed steps and drops waits that hold, at the front
    void waitOnePoll(Step& wait);
    void playBusyKey();

    std::deque<Step> steps_;
    std::deque<int> keyQueue_;
    ButtonLatch latch_;
    WheelTurns wheel_;
    int x_ = 320, y_ = 240;
    int limX1_ = 0, limY1_ = 0, limX2_ = 639, limY2_ = 479;
    bool pointerVisible_ = false;
    bool closeRequested_ = false;
    int polls_ = 0, beeps_ = 0, presents_ = 0, exhaustedPolls_ = 0;
    PushedTitle title_;
    int titleChanges_ = 0;
    uint64_t clock_ = 0;
};

}  // namespace tirenka::platform
