#pragma once
// Scales a pencil G + s C for the eigenvalue step, changing none of its eigenvalues but
// their unit: s = frequency x sigma, with the frequency chosen so that G and frequency x C
// weigh alike (a characteristic frequency of the circuit), and rows and columns scaled
// so that the largest entry of each is near 1. Every factor is a power of two, so the
// scaling itself rounds nothing.
#include <Eigen/Core>

namespace tirenka {

struct BalancedPencil {
    Eigen::MatrixXd g;
    Eigen::MatrixXd c;  // times the frequency
    double frequency = 1;
};

BalancedPencil balancePencil(const Eigen::MatrixXd& g, const Eigen::MatrixXd& c);

}  // namespace tirenka
