#pragma once

#include <zemmath/areas/fits/nonlinear_model.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <list>

namespace zem_math {

/// The circle through observed points, by geometric least squares (the sum of the squared
/// distances from the circle is least), fitted by `TNonlinearModel::fit`.
///
/// THE PARAMETERS ARE (EAST, NORTH, RADIUS): the centre's second coordinate, its first, then the
/// radius, in metres. The centre is the point (parameter 1, parameter 0).
///
/// The initial estimate (status 1 for fewer than 3 points, or when no run of three consecutive
/// points defines a circle) is the algebraic circle of the points, or, where that does not
/// exist, the mean of the circles through consecutive triples. From it the fit converges in a few
/// steps; matches a geometric least-squares solver to 1e-7 m on 90 degrees of R = 50 m. An
/// observation exactly at the centre has no direction from it and adds only to the radius.
class ZEMMATH_API TBestFitCircle : public TNonlinearModel {
public:
    ZEMMATH_CLASS_ALLOCATION;

    TBestFitCircle();
    explicit TBestFitCircle(const std::list<C2DPoint>& points);
    TBestFitCircle(const TBestFitCircle& other);
    TBestFitCircle& operator=(const TBestFitCircle& other);
    ~TBestFitCircle();

    void addObservation(const C2DPoint& point);
    /// Clears the flags (tolerances included) and the observations.
    void reset();

    /// One row per observation; no rows before an initial estimate, so that a step then has too
    /// few observations (status 1).
    ///@{
    TModelMatrix getJacobian() const override;
    TModelMatrix getResiduals() const override;
    ///@}
    /// The identity of the observation count. Large: n^2 doubles.
    TModelMatrix getWeightMatrix() const override;
    int computeInitialEstimate() override;

private:
    std::list<C2DPoint> observations;
};

} // namespace zem_math
