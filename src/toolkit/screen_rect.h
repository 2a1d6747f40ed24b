#pragma once
// A rectangle of the screen by its corners, both inside it.
namespace tirenka {

struct ScreenRect {
    int x1, y1, x2, y2;
    // Border pixels do not count: the toolbar's buttons are pressed only well inside.
    constexpr bool containsStrictly(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

}  // namespace tirenka
