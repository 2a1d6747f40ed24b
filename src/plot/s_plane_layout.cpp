/*
 * Maps roots to pixels of the s-plane. fit spans the decades of the nonzero roots' magnitudes,
 * radiusOf places the log10 of a magnitude linearly across those rings, and place keeps the root's
 * angle. rootMarks merges equal roots into counted marks, and markAt picks the mark nearest the
 * pointer within reach.
 */
#include "plot/s_plane_layout.h"

#include <algorithm>
#include <cmath>

namespace tirenka {

namespace {

constexpr int Reach = 5;  // how near a mark the cursor must come, in pixels

}  // namespace

SPlaneLayout SPlaneLayout::fit(const std::vector<Complex>& roots) {
    SPlaneLayout layout;
    bool any = false;
    for (Complex r : roots) {
        const double m = naturalFrequency(r);
        // A root at the origin, or one with an infinite or NaN magnitude, adds no decade.
        if (m == 0 || !std::isfinite(m)) continue;
        const int low = static_cast<int>(std::floor(std::log10(m)));
        const int high = static_cast<int>(std::ceil(std::log10(m)));
        layout.low_ = any ? std::min(layout.low_, low) : low;
        layout.high_ = any ? std::max(layout.high_, high) : high;
        any = true;
    }
    // A single exact power of ten has floor equal to ceil, so 100 gives 2..2, widened to 2..3.
    // With no usable roots the defaults 0..1 remain.
    if (layout.high_ <= layout.low_) layout.high_ = layout.low_ + 1;
    return layout;
}

SPlaneLayout SPlaneLayout::of(const PoleZeros& roots) {
    std::vector<Complex> shown = roots.poles;
    shown.insert(shown.end(), roots.zeros.begin(), roots.zeros.end());
    return fit(shown);
}

// The innermost ring stands one ring's width from the centre, where the origin is.
double SPlaneLayout::radiusOf(double modulus) const {
    if (modulus <= 0) return 0;
    const double rings = high_ - low_ + 1;
    // For example, decades 1..3 make 3 rings of 50 pixels: |s| = 10 lands at 50, 31.6 at 75 and
    // 1000 at 150.
    return s_plane::Radius * (std::log10(modulus) - low_ + 1) / rings;
}

int SPlaneLayout::ringRadius(int decade) const {
    return static_cast<int>(std::lround(radiusOf(std::pow(10.0, decade))));
}

PlanePoint SPlaneLayout::place(Complex root) const {
    // The clamp keeps the radius within 0..Radius for any magnitude, even one outside the fitted
    // decades.
    const double r = std::clamp(radiusOf(naturalFrequency(root)), 0.0, double{s_plane::Radius});
    const double angle = std::atan2(root.im, root.re);
    return {s_plane::CentreX + static_cast<int>(std::lround(r * std::cos(angle))),
            s_plane::CentreY - static_cast<int>(std::lround(r * std::sin(angle)))};
}

std::vector<RootMark> rootMarks(const PoleZeros& roots, const SPlaneLayout& layout) {
    std::vector<RootMark> marks;
    for (const bool pole : {true, false})
        for (Complex r : pole ? roots.poles : roots.zeros) {
            const auto same = std::find_if(marks.begin(), marks.end(),
                                           [&](const RootMark& m) { return m.pole == pole && m.root == r; });
            if (same != marks.end())
                ++same->count;
            else
                marks.push_back({r, pole, 1, layout.place(r)});
        }
    return marks;
}

int markAt(const std::vector<RootMark>& marks, int x, int y) {
    int found = -1;
    // Starting at 26 admits only marks whose squared distance is at most 25, that is within 5
    // pixels. The strict less-than keeps the first of equally near marks.
    int best = Reach * Reach + 1;
    for (size_t i = 0; i < marks.size(); ++i) {
        const int dx = marks[i].at.x - x, dy = marks[i].at.y - y;
        if (dx * dx + dy * dy < best) best = dx * dx + dy * dy, found = static_cast<int>(i);
    }
    return found;
}

}  // namespace tirenka
