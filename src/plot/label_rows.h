#pragma once
// Labels written one above another in one strip of the plot: a label that would overlap
// one placed before it moves to the nearest free row, so that each can be read.
#include <vector>

namespace tirenka {

class LabelRows {
public:
    // Labels `height` rows high whose top rows may lie from `top` to `bottom`.
    LabelRows(int top, int bottom, int height) : top_(top), bottom_(bottom), height_(height) {}

    // Takes the free top row nearest to `wanted` (the lower one of two as near), not
    // above `highest`, and returns it. With no free row left, the wanted row limited to
    // the strip.
    int place(int wanted, int highest);
    int place(int wanted) { return place(wanted, top_); }

    // The first row below the label placed at `row`, with the blank row between.
    int below(int row) const { return row + height_ + Gap; }

private:
    static constexpr int Gap = 1;  // blank rows between two labels

    bool free(int row) const;

    int top_, bottom_, height_;
    std::vector<int> taken_;
};

}  // namespace tirenka
