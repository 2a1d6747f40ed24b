/*
 * A scripted display without a window. The builder methods append steps to a queue; each readMouse
 * poll advances the clock, settles the front of the script, then plays one step or counts one poll
 * of a pending wait. Wait steps hold the script until their condition holds or their poll limit
 * runs out, and Then steps put steps built at that moment in front of the rest. Keys go to a queue
 * that readKey drains; buttons go through a ButtonLatch so a click between polls is still seen.
 * Once script and keys are used up, every poll requests closing.
 */
#include "platform/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

namespace tirenka::platform {

HeadlessBackend& HeadlessBackend::push(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

// Step fields in order: kind, x, y, buttons, codes, action; a wheel step keeps its notches in x.
HeadlessBackend& HeadlessBackend::move(int x, int y) { return push({Step::Kind::Move, x, y, 0, {}, {}}); }
HeadlessBackend& HeadlessBackend::press(unsigned buttons) { return push({Step::Kind::Press, 0, 0, buttons, {}, {}}); }
HeadlessBackend& HeadlessBackend::release() { return push({Step::Kind::Release, 0, 0, 0, {}, {}}); }
// Press and release in one step: the latch still reports the buttons held on the poll that plays
// it.
HeadlessBackend& HeadlessBackend::quickClick(unsigned buttons) {
    return push({Step::Kind::QuickClick, 0, 0, buttons, {}, {}});
}
// Three steps, so the move, press and release arrive on three polls.
HeadlessBackend& HeadlessBackend::click(int x, int y, unsigned buttons) { return move(x, y).press(buttons).release(); }
HeadlessBackend& HeadlessBackend::moveAndPress(int x, int y, unsigned buttons) {
    return push({Step::Kind::MovePress, x, y, buttons, {}, {}});
}
HeadlessBackend& HeadlessBackend::key(int code) { return keys({code}); }
HeadlessBackend& HeadlessBackend::keys(const std::vector<int>& codes) {
    return push({Step::Kind::Keys, 0, 0, 0, codes, {}});
}
HeadlessBackend& HeadlessBackend::text(const std::string& cp860) {
    std::vector<int> codes;
    // Through unsigned char, bytes above 0x7F become codes 128 to 255, not negative ones.
    for (unsigned char c : cp860) codes.push_back(c);
    return keys(codes);
}
HeadlessBackend& HeadlessBackend::idle(int polls) {
    for (int i = 0; i < polls; ++i) push({Step::Kind::Idle, 0, 0, 0, {}, {}});
    return *this;
}
HeadlessBackend& HeadlessBackend::wheel(int notches) { return push({Step::Kind::Wheel, notches, 0, 0, {}, {}}); }
HeadlessBackend& HeadlessBackend::busyKey(int code) { return push({Step::Kind::BusyKey, 0, 0, 0, {code}, {}}); }
HeadlessBackend& HeadlessBackend::close() { return push({Step::Kind::Close, 0, 0, 0, {}, {}}); }
HeadlessBackend& HeadlessBackend::call(std::function<void()> action) {
    return push({Step::Kind::Call, 0, 0, 0, {}, std::move(action)});
}

HeadlessBackend& HeadlessBackend::waitUntil(std::function<bool()> condition, std::string what, int maxPolls) {
    Step step{Step::Kind::Wait};
    step.condition = std::move(condition);
    step.what = std::move(what);
    step.limit = maxPolls;
    return push(std::move(step));
}

HeadlessBackend& HeadlessBackend::then(std::function<void(HeadlessBackend&)> make) {
    Step step{Step::Kind::Then};
    step.make = std::move(make);
    return push(std::move(step));
}

bool HeadlessBackend::scriptDone() const {
    // An empty script counts as done.
    return std::all_of(steps_.begin(), steps_.end(),
                       [](const Step& step) { return step.kind == Step::Kind::Wait && step.condition(); });
}

void HeadlessBackend::settle() {
    while (!steps_.empty()) {
        Step& front = steps_.front();
        // A wait that already holds is removed without using a poll.
        if (front.kind == Step::Kind::Wait && front.condition()) {
            steps_.pop_front();
        } else if (front.kind == Step::Kind::Then) {
            // make is taken out before the pop destroys the step. The rest is set aside so that
            // the steps make adds come first; the rest is appended after them.
            auto make = std::move(front.make);
            steps_.pop_front();
            std::deque<Step> rest;
            rest.swap(steps_);
            make(*this);
            std::move(rest.begin(), rest.end(), std::back_inserter(steps_));
        } else {
            return;
        }
    }
}

void HeadlessBackend::waitOnePoll(Step& wait) {
    // waited counts the polls spent: with limit 3, the first two return and the third reports.
    if (++wait.waited < wait.limit) return;
    std::string what = "still waiting for " + wait.what + " after " + std::to_string(wait.limit) + " polls";
    // Cleared so that, when onStuck returns, later polls run as after the script's end.
    steps_.clear();
    if (onStuck) return onStuck(what);
    throw std::runtime_error("headless backend: " + what);
}

void HeadlessBackend::play(Step& step) {
    switch (step.kind) {
        case Step::Kind::Move: setMousePosition(step.x, step.y); break;
        case Step::Kind::MovePress:
            setMousePosition(step.x, step.y);
            latch_.press(step.buttons);
            break;
        case Step::Kind::Press: latch_.press(step.buttons); break;
        // Lets go of both buttons, whichever were pressed.
        case Step::Kind::Release: latch_.release(3); break;
        case Step::Kind::QuickClick:
            latch_.press(step.buttons);
            latch_.release(step.buttons);
            break;
        case Step::Kind::Keys:
        case Step::Kind::BusyKey: keyQueue_.insert(keyQueue_.end(), step.codes.begin(), step.codes.end()); break;
        case Step::Kind::Idle: break;
        case Step::Kind::Wheel: wheel_.turn(step.x); break;
        case Step::Kind::Close: closeRequested_ = true; break;
        case Step::Kind::Call: step.action(); break;
        case Step::Kind::Wait:
        case Step::Kind::Then: break;  // settled before they are played
    }
}

MouseReading HeadlessBackend::readMouse() {
    ++polls_;
    // Time advances 10 ms per poll, so code that waits on millis() moves on.
    clock_ += 10;  // each poll stands for one idle wait of a real window
    settle();
    // After settle, a wait at the front does not hold yet.
    if (!steps_.empty() && steps_.front().kind == Step::Kind::Wait) {
        waitOnePoll(steps_.front());
    } else if (!steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        play(step);
    } else if (keyQueue_.empty()) {
        // The script is over: the user closes the window and stops touching anything.
        latch_.release(3);
        closeRequested_ = true;
        // Past the limit, onExhausted runs and the count restarts, so it runs again after as many
        // polls more.
        if (++exhaustedPolls_ > exhaustedPollLimit) {
            if (onExhausted) {
                onExhausted();
                exhaustedPolls_ = 0;
            } else {
                std::fprintf(stderr, "headless backend: the program kept polling after its script ended\n");
                std::abort();
            }
        }
    }
    // poll and take clear what this poll reported.
    return MouseReading{x_, y_, latch_.poll(), wheel_.take()};
}

void HeadlessBackend::setMousePosition(int x, int y) {
    x_ = std::clamp(x, limX1_, limX2_);
    y_ = std::clamp(y, limY1_, limY2_);
}

void HeadlessBackend::setMouseLimits(int x1, int y1, int x2, int y2) {
    // Corners in any order; the pointer is then brought inside.
    limX1_ = std::min(x1, x2);
    limX2_ = std::max(x1, x2);
    limY1_ = std::min(y1, y2);
    limY2_ = std::max(y1, y2);
    setMousePosition(x_, y_);
}

bool HeadlessBackend::keyAvailable() {
    // An empty queue may be filled by a busy key without a poll.
    if (keyQueue_.empty()) playBusyKey();
    return !keyQueue_.empty();
}

// A busy program checks keys without polling, so a busy key behind waits that already
// hold (a dialog gone before the work began) arrives all the same.
void HeadlessBackend::playBusyKey() {
    auto next = std::find_if(steps_.begin(), steps_.end(), [](const Step& s) { return s.kind != Step::Kind::Wait; });
    if (next == steps_.end() || next->kind != Step::Kind::BusyKey) return;
    // Only when every wait before it holds now; those waits go with it.
    if (!std::all_of(steps_.begin(), next, [](const Step& s) { return s.condition(); })) return;
    Step step = std::move(*next);
    steps_.erase(steps_.begin(), next + 1);
    play(step);
}

int HeadlessBackend::readKey() {
    if (keyQueue_.empty()) return -1;
    int code = keyQueue_.front();
    keyQueue_.pop_front();
    return code;
}

}  // namespace tirenka::platform
