/*
 * Places each label by searching outward from the wanted row and testing every candidate against
 * all the rows taken before it.
 */
#include "plot/label_rows.h"

#include <algorithm>
#include <cstdlib>

namespace tirenka {

bool LabelRows::free(int row) const {
    // Two rows conflict when they are closer than the height plus the gap; with height 8, rows 10
    // and 18 conflict, while rows 10 and 19 do not.
    return std::none_of(taken_.begin(), taken_.end(),
                        [&](int taken) { return std::abs(row - taken) < height_ + Gap; });
}

int LabelRows::place(int wanted, int highest) {
    const int first = std::clamp(std::max(highest, top_), top_, bottom_);
    const int start = std::clamp(wanted, first, bottom_);
    int row = start;
    // At each distance the row below is tried before the row above. When no row is free, the
    // clamped wanted row is used and still recorded.
    for (int distance = 0; distance <= bottom_ - first; ++distance) {
        if (start + distance <= bottom_ && free(start + distance)) {
            row = start + distance;
            break;
        }
        if (start - distance >= first && free(start - distance)) {
            row = start - distance;
            break;
        }
    }
    taken_.push_back(row);
    return row;
}

}  // namespace tirenka
