#pragma once

#include <zemmath/areas/fits/nonlinear_model.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <list>

namespace zem_math {

/// The radius of a circle about a FIXED centre through observed points, by least squares: one
/// parameter, the radius in metres. Its initial estimate, the mean distance of the points from
/// the centre, is already the answer, so `TNonlinearModel::fit` ends after one step.
///
/// The centre comes by construction or by `setCentre`; without one, and without points, the
/// estimate gives status 1. `reset` forgets the centre too.
class ZEMMATH_API TBestFitRadius : public TNonlinearModel {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// No points and no centre.
    TBestFitRadius();
    TBestFitRadius(const std::list<C2DPoint>& points, const C2DPoint& newCentre);
    TBestFitRadius(const TBestFitRadius& other);
    TBestFitRadius& operator=(const TBestFitRadius& other);
    ~TBestFitRadius();

    void addObservation(const C2DPoint& point);
    /// Fixes the centre (North, East) for the next estimate. Cannot fail.
    void setCentre(const C2DPoint& newCentre);
    /// Clears the flags (tolerances included), the centre and the observations.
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
    double distanceOf(const C2DPoint& point) const;

    std::list<C2DPoint> observations;
    C2DPoint centre;
    bool centreGiven = false;
};

} // namespace zem_math
