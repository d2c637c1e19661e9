/*
 * Supplies the circle model for an iterative least-squares fit: a starting circle, then residuals
 * and a Jacobian evaluated at the current parameters. The observations are kept here, while the
 * parameters come from the base class and are first set by the initial estimate. Both matrices
 * walk the observation list in the same order, so row i of each belongs to the same point.
 */
#include <zemmath/areas/fits/best_fit_circle.h>
#include <zemmath/areas/fits/detail/algebraic_circle.h>
#include <zemmath/foundation/plane/arc_by_centre.h>

#include <boost/numeric/ublas/matrix.hpp>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

namespace zem_math {

namespace ublas = boost::numeric::ublas;

namespace {

/// The mean of the circles through runs of three consecutive points; false when no run defines
/// one.
bool meanOfTriples(const std::list<C2DPoint>& points, C2DPoint& centre, double& radius) {
    C2DPoint centreSum;
    double radiusSum = 0.0;
    int count = 0;
    auto first = points.begin();
    // Written as k + 2 < size because size - 2 would wrap round for an unsigned count below 2.
    for (std::size_t k = 0; k + 2 < points.size(); ++k, ++first) {
        const auto second = std::next(first);
        const auto third = std::next(second);
        CArcByCentre arc;
        if (arc.setByThreePointsC(*first, *third, *second)) {
            centreSum += arc.getCentre();
            radiusSum += arc.getRadius();
            ++count;
        }
    }
    // Runs that define no circle are left out of both the sums and the count; with none left there
    // is nothing to divide by, and the outputs stay as they were.
    if (count == 0) {
        return false;
    }
    centre = centreSum / count;
    radius = radiusSum / count;
    return true;
}

} // namespace

TBestFitCircle::TBestFitCircle() {
    identityWeights = true;
}

TBestFitCircle::TBestFitCircle(const std::list<C2DPoint>& points) : observations(points) {
    identityWeights = true;
}

TBestFitCircle::TBestFitCircle(const TBestFitCircle& other) = default;
TBestFitCircle& TBestFitCircle::operator=(const TBestFitCircle& other) = default;

TBestFitCircle::~TBestFitCircle() {
    clearFlags();
    observations.clear();
}

void TBestFitCircle::addObservation(const C2DPoint& point) {
    observations.push_back(point);
}

void TBestFitCircle::reset() {
    clearFlags();
    observations.clear();
}

// The entries are the derivatives of the residual with their signs reversed, so a correction d
// that solves J d = residuals is added to the parameters. With the centre at (0, 0), radius 4 and
// a point 5 m north, the residual is 1 and the row is (0, 1, 1): moving the centre 1 m north, or
// enlarging the radius by 1, removes it.
TModelMatrix TBestFitCircle::getJacobian() const {
    TModelMatrix jacobian(parameters.size() == 3 ? observations.size() : 0, 3);
    if (jacobian.size1() == 0) {
        return jacobian;
    }
    std::size_t i = 0;
    for (const C2DPoint& p : observations) {
        const double dy = parameters[0] - p.y;
        const double dx = parameters[1] - p.x;
        const double d = std::sqrt(dx * dx + dy * dy);
        // A point at the centre would give 0 / 0 here, and one NaN row would spoil the whole
        // solution.
        jacobian(i, 0) = d == 0.0 ? 0.0 : -dy / d;
        jacobian(i, 1) = d == 0.0 ? 0.0 : -dx / d;
        jacobian(i, 2) = 1.0;
        ++i;
    }
    return jacobian;
}

TModelMatrix TBestFitCircle::getResiduals() const {
    TModelMatrix residuals(parameters.size() == 3 ? observations.size() : 0, 1);
    if (residuals.size1() == 0) {
        return residuals;
    }
    std::size_t i = 0;
    for (const C2DPoint& p : observations) {
        const double dy = parameters[0] - p.y;
        const double dx = parameters[1] - p.x;
        // Positive for a point outside the circle, negative inside; the sign must stay consistent
        // with the Jacobian.
        residuals(i++, 0) = std::sqrt(dx * dx + dy * dy) - parameters[2];
    }
    return residuals;
}

TModelMatrix TBestFitCircle::getWeightMatrix() const {
    return ublas::identity_matrix<double>(observations.size());
}

int TBestFitCircle::computeInitialEstimate() {
    if (observations.size() < 3) {
        return kTooFewObservations;
    }
    C2DPoint centre;
    double radius = 0.0;
    // The triples decide whether there is an estimate at all: when they yield no circle, the
    // algebraic fit is not tried.
    if (!meanOfTriples(observations, centre, radius)) {
        return kTooFewObservations;
    }
    // The mean of consecutive triples can lie far off on a flat arc, and the iteration then
    // wanders; the algebraic circle is close to the optimum wherever it exists.
    detail::FitCircle algebraic;
    // The braces copy the list into a temporary vector, which the algebraic fit takes.
    if (detail::algebraicCircle({observations.begin(), observations.end()}, algebraic)) {
        centre = C2DPoint(algebraic.centreX, algebraic.centreY);
        radius = algebraic.radius;
    }
    // East goes first: a centre at North 100, East 20 with radius 5 is stored as (20, 100, 5).
    setEstimate({centre.y, centre.x, radius});
    return kSuccess;
}

} // namespace zem_math
