#pragma once
// Where the s-plane of the pole-zero view stands and how a root finds its place: the
// angle kept, the radius on a logarithmic scale of |s|, one ring per decade from the
// decade of the smallest nonzero root to that of the largest, so that roots decades
// apart are all seen; a root at the origin is the centre.
#include <vector>

#include "analysis/poles/pole_zero_analysis.h"

namespace tirenka {

namespace s_plane {
inline constexpr int CentreX = 175, CentreY = 190, Radius = 150;
}  // namespace s_plane

struct PlanePoint {
    int x = 0;
    int y = 0;
};

// A root drawn once however often it repeats.
struct RootMark {
    Complex root;
    bool pole = true;
    int count = 1;  // how often it repeats
    PlanePoint at;
};

class SPlaneLayout {
public:
    // Rings for the decades of the nonzero roots given (one decade when there are none).
    static SPlaneLayout fit(const std::vector<Complex>& roots);
    // For the poles and zeros, which the plane shows; cancelled pairs are only listed.
    static SPlaneLayout of(const PoleZeros& roots);

    int lowDecade() const { return low_; }
    int highDecade() const { return high_; }
    // The ring of 10^decade.
    int ringRadius(int decade) const;
    PlanePoint place(Complex root) const;

private:
    double radiusOf(double modulus) const;

    int low_ = 0;
    int high_ = 1;
};

// The poles and then the zeros, each distinct root once, in the order of the lists.
std::vector<RootMark> rootMarks(const PoleZeros& roots, const SPlaneLayout& layout);

// The mark within a few pixels of (x, y), nearest first; -1 when none is.
int markAt(const std::vector<RootMark>& marks, int x, int y);

}  // namespace tirenka
