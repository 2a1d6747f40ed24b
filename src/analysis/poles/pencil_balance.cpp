#include "analysis/poles/pencil_balance.h"

#include <cmath>

namespace tirenka {

namespace {

constexpr int FrequencyRounds = 4;
constexpr int ScalingSweeps = 24;

// The power of two nearest the square root of x > 0, inverted: the factor that brings a
// line whose largest entry is x halfway to 1.
double halfwayFactor(double x) {
    if (x == 0 || !std::isfinite(x)) return 1;
    return std::ldexp(1.0, -static_cast<int>(std::lround(std::log2(x) / 2)));
}

double nearestPowerOfTwo(double x) { return std::ldexp(1.0, static_cast<int>(std::lround(std::log2(x)))); }

// Rows and columns of the pair toward a largest entry of 1, by simultaneous square-root
// steps until every factor is 1.
void equilibrate(Eigen::MatrixXd& g, Eigen::MatrixXd& c) {
    for (int sweep = 0; sweep < ScalingSweeps; ++sweep) {
        const Eigen::MatrixXd size = g.cwiseAbs().cwiseMax(c.cwiseAbs());
        Eigen::VectorXd rows = size.rowwise().maxCoeff().unaryExpr(&halfwayFactor);
        Eigen::VectorXd columns = size.colwise().maxCoeff().transpose().unaryExpr(&halfwayFactor);
        if ((rows.array() == 1).all() && (columns.array() == 1).all()) return;
        g = rows.asDiagonal() * g * columns.asDiagonal();
        c = rows.asDiagonal() * c * columns.asDiagonal();
    }
}

}  // namespace

BalancedPencil balancePencil(const Eigen::MatrixXd& g, const Eigen::MatrixXd& c) {
    BalancedPencil p{g, c, 1};
    for (int round = 0; round < FrequencyRounds; ++round) {
        const double ratio = p.g.norm() / p.c.norm();
        // No s terms, no other terms, or norms beyond a double: nothing to weigh.
        if (!std::isnormal(ratio)) break;
        const double step = nearestPowerOfTwo(ratio);
        p.c *= step;
        p.frequency *= step;
        equilibrate(p.g, p.c);
    }
    equilibrate(p.g, p.c);
    return p;
}

}  // namespace tirenka
