#pragma once

#include <zemmath/areas/fits/nonlinear_model.h>
#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <list>

namespace zem_math {

/// The line North = a East + b through observed points, as a linear least-squares model: two
/// parameters (a, b). Its residuals are those of the parameters (0, 0), so one normal-equation
/// solution gives (a, b) directly. It has no initial estimate, tolerances or state and is NOT a
/// `TNonlinearModel`: `TNonlinearModel::iterate` does not take it. It regresses North on East,
/// so it cannot hold a line that runs due North.
class ZEMMATH_API TBestFitLine {
public:
    ZEMMATH_CLASS_ALLOCATION;

    TBestFitLine() = default;
    explicit TBestFitLine(const std::list<C2DPoint>& points);
    TBestFitLine(const TBestFitLine& other);
    TBestFitLine& operator=(const TBestFitLine& other);

    void addObservation(const C2DPoint& point);
    /// Clears the observations.
    void reset();

    /// Rows (East, 1).
    virtual TModelMatrix getJacobian() const;
    /// The North of each observation.
    virtual TModelMatrix getResiduals() const;
    /// The identity of the observation count.
    virtual TModelMatrix getWeightMatrix() const;
    virtual ~TBestFitLine();

private:
    std::list<C2DPoint> observations;
};

} // namespace zem_math
