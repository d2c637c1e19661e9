/*
 * Models a circle whose centre is given and whose radius is the one unknown. The initial estimate
 * averages the distances to the centre, and the matrices are then evaluated at that radius. A
 * centre must be set and a point added before the estimate can succeed.
 */
#include <zemmath/areas/fits/best_fit_radius.h>

#include <boost/numeric/ublas/matrix.hpp>

#include <cmath>
#include <cstddef>

namespace zem_math {

TBestFitRadius::TBestFitRadius() {
    identityWeights = true;
}

TBestFitRadius::TBestFitRadius(const std::list<C2DPoint>& points, const C2DPoint& newCentre)
    : observations(points), centre(newCentre), centreGiven(true) {
    identityWeights = true;
}

TBestFitRadius::TBestFitRadius(const TBestFitRadius& other) = default;
TBestFitRadius& TBestFitRadius::operator=(const TBestFitRadius& other) = default;

TBestFitRadius::~TBestFitRadius() {
    reset();
}

void TBestFitRadius::addObservation(const C2DPoint& point) {
    observations.push_back(point);
}

// The parameters are not touched: until the next estimate, residuals compare distances from the
// new centre with the old radius.
void TBestFitRadius::setCentre(const C2DPoint& newCentre) {
    centre = newCentre;
    centreGiven = true;
}

void TBestFitRadius::reset() {
    clearFlags();
    centreGiven = false;
    observations.clear();
}

double TBestFitRadius::distanceOf(const C2DPoint& point) const {
    return C2DPoint::getDistance(centre, point);
}

// A column of ones, since each residual is a distance minus the radius, whatever the direction of
// the point.
TModelMatrix TBestFitRadius::getJacobian() const {
    return boost::numeric::ublas::scalar_matrix<double>(
        parameters.size() == 1 ? observations.size() : 0, 1, 1.0);
}

TModelMatrix TBestFitRadius::getResiduals() const {
    TModelMatrix residuals(parameters.size() == 1 ? observations.size() : 0, 1);
    if (residuals.size1() == 0) {
        return residuals;
    }
    std::size_t i = 0;
    for (const C2DPoint& p : observations) {
        residuals(i++, 0) = distanceOf(p) - parameters[0];
    }
    return residuals;
}

TModelMatrix TBestFitRadius::getWeightMatrix() const {
    return boost::numeric::ublas::identity_matrix<double>(observations.size());
}

int TBestFitRadius::computeInitialEstimate() {
    if (!centreGiven || observations.empty()) {
        return kTooFewObservations;
    }
    double sum = 0.0;
    for (const C2DPoint& p : observations) {
        sum += distanceOf(p);
    }
    // The mean makes the residuals sum to zero, which is the least-squares condition: distances 4,
    // 5 and 7.5 give 5.5 and residuals -1.5, -0.5 and 2.
    setEstimate({sum / static_cast<double>(observations.size())});
    return kSuccess;
}

} // namespace zem_math
