#pragma once
// Mouse buttons as a poll sees them: a press that was released again before the poll
// still counts once, so a quick click is never lost.
namespace tirenka::platform {

class ButtonLatch {
public:
    void press(unsigned bits) {
        held_ |= bits;
        pending_ |= bits;
    }
    void release(unsigned bits) { held_ &= ~bits; }
    unsigned poll() {
        unsigned seen = held_ | pending_;
        pending_ = 0;
        return seen;
    }
    unsigned held() const { return held_; }

private:
    unsigned held_ = 0;
    unsigned pending_ = 0;
};

}  // namespace tirenka::platform
