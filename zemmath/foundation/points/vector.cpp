#include <zemmath/foundation/points/vector.h>

#include <cfenv>
#include <cfloat>
#include <cmath>

namespace zem_math {

namespace {

/// The floating-point exceptions, as FE_ flags, that the host has made trap on this thread.
int enabledTraps() {
#if defined(_WIN32)
    // A cleared mask bit of the control word is an enabled trap.
    const unsigned int control = _controlfp(0, 0);
    return ((control & _EM_ZERODIVIDE) == 0 ? FE_DIVBYZERO : 0) |
           ((control & _EM_INVALID) == 0 ? FE_INVALID : 0) |
           ((control & _EM_OVERFLOW) == 0 ? FE_OVERFLOW : 0);
#elif defined(__GLIBC__)
    const int traps = fegetexcept();
    return traps < 0 ? 0 : traps;
#else
    return 0;
#endif
}

/// The exception that `dividend / divisor` raises: division by zero, invalid or overflow; 0 for
/// none of these (underflow and inexact results are not looked at).
int raisedBy(double dividend, double divisor) {
    if (std::isnan(dividend) || std::isnan(divisor)) {
        return 0;
    }
    if (divisor == 0.0) {
        if (dividend == 0.0) {
            return FE_INVALID;
        }
        return std::isinf(dividend) ? 0 : FE_DIVBYZERO;
    }
    if (std::isinf(divisor)) {
        return std::isinf(dividend) ? FE_INVALID : 0;
    }
    if (std::isinf(dividend)) {
        return 0;
    }
    // |divisor| < 1 keeps the product below DBL_MAX.
    const bool overflows =
        std::abs(divisor) < 1.0 && std::abs(dividend) > std::abs(divisor) * DBL_MAX;
    return overflows ? FE_OVERFLOW : 0;
}

} // namespace

double componentQuotient(double dividend, double divisor) {
    const int raised = raisedBy(dividend, divisor);
    if (raised != 0 && (enabledTraps() & raised) != 0) {
        return 0.0;
    }
    return dividend / divisor;
}

} // namespace zem_math
