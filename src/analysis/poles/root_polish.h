#pragma once
// A root the QZ step finds far below the pencil's characteristic frequency keeps its
// absolute accuracy, not its relative one: -10 beside roots of 1e6 comes out as
// -10.0000000036. One step of two-sided Rayleigh quotient iteration on the pencil itself
// brings each simple root back to the last digits; a root with a neighbour close by
// (a multiple root's scattered copies) is left as it is, since the step would not settle.
#include <complex>
#include <vector>

#include <Eigen/Core>

namespace tirenka {

// Roots of det(G + s C) in the pencil's own variable; a complex pair stays a conjugate
// pair and a real root real.
void polishRoots(const Eigen::MatrixXd& g, const Eigen::MatrixXd& c, std::vector<std::complex<double>>& roots);

}  // namespace tirenka
