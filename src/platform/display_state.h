#pragma once
// What every interactive display keeps between polls: the program's pointer inside its
// limits, the queue of key codes, and what the display last showed.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/letterbox.h"
#include "platform/screen.h"

namespace tirenka::platform {

// The pointer the program moves and reads; the display's own cursor only feeds it.
class PointerPlace {
public:
    Point at() const { return at_; }
    void moveTo(Point point) {
        at_ = Point{std::clamp(point.x, low_.x, high_.x), std::clamp(point.y, low_.y, high_.y)};
    }
    // Corners in any order; the pointer is brought inside.
    void limit(int x1, int y1, int x2, int y2) {
        low_ = Point{std::min(x1, x2), std::min(y1, y2)};
        high_ = Point{std::max(x1, x2), std::max(y1, y2)};
        moveTo(at_);
    }

private:
    Point at_{Screen::Width / 2, Screen::Height / 2};
    Point low_{0, 0};
    Point high_{Screen::Width - 1, Screen::Height - 1};
};

class KeyQueue {
public:
    void add(const std::vector<int>& codes) { codes_.insert(codes_.end(), codes.begin(), codes.end()); }
    bool empty() const { return codes_.empty(); }
    int take() {  // -1 when empty
        if (codes_.empty()) return -1;
        const int code = codes_.front();
        codes_.pop_front();
        return code;
    }

private:
    std::deque<int> codes_;
};

// The wheel's notches turned since the last poll, away from the user counted up.
class WheelTurns {
public:
    void turn(int notches) { turned_ += notches; }
    int take() {
        const int turned = turned_;
        turned_ = 0;
        return turned;
    }

private:
    int turned_ = 0;
};

// The screen's version and the arrow a display last showed.
class ShownPicture {
public:
    bool differsFrom(const Screen& screen, bool arrow, Point pointer) const {
        if (!shown_ || version_ != screen.version() || arrow_ != arrow) return true;
        return arrow && (at_.x != pointer.x || at_.y != pointer.y);
    }
    bool any() const { return shown_; }
    void record(const Screen& screen, bool arrow, Point pointer) {
        shown_ = true;
        version_ = screen.version();
        arrow_ = arrow;
        at_ = pointer;
    }

private:
    bool shown_ = false;
    uint64_t version_ = 0;
    bool arrow_ = false;
    Point at_;
};

// The title the program last pushed: a display passes it on only when it differs.
class PushedTitle {
public:
    // True when `title` is new, which then becomes the one shown.
    bool take(const std::string& title) {
        if (title == title_) return false;
        title_ = title;
        return true;
    }
    const std::string& text() const { return title_; }

private:
    std::string title_ = "Tirenka";  // what a window opens with
};

}  // namespace tirenka::platform
