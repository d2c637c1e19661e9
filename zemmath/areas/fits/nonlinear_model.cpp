/*
 * Fits a model's parameters by repeated linearised least squares (Gauss-Newton). `fit` obtains an
 * initial estimate, then alternates `iterate`, which solves for a correction, with
 * `correctParameters`, which applies it, until `isConverged` holds. The flags `estimated` and
 * `corrected` guard this order: neither convergence nor parameters are reported until an estimate
 * has been set and corrected at least once.
 */
#include <zemmath/areas/fits/nonlinear_model.h>

#include <boost/numeric/ublas/lu.hpp>

#include <cmath>
#include <cstddef>

namespace zem_math {

namespace ublas = boost::numeric::ublas;

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr int TNonlinearModel::kSuccess;
constexpr int TNonlinearModel::kTooFewObservations;
constexpr int TNonlinearModel::kInconsistentSizes;
constexpr int TNonlinearModel::kNoConvergence;
constexpr int TNonlinearModel::kNotInitialised;
constexpr int TNonlinearModel::kMostSteps;
// NOLINTEND(readability-redundant-declaration)

bool invertMatrixLU(TModelMatrix& inverse, const TModelMatrix& a) {
    if (a.size1() != a.size2()) {
        return false;
    }
    // A copy, because lu_factorize overwrites its matrix with the factors. It reports a singular
    // matrix only for an exactly zero pivot, so a nearly singular one is still inverted.
    TModelMatrix factors(a);
    ublas::permutation_matrix<std::size_t> permutation(factors.size1());
    if (ublas::lu_factorize(factors, permutation) != 0) {
        return false;
    }
    // lu_substitute replaces the identity by the inverse in place. assign does not resize, so the
    // caller must pass `inverse` already sized like `a`.
    inverse.assign(ublas::identity_matrix<double>(factors.size1()));
    ublas::lu_substitute(factors, permutation, inverse);
    return true;
}

void TNonlinearModel::setParameters(const std::vector<double>& newTolerances) {
    tolerances = newTolerances;
    tolerancesGiven = true;
}

int TNonlinearModel::correctParameters(const std::vector<double>& correction) {
    if (!estimated) {
        return kNotInitialised;
    }
    // Tested before anything is written, so a mismatch leaves the parameters as they were.
    if (correction.size() != parameters.size() || correction.size() != tolerances.size()) {
        return kInconsistentSizes;
    }
    // Kept for `isConverged`, which measures the change made by the latest correction.
    previousParameters = parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        parameters[i] += correction[i];
    }
    corrected = true;
    return kSuccess;
}

int TNonlinearModel::getParameters(std::vector<double>& out) const {
    if (!estimated || !corrected) {
        return kNotInitialised;
    }
    out = parameters;
    return kSuccess;
}

bool TNonlinearModel::isConverged() const {
    if (!estimated || !corrected) {
        return false;
    }
    for (std::size_t i = 0; i < previousParameters.size() && i < tolerances.size(); ++i) {
        // The test is absolute and per parameter: with a tolerance of 0.01 a change of 0.008 has
        // settled and one of 0.02 has not. One unsettled parameter is enough to go on.
        if (std::abs(parameters[i] - previousParameters[i]) > std::abs(tolerances[i])) {
            return false;
        }
    }
    return true;
}

void TNonlinearModel::setEstimate(const std::vector<double>& estimate) {
    parameters = estimate;
    estimated = true;
    // Makes `isConverged` false until the next correction, so a new estimate is not compared with
    // previous parameters from an earlier run.
    corrected = false;
}

// Resets only the flags; the vectors keep their contents, but `getParameters` refuses until a new
// estimate has been corrected.
void TNonlinearModel::clearFlags() {
    estimated = false;
    corrected = false;
    tolerancesGiven = false;
}

int TNonlinearModel::iterate(std::vector<double>& correction, TNonlinearModel& model) {
    correction.clear();
    const TModelMatrix jacobian = model.getJacobian();
    const TModelMatrix residuals = model.getResiduals();
    if (jacobian.size1() != residuals.size1() || residuals.size2() != 1) {
        return kInconsistentSizes;
    }
    // Rows are observations and columns parameters. Equal numbers pass: 3 by 3 is solved, 2 by 3
    // is refused.
    if (jacobian.size1() < jacobian.size2()) {
        return kTooFewObservations;
    }
    TModelMatrix normal;
    TModelMatrix rightHandSide;
    // Both branches form the normal equations, J'J and J'r or J'WJ and J'Wr. Identity weights skip
    // building and multiplying a square matrix with as many rows as there are observations.
    if (model.identityWeights) {
        normal = ublas::prod(ublas::trans(jacobian), jacobian);
        rightHandSide = ublas::prod(ublas::trans(jacobian), residuals);
    } else {
        const TModelMatrix weights = model.getWeightMatrix();
        if (weights.size1() != jacobian.size1() || weights.size2() != jacobian.size1()) {
            return kInconsistentSizes;
        }
        const TModelMatrix weighted = ublas::prod(ublas::trans(jacobian), weights);
        normal = ublas::prod(weighted, jacobian);
        rightHandSide = ublas::prod(weighted, residuals);
    }
    TModelMatrix inverse(normal.size1(), normal.size2());
    if (!invertMatrixLU(inverse, normal)) {
        return kNoConvergence;
    }
    // `correctParameters` adds this step, so the model's residuals must be observed minus computed
    // for a Jacobian of the computed values; the other sign would move the parameters away from
    // the solution.
    const TModelMatrix step = ublas::prod(inverse, rightHandSide);
    if (step.size2() != 1) {
        return kInconsistentSizes;
    }
    for (std::size_t i = 0; i < step.size1(); ++i) {
        correction.push_back(step(i, 0));
    }
    return kSuccess;
}

int TNonlinearModel::fit(std::vector<double>& result, TNonlinearModel& model) {
    if (!model.isParamsGiven()) {
        return kInconsistentSizes;
    }
    int status = model.computeInitialEstimate();
    if (status != kSuccess) {
        return status;
    }
    std::vector<double> correction;
    for (int step = 0; !model.isConverged(); ++step) {
        // Convergence is tested again after the last permitted correction, so a fit that settles
        // on exactly step kMostSteps still succeeds.
        if (step == kMostSteps) {
            return kNoConvergence;
        }
        status = iterate(correction, model);
        if (status != kSuccess) {
            return status;
        }
        // A NaN must be stopped here: its difference exceeds no tolerance, so `isConverged` would
        // take it as settled.
        for (const double value : correction) {
            if (!std::isfinite(value)) {
                return kNoConvergence;
            }
        }
        status = model.correctParameters(correction);
        if (status != kSuccess) {
            return status;
        }
    }
    // `result` is written only here; after an earlier return the model may already hold corrected
    // parameters.
    return model.getParameters(result);
}

} // namespace zem_math
