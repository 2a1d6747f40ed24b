#pragma once
// The complex numbers of the nodal equations, with the arithmetic the elimination uses.
// Written out by hand rather than with std::complex so that every division and product
// is computed by the same formula on every platform.

namespace tirenka {

struct Complex {
    double re = 0;
    double im = 0;

    bool operator==(const Complex&) const = default;
};

inline bool isNonZero(Complex a) { return a.re != 0 || a.im != 0; }

inline double squaredMagnitude(Complex a) { return a.re * a.re + a.im * a.im; }

// No scaling: the pivot rules only divide by entries whose squared magnitude is a
// finite nonzero real.
inline Complex complexDivide(Complex a, Complex b) {
    const double d = b.im * b.im + b.re * b.re;
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

// cell += sign x y, each part added only when nonzero, so that an exact zero never
// disturbs a cell (not even the sign of a zero). Every way of stamping adds so.
inline void addNonZeroParts(Complex& cell, Complex y, int sign) {
    if (y.re != 0) cell.re += sign * y.re;
    if (y.im != 0) cell.im += sign * y.im;
}

// c := c - a * b
inline void subtractProduct(Complex& c, Complex a, Complex b) {
    c.re -= a.re * b.re - a.im * b.im;
    c.im -= a.im * b.re + a.re * b.im;
}

}  // namespace tirenka
