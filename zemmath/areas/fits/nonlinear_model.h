#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>

#include <boost/numeric/ublas/matrix.hpp>

#include <vector>

namespace zem_math {

/// The dense row-major matrix of the Gauss-Newton models.
using TModelMatrix = boost::numeric::ublas::matrix<double>;

/// The inverse of the square matrix `a` into `inverse` (already of a's size), by LU factorisation
/// with partial pivoting. False, with `inverse` untouched, when a pivot is exactly zero or `a` is
/// not square.
[[nodiscard]] ZEMMATH_API bool invertMatrixLU(TModelMatrix& inverse, const TModelMatrix& a);

/// The base of models whose parameters are found by Gauss-Newton iteration.
///
/// A model supplies, for its present parameters, the Jacobian (one row per observation: the
/// NEGATED derivatives of the residual, so that a step is added), the residuals (one column), the
/// weight matrix (square, of the observation count) and an initial estimate. The library's own
/// models weigh every observation alike; their steps form the normal equations without building
/// the weight matrix, which `getWeightMatrix` still returns.
///
/// Status codes, of the operations and of `fit`:
/// - 0 success;
/// - 1 too few usable observations (also a step with fewer observations than parameters);
/// - 3 inconsistent sizes, or `fit` before `setParameters`;
/// - 4 a singular normal matrix, a correction that is not finite, or 100 steps without
///   convergence;
/// - 6 a correction before an initial estimate, or parameters asked for before an estimate and
///   one correction.
///
/// The destructor is protected and not virtual: a model is never deleted through this base.
class ZEMMATH_API TNonlinearModel {
public:
    ZEMMATH_CLASS_ALLOCATION;

    static constexpr int kSuccess = 0;
    static constexpr int kTooFewObservations = 1;
    static constexpr int kInconsistentSizes = 3;
    static constexpr int kNoConvergence = 4;
    static constexpr int kNotInitialised = 6;
    /// The most Gauss-Newton steps that `fit` takes.
    static constexpr int kMostSteps = 100;

    virtual TModelMatrix getJacobian() const = 0;
    virtual TModelMatrix getResiduals() const = 0;
    virtual TModelMatrix getWeightMatrix() const = 0;
    /// Fills the parameters, sets the estimate flag and clears the corrected flag; a status.
    virtual int computeInitialEstimate() = 0;

    /// The convergence tolerances, one per parameter, in the parameters' units; `fit` needs them.
    void setParameters(const std::vector<double>& newTolerances);
    bool isParamsGiven() const { return tolerancesGiven; }
    /// Adds `correction` to the parameters, keeping the previous ones; 0, 3 or 6.
    int correctParameters(const std::vector<double>& correction);
    /// The present parameters into `out`; 6, with `out` untouched, unless an estimate and at least
    /// one correction have been made.
    int getParameters(std::vector<double>& out) const;
    /// Whether the last correction changed no parameter by more than its tolerance; false before
    /// an estimate and a correction, true when there are no previous parameters.
    bool isConverged() const;

    /// One Gauss-Newton step of `model` into `correction`, which is emptied first; 0, 1, 3 or 4.
    static int iterate(std::vector<double>& correction, TNonlinearModel& model);
    /// The whole fit: initial estimate, then steps until convergence, at most `kMostSteps`. On 0
    /// `parameters` holds the result; otherwise it is untouched and the model keeps the last
    /// estimate or correction.
    static int fit(std::vector<double>& parameters, TNonlinearModel& model);

protected:
    TNonlinearModel() = default;
    TNonlinearModel(const TNonlinearModel&) = default;
    TNonlinearModel& operator=(const TNonlinearModel&) = default;
    ~TNonlinearModel() = default;

    /// Records an initial estimate: the parameters, the estimate flag set and the corrected flag
    /// clear.
    void setEstimate(const std::vector<double>& estimate);
    /// Clears the three flags.
    void clearFlags();

    bool estimated = false;
    bool corrected = false;
    bool tolerancesGiven = false;
    std::vector<double> tolerances;
    std::vector<double> parameters;
    std::vector<double> previousParameters;
    /// Set by the library's own models, whose weight matrix is the identity.
    bool identityWeights = false;
};

} // namespace zem_math
