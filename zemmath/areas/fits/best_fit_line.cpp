/*
 * Builds the matrices of a straight-line regression directly from the stored points; nothing is
 * iterated, so they depend on the observations alone.
 */
#include <zemmath/areas/fits/best_fit_line.h>

#include <boost/numeric/ublas/matrix.hpp>

#include <cstddef>

namespace zem_math {

TBestFitLine::TBestFitLine(const std::list<C2DPoint>& points) : observations(points) {}
TBestFitLine::TBestFitLine(const TBestFitLine& other) = default;
TBestFitLine& TBestFitLine::operator=(const TBestFitLine& other) = default;
TBestFitLine::~TBestFitLine() = default;

void TBestFitLine::addObservation(const C2DPoint& point) {
    observations.push_back(point);
}

void TBestFitLine::reset() {
    observations.clear();
}

TModelMatrix TBestFitLine::getJacobian() const {
    TModelMatrix jacobian(observations.size(), 2);
    std::size_t i = 0;
    for (const C2DPoint& p : observations) {
        jacobian(i, 0) = p.y;
        jacobian(i, 1) = 1.0;
        ++i;
    }
    return jacobian;
}

TModelMatrix TBestFitLine::getResiduals() const {
    TModelMatrix residuals(observations.size(), 1);
    std::size_t i = 0;
    // With both parameters zero the predicted North is 0, so the residual is the North itself.
    // Points (North 1, East 0) and (North 3, East 1) give rows (0, 1) and (1, 1) with residuals 1
    // and 3, hence a = 2, b = 1.
    for (const C2DPoint& p : observations) {
        residuals(i++, 0) = p.x;
    }
    return residuals;
}

TModelMatrix TBestFitLine::getWeightMatrix() const {
    return boost::numeric::ublas::identity_matrix<double>(observations.size());
}

} // namespace zem_math
