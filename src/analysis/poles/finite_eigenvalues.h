#pragma once
// The finite roots of det(G + s C) for a real pencil: its finite generalised eigenvalues.
// A circuit's pencil has infinite eigenvalues too (every unknown without an s term), in
// Jordan blocks wherever capacitors and voltage sources close a loop or an ideal op-amp
// ties nodes together; rounding splits such a block into eigenvalues that look finite
// and huge. So the infinite part is taken off first, exactly: rows and columns that
// carry no s are eliminated by orthogonal steps until the s part is nonsingular, and only
// then does the QZ step (Eigen's) find the roots, all of them finite. What counts as zero
// on the way is decided against the pencil's norm, never by an absolute epsilon.
#include <complex>
#include <vector>

#include <Eigen/Core>

namespace tirenka {

struct FiniteEigenvalues {
    enum class Status {
        found,
        singularPencil,  // det(G + s C) is 0 at every s
        noConvergence,   // the QZ iteration gave up
    };
    Status status = Status::found;
    std::vector<std::complex<double>> values;  // each root as often as it repeats
};

FiniteEigenvalues finiteEigenvalues(Eigen::MatrixXd g, Eigen::MatrixXd c);

}  // namespace tirenka
